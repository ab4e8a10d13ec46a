// Windows-1252, UTF-16 and UTF-8 conversions, kept in this one place.
#include "replay/TextEncoding.h"

#include <array>
#include <cstdint>

namespace tarnwick {
namespace {

// Unicode code points of Windows-1252 bytes 0x80-0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80-0x9F keep their value as the code point, matching Latin-1. Inside that range
// the table is used.
char16_t DecodeWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        const char16_t mapped = kHighControls[byte - 0x80];
        return mapped != 0 ? mapped : char16_t{byte};  // unassigned bytes pass through as C1 controls
    }
    return char16_t{byte};
}

// Units from the 0x80-0x9F range that the table lacks fall to '?'. So the five unassigned bytes
// decode to C1 controls but do not encode back; for example, byte 0x81 decodes to U+0081 and
// re-encodes as '?'.
char EncodeWindows1252(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == unit && unit != 0) return static_cast<char>(0x80 + i);
    return '?';
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// Picks one to four bytes by range. For example, U+20AC gives E2 82 AC: 0xE0|2, then 0x80|0x02,
// then 0x80|0x2C.
void AppendUtf8(Utf8Text& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

NarrowText ToWindows1252(std::u16string_view text) {
    NarrowText out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (IsHighSurrogate(u)) {
            // A valid pair consumes both units and yields a single '?', since one character lies
            // outside Windows-1252.
            if (i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
            out += '?';
        } else if (IsLowSurrogate(u)) {
            out += '?';
        } else {
            out += EncodeWindows1252(u);
        }
    }
    return out;
}

WideText FromWindows1252(NarrowView text) {
    WideText out;
    AppendFromWindows1252(out, text);
    return out;
}

void AppendFromWindows1252(WideText& out, NarrowView text) {
    out.reserve(out.size() + text.size());
    for (const char c : text) out += DecodeWindows1252(static_cast<unsigned char>(c));
}

Utf8Text Utf8FromUtf16(std::u16string_view text) {
    Utf8Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Combines a pair into one code point, for example D83D DE00 gives 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((std::uint32_t{u} - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::optional<WideText> Utf16FromUtf8(std::string_view text) {
    WideText out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A continuation byte (10xxxxxx) or a byte from 0xF8 up matches no lead pattern and gets
        // 4, which is rejected next.
        const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2
                                : (lead & 0xF8) == 0xF0 ? 3 : 4;
        // Rejects a sequence when its last continuation byte would lie at or past the end of the
        // text.
        if (extra == 4 || i + extra >= text.size()) return std::nullopt;
        // Keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four byte
        // forms.
        std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        constexpr std::uint32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
        // kLowest is indexed by the number of continuation bytes. For example, C0 80 decodes to 0,
        // which is below 0x80, so it is refused as overlong.
        if (cp < kLowest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
        // Code points from U+10000 up are split into a high surrogate from the upper ten bits and
        // a low one from the lower ten.
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += extra + 1;
    }
    return out;
}

Utf8Text Utf8FromWindows1252(NarrowView text) {
    return Utf8FromUtf16(FromWindows1252(text));
}

// Copies the bytes unchanged; only the traits type differs.
NarrowText Windows1252FromBytes(std::string_view bytes) { return NarrowText(bytes.data(), bytes.size()); }

std::string_view BytesOf(NarrowView text) { return std::string_view(text.data(), text.size()); }

NarrowText DecimalText(long long value) { return Windows1252FromBytes(std::to_string(value)); }

WideText Utf16FromLittleEndianBytes(std::string_view bytes) {
    WideText out;
    out.reserve(bytes.size() / 2);
    // The loop needs two bytes per unit, so an odd trailing byte is never read.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        out += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return out;
}

std::string Utf16LittleEndianBytes(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        // Writes the low byte first, which gives little-endian order.
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

}  // namespace tarnwick
