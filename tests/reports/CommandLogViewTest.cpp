// The Command Log's view text on hand-made entries: the filters by player and class, the colours.
#include <gtest/gtest.h>

#include <optional>

#include "reports/CommandLogView.h"
#include "reports/GameTime.h"

namespace tarnwick {
namespace {

std::vector<LogEntry> FilterEntries() {
    return {
        {5, 10, Side::Allies, u"Able", 1, CommandClass::UnitUpgrade, 104, "researches unit upgrade Sights"},
        {6, 11, Side::Axis, u"Baker", 2, CommandClass::UnitUpgrade, 0x126, "researches bunker upgrade Bunker Kit"},
        {7, 12, Side::Axis, u"Baker", 2, CommandClass::Production, 100, "starts producing Alpha Squad"},
        {8, 13, Side::Allies, u"Able", 1, CommandClass::AttackMove, 0, "orders unit to Attack Move to (210 , 80)"},
    };
}

// Each case gives the player filter, the optional class filter and the indices into FilterEntries
// of the lines expected, in order; player 3 and UnitCommand match no entry and give zero lines.
TEST(CommandLogLines, FiltersByPlayerAndClass) {
    const struct { int player; std::optional<CommandClass> commandClass; std::vector<int> shown; } cases[] = {
        {kAllPlayers, std::nullopt, {0, 1, 2, 3}},
        {2, std::nullopt, {1, 2}},
        {kAllPlayers, CommandClass::UnitUpgrade, {0, 1}},
        {2, CommandClass::UnitUpgrade, {1}},
        {1, CommandClass::AttackMove, {3}},
        {3, std::nullopt, {}},
        {kAllPlayers, CommandClass::UnitCommand, {}},
    };
    const std::vector<LogEntry> entries = FilterEntries();
    for (const auto& c : cases) {
        // The trace names the case by player and class code, with -1 standing for no class filter.
        SCOPED_TRACE(testing::Message() << c.player << "/" << (c.commandClass ? CommandClassCode(*c.commandClass) : -1));
        const LogLines lines = CommandLogLines(entries, c.player, c.commandClass);
        ASSERT_EQ(LineCount(lines), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            const LogEntry& e = entries[static_cast<std::size_t>(c.shown[i])];
            // A line is the formatted game time, a space, the player's name, a space and the
            // entry's text, the narrow parts widened from Windows-1252; entry 0 gives the time for
            // 5 seconds, then " Able researches unit upgrade Sights".
            EXPECT_EQ(LineText(lines, i), FromWindows1252(FormatGameTime(e.seconds) + " ") + e.playerName + u" " +
                                              FromWindows1252(e.text));
            // LogLine on its own must build the same text as the filtered view.
            EXPECT_EQ(LineText(lines, i), LogLine(e));
        }
    }
}

TEST(CommandLogLines, ColoursOfSidesAndClasses) {
    // Class codes with their expected text colour; 0, 13 and the large codes 1000 and 1022 all
    // fall back to black.
    const struct { int commandClass; Rgb colour; } classes[] = {
        {0, kBlack}, {1, {0, 0, 150}}, {2, {0, 190, 0}}, {3, {100, 100, 100}}, {4, {150, 100, 0}},
        {5, {255, 150, 0}}, {6, {255, 0, 150}}, {7, {180, 0, 255}}, {8, {255, 0, 255}}, {9, {0, 150, 0}},
        {10, {255, 0, 0}}, {11, {255, 100, 0}}, {12, {0, 0, 255}}, {13, kBlack}, {1000, kBlack}, {1022, kBlack},
    };
    for (const auto& c : classes) {
        for (const Side side : {Side::Allies, Side::Axis}) {
            // value() throws when a code maps to no class, so every code listed here must map to
            // one.
            const LogEntry entry{1, 1, side, u"P", 1, CommandClassFromCode(c.commandClass).value(), 0, "t"};
            const LogLines lines = CommandLogLines({entry}, 0, std::nullopt);
            // Two spans are expected: the side's colour from offset 0, then the class colour from
            // just after the time, name and space, 11 UTF-16 units into "00:00:01 P ".
            const std::vector<ColourSpan> spans{{0, side == Side::Allies ? Rgb{50, 100, 200} : Rgb{180, 30, 20}},
                                                {std::u16string_view(u"00:00:01 P ").size(), c.colour}};
            EXPECT_EQ(lines.spans, spans) << c.commandClass;
        }
    }
}

}  // namespace
}  // namespace tarnwick
