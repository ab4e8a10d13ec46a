// Windows-1252 and UTF-8 conversions of the names and texts a replay holds.
#include <gtest/gtest.h>

#include <optional>

#include "replay/TextEncoding.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

// A character with no Windows-1252 code becomes a single '?'. This holds for a surrogate pair too,
// which counts as one character, and for a lone surrogate.
TEST(TextEncoding, NarrowNamesUseWindows1252WithOneQuestionMarkPerMissingCharacter) {
    struct Case { std::u16string wide; NarrowText narrow; } cases[] = {
        {u"yoda_s92", "yoda_s92"},
        {u"\u2660", "?"},                                    // spade: no Windows-1252 code
        {u"Red\u2122 \U0001F3C5", "Red\x99 ?"},              // trade mark maps to 0x99; emoji pair is one '?'
        {u"\u0392\u03b7c|Diamondback", "??c|Diamondback"},   // Greek letters
        {u"caf\u00e9 \u20ac", "caf\xe9 \x80"},
        {std::u16string(1, char16_t(0xD800)), "?"},          // lone surrogate
    };
    // Each wide name is converted on its own and compared byte for byte.
    for (const auto& c : cases) EXPECT_EQ(ToWindows1252(c.wide), c.narrow);
}

TEST(TextEncoding, Windows1252RoundTripsThroughUtf16AndUtf8) {
    // 0x99 reads back as U+2122, the reverse of the mapping checked above.
    EXPECT_EQ(FromWindows1252("Red\x99"), u"Red\u2122");
    EXPECT_EQ(Utf8FromWindows1252("Red\x99 ?"), "Red\u2122 ?");
    EXPECT_EQ(Utf8FromUtf16(u"\u2660 \U0001F3C5"), "\u2660 \U0001F3C5");
    // Bytes are paired low byte first, so "\x60\x26" becomes U+2660. The odd trailing 'z' makes no
    // unit, giving two units from five bytes.
    EXPECT_EQ(Utf16FromLittleEndianBytes(std::string("a\0\x60\x26z", 5)), u"a\u2660");
}

// Malformed UTF-8 gives nullopt rather than a partial string: cut sequences, stray continuation
// bytes, overlong forms, surrogates, values past U+10FFFF and five-byte leads. Empty input gives
// an empty string, not nullopt.
TEST(TextEncoding, Utf8ReadsAsUtf16AndRefusesWhatIsNotUtf8) {
    struct Case { const char* name; std::string utf8; std::optional<std::u16string> utf16; } cases[] = {
        {"empty", "", u""},
        {"ascii", "Game 1", u"Game 1"},
        {"two and three bytes", "\xC3\xA9t\xC3\xA9 \xE5\xA4\xA7", u"\u00e9t\u00e9 \u5927"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"cut sequence", "a\xC3", std::nullopt},
        {"stray continuation", "\x80", std::nullopt},
        {"overlong slash", "\xC0\xAF", std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", std::nullopt},
    };
    // The optional results are compared directly, so both the presence and the text must match.
    for (const Case& c : cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.name;
}

}  // namespace
}  // namespace tarnwick
