// Visible stand-ins for control characters and bidi overrides in terminal output.
#include "cli/TerminalText.h"

#include <cstdint>

#include "replay/VisibleText.h"

namespace tarnwick::cli {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one character at `i` and advances past it; malformed or overlong input reads as
// U+FFFD and advances by one byte.
char32_t NextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    // ASCII is one byte and is returned as it stands.
    if (lead < 0x80) { ++i; return lead; }
    // Leads 0xC0 and 0xC1 are excluded because they can only start overlong forms. Leads above
    // 0xF4 are excluded because they would go past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; c = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; c = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; c = lead & 0x07; }
    else { ++i; return kReplacement; }
    // This checks that the continuation bytes fit. With a size of 3, i = 1 and extra = 2, index 3
    // would be needed, so the lead reads as U+FFFD.
    if (text.size() - i <= static_cast<std::size_t>(extra)) { ++i; return kReplacement; }
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // On failure only the lead byte is consumed, so the following bytes are decoded on their
        // own.
        if ((next & 0xC0) != 0x80) { ++i; return kReplacement; }
        c = (c << 6) | (next & 0x3F);
    }
    const char32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    // This rejects overlong forms and surrogates. E0 80 80 decodes to 0, below 0x800, so it reads
    // as U+FFFD.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return kReplacement; }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

enum class StandIns { Malformed, Controls, ControlsButLineFeeds };

std::string Visible(std::string_view utf8, StandIns standIns) {
    const bool keepControls = standIns == StandIns::Malformed;
    const bool keepLineFeeds = standIns != StandIns::Controls;
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(utf8, i);
        if (keepLineFeeds && c == '\n') { out += '\n'; continue; }
        if (const char32_t standIn = ControlStandIn(c); standIn != 0 && !keepControls) {
            AppendUtf8(out, standIn);
            continue;
        }
        if (IsBidiControl(c) && !keepControls) { AppendUtf8(out, kReplacement); continue; }
        // A single byte that decoded as U+FFFD was malformed, and it is replaced in every mode. A
        // real U+FFFD in the input spans three bytes and is copied as it stands.
        if (c == kReplacement && i - start == 1 && static_cast<unsigned char>(utf8[start]) >= 0x80) {
            AppendUtf8(out, kReplacement);
            continue;
        }
        out.append(utf8.substr(start, i - start));
    }
    return out;
}

}  // namespace

std::string TerminalText(std::string_view utf8) { return Visible(utf8, StandIns::Controls); }

std::string TerminalLines(std::string_view utf8) { return Visible(utf8, StandIns::ControlsButLineFeeds); }

std::string WellFormedUtf8(std::string_view text) { return Visible(text, StandIns::Malformed); }

}  // namespace tarnwick::cli
