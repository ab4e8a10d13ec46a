// What the terminal gets for hostile text: a table of strings and what is printed for each.
#include "cli/TerminalText.h"

#include <gtest/gtest.h>

namespace tarnwick::cli {
namespace {

// One row of the table: `name` labels a failing expectation, `text` is the input and `printed` is
// what TerminalText must return for it.
struct Case {
    const char* name;
    std::string text;
    std::string printed;
};

// C0 controls and DEL become their visible control-picture symbols (0x07 gives U+2407, DEL gives
// U+2421), so an escape sequence prints as inert text. C1 controls, bidi controls and each
// malformed UTF-8 byte become U+FFFD, and ordinary non-ASCII text passes unchanged.
const Case kCases[] = {
    {"real name", "Otto von Überfall ☠ 名前", "Otto von Überfall ☠ 名前"},
    {"title-setting OSC", "\x1b]0;owned\x07", "\u241B]0;owned\u2407"},
    {"screen-clearing CSI", "\x1b[2J\x1b[H", "\u241B[2J\u241B[H"},
    {"C1 CSI and OSC", "\u009b2J\u009d0;x\u009c", "\uFFFD2J\uFFFD0;x\uFFFD"},
    {"CR LF forging a line", "Able\r\n00:00:09 Otto", "Able\u240D\u240A00:00:09 Otto"},
    {"NUL, BEL, BS, TAB, DEL", std::string("a\0b\a\b\t\x7f", 7), "a\u2400b\u2407\u2408\u2409\u2421"},
    {"bidi override and isolate", "\u202Egnp.exe\u2066x\u2069", "\uFFFDgnp.exe\uFFFDx\uFFFD"},
    {"malformed UTF-8", "a\xff\xc3", "a\uFFFD\uFFFD"},
};

TEST(TerminalText, HostileStringsPrintAsStandIns) {
    // The row name goes into the failure message, so a failure says which string broke.
    for (const Case& c : kCases) EXPECT_EQ(TerminalText(c.text), c.printed) << c.name;
}

// TerminalLines keeps LF as a real line break but still replaces CR and ESC.
TEST(TerminalText, LinesKeepTheirOwnLineFeedsOnly) {
    EXPECT_EQ(TerminalLines("Name: a\rb\nMap: \x1b[31mx"), "Name: a\u240Db\nMap: \u241B[31mx");
}

}  // namespace
}  // namespace tarnwick::cli
