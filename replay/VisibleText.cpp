// Control characters replaced by visible stand-ins for the window and the report.
#include "replay/VisibleText.h"

namespace tarnwick {

char32_t ControlStandIn(char32_t c) {
    if (c < 0x20) return 0x2400 + c;
    if (c == 0x7F) return 0x2421;
    if (c >= 0x80 && c < 0xA0) return 0xFFFD;
    return 0;
}

WideText VisibleText(std::u16string_view text) {
    WideText out(text);
    for (char16_t& unit : out) {
        // Stand-ins lie in the basic plane, so each fits one unit; surrogates are no controls.
        if (const char32_t standIn = ControlStandIn(unit); standIn != 0) unit = static_cast<char16_t>(standIn);
    }
    return out;
}

bool IsBidiControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

WideText VisibleName(std::u16string_view name) {
    WideText out = VisibleText(name);
    for (char16_t& unit : out)
        if (IsBidiControl(unit)) unit = u'\uFFFD';
    return out;
}

namespace {

bool IsControlByte(unsigned char byte) {
    const bool unassigned = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
    return byte < 0x20 || byte == 0x7F || unassigned;
}

}  // namespace

NarrowText VisibleText(NarrowView text) {
    NarrowText out(text);
    MakeVisible(out);
    return out;
}

void MakeVisible(NarrowText& text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (IsControlByte(static_cast<unsigned char>(text[i]))) text[i] = '?';
}

// Each byte is one unit of UTF-16, so the bytes and the units they became line up.
void AppendVisible(WideText& out, NarrowView text) {
    const std::size_t start = out.size();
    AppendFromWindows1252(out, text);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsControlByte(static_cast<unsigned char>(text[i]))) out[start + i] = u'?';
}

}  // namespace tarnwick
