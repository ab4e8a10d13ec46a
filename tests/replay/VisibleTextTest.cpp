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
