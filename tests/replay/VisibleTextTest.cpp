// Stand-ins for control characters in names and messages shown in the window or written to the
// report, as a table of hostile strings and what each becomes; real names stay as they are.
#include "replay/VisibleText.h"
#include "tests/support/NarrowTextTesting.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

struct WideCase {
    const char* name;
    std::u16string text;
    std::u16string shown;
};

const WideCase kWideCases[] = {
    {"real name", u"Otto von Überfall ☠", u"Otto von Überfall ☠"},
    {"CR LF forging a line", u"Able\r\n00:00:01 Baker", u"Able\u240D\u240A00:00:01 Baker"},
    {"NUL cutting the line", std::u16string(u"gg\0wp", 5), u"gg\u2400wp"},
    {"escape sequence setting the title", u"\x1b]0;owned\x07", u"\u241B]0;owned\u2407"},
    {"backspace and tab", u"a\b\tb", u"a\u2408\u2409b"},
    {"DEL and C1 CSI", u"x\x7f\x9b" u"2J", u"x\u2421\uFFFD2J"},
    {"bidi override stays (the window shows it as text direction)", u"\u202Eevil", u"\u202Eevil"},
};

TEST(VisibleText, WideTextShowsControlsAsStandIns) {
    for (const WideCase& c : kWideCases) EXPECT_EQ(VisibleText(std::u16string_view(c.text)), c.shown) << c.name;
}

// Names add the bidi controls: a name must not turn the rest of its line around. Letters of
// right-to-left scripts and combining marks stay.
TEST(VisibleText, NamesShowControlsAndBidiControlsAsStandIns) {
    const WideCase cases[] = {
        {"control characters as in any text", std::u16string(u"II\0Baker\r\n", 10), u"II\u2400Baker\u240D\u240A"},
        {"overrides, embeddings and isolates", u"\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee\u2066f\u2067g\u2068h\u2069",
         u"\uFFFDa\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFDg\uFFFDh\uFFFD"},
        {"right-to-left letters, marks and emoji stay", u"\u05e9\u05dc\u05d5\u05dd Zoe\u0308 \U0001F3C5 \u200F",
         u"\u05e9\u05dc\u05d5\u05dd Zoe\u0308 \U0001F3C5 \u200F"},
    };
    for (const WideCase& c : cases) EXPECT_EQ(VisibleName(c.text), c.shown) << c.name;
}

struct NarrowCase {
    const char* name;
    NarrowText text;
    NarrowText shown;
};

const NarrowCase kNarrowCases[] = {
    {"real name in Windows-1252", "M\xfcller \x80 \x9f", "M\xfcller \x80 \x9f"},
    {"CR LF forging a report line", "Able\r\n00:00:01 Baker", "Able??00:00:01 Baker"},
    {"NUL, ESC and DEL", NarrowText("a\0b\x1b[2Jc\x7f", 9), "a?b?[2Jc?"},
    {"unassigned bytes that read as C1 controls", "\x81\x8d\x8f\x90\x9d", "?????"},
};

TEST(VisibleText, NarrowTextShowsControlsAsQuestionMarks) {
    for (const NarrowCase& c : kNarrowCases) EXPECT_EQ(VisibleText(NarrowView(c.text)), c.shown) << c.name;
}

}  // namespace
}  // namespace tarnwick
