// tarnwick-cli build-order and the JSON document's buildOrders: a synthetic replay with known
// productions, upgrades and doctrines, the filters, and the real replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "cli/BuildOrderCommand.h"
#include "cli/CliArguments.h"
#include "cli/JsonCommand.h"
#include "replay/CommandStream.h"
#include "analysis/Analysis.h"
#include "gamedata/GameData.h"
#include "replay/ReplayFile.h"
#include "reports/BuildOrder.h"
#include "reports/GameTime.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/CommandBytes.h"
#include "tests/support/PythonJson.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick::cli {
namespace {

// Band used for both the command codes and the tick markers, matching the band that
// ReplayBuilder's header is detected as.
constexpr VersionBand kCurrentBand = 9;

// Puts a tick marker before each command, so every command is stamped with its own `seconds`.
std::string Command(int seconds, std::uint8_t playerByte, CommandKind kind, std::uint16_t identifier) {
    return test::TickMarkerBytes(kCurrentBand, seconds) +
           test::CommandBytes({.type = ChooseCommandCodeTable(kCurrentBand).Code(kind), .playerByte = playerByte,
                               .identifier = identifier});
}

// Names from the built-in rows of the current band: unit 10 Engineers, 243 Panzer IV; command
// tree 2 Airborne Company, 186 Blitzkrieg Doctrine. Upgrades 104 and 1000 have no name there.
std::string KnownOrdersReplay() {
    // Able gives the commands with player byte 232 and Otto those with 233; Able's retreat at 95
    // seconds is not a build step and must not appear.
    return test::ReplayBuilder()
        .AddPlayer({.name = u"Able", .kind = 2, .faction = 6})
        .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
        .Body(Command(5, 232, CommandKind::Produce, 10) + Command(20, 233, CommandKind::Produce, 243) +
              Command(30, 232, CommandKind::ObtainSpecialAbility, 2) +
              Command(35, 233, CommandKind::ObtainSpecialAbility, 186) +
              Command(40, 232, CommandKind::UnitUpgrade, 104) + Command(90, 233, CommandKind::GlobalUpgrade, 1000) +
              Command(95, 232, CommandKind::Retreat, 0))
        .Build();
}

TEST(BuildOrderCommand, SyntheticReplayPerPlayerAndFiltered) {
    test::TempFolder folder;
    const auto replay = folder.Write("m.rec", KnownOrdersReplay());
    // Each heading names the player's chosen doctrine; the global upgrade at 90 seconds is printed
    // as 00:01:30.
    const std::string able = "1 Able (US, Airborne Company)\n"
                             "  00:00:05 produces Engineers\n"
                             "  00:00:30 chooses Airborne Company\n"
                             "  00:00:40 researches upgrade #104\n";
    const std::string otto = "2 Otto (WM, Blitzkrieg Doctrine)\n"
                             "  00:00:20 produces Panzer IV\n"
                             "  00:00:35 chooses Blitzkrieg Doctrine\n"
                             "  00:01:30 researches upgrade #1000\n";
    // The filter "until 00:30" keeps a step at exactly 30 seconds, so Able's choice stays while
    // Otto's at 35 and Able's upgrade at 40 drop out. A blank line separates players, and a player
    // who is not in the replay gives empty output.
    struct Case { const char* name; BuildOrderFilter filter; std::string expected; } cases[] = {
        {"all", {}, able + "\n" + otto},
        {"player 2", {.player = 2}, otto},
        {"until 00:30", {.untilSeconds = 30},
         "1 Able (US, Airborne Company)\n  00:00:05 produces Engineers\n  00:00:30 chooses Airborne Company\n\n"
         "2 Otto (WM, Blitzkrieg Doctrine)\n  00:00:20 produces Panzer IV\n"},
        {"no such player", {.player = 7}, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(OnReplay(replay, {}, err, RunBuildOrderCommand, c.filter, out), kExitOk) << c.name << err.str();
        EXPECT_EQ(out.str(), c.expected) << c.name;
    }

    // The skip comes after the text checks, so those still run without python3.
    if (!test::HavePython()) GTEST_SKIP() << "python3 not available";
    std::ostringstream out, err;
    ASSERT_EQ(OnReplay(replay, {}, err, RunJsonCommand, false, out), kExitOk);
    test::TempFolder scratch;
    std::map<std::string, std::string> values;
    std::string error;
    ASSERT_TRUE(test::ParseWithPython(scratch, out.str(), values, error)) << error;
    // Keys are JSON paths as flattened by ParseWithPython. Otto's third step is the global upgrade
    // at 90 seconds, checked both as seconds and as the "00:01:30" text.
    struct Key { const char* path; const char* value; } keys[] = {
        {"buildOrders[0].playerNumber", "1"},
        {"buildOrders[0].player", "\"Able\""},
        {"buildOrders[0].orders[0].kind", "\"production\""},
        {"buildOrders[0].orders[0].name", "\"Engineers\""},
        {"buildOrders[0].orders[1].kind", "\"doctrineChoice\""},
        {"buildOrders[0].orders[2].seconds", "40"},
        {"buildOrders[1].orders[2].time", "\"00:01:30\""},
        {"buildOrders[1].orders[2].class", "11"},
        {"buildOrders[1].orders[2].identifier", "1000"},
        {"buildOrders[1].orders[2].name", "\"upgrade #1000\""},
    };
    for (const auto& k : keys) EXPECT_EQ(values[k.path], k.value) << k.path;
    // Able has exactly three steps, so no fourth one may exist.
    EXPECT_EQ(values.count("buildOrders[0].orders[3].name"), 0u) << "the retreat is no build step";
}

// An unnamed identifier says what kind it is; a line the scan words itself keeps its words.
TEST(BuildOrder, StepsNameWhatTheirLinesName) {
    // The tables come from the current band's built-in rows plus the external id data.
    const IdTables tables = BuildIdTables(kCurrentBand, kNoOperation, InitExternalIdData());
    // An empty ownWords lets the class pick the verb, and an identifier with no name in the tables
    // is written as its kind followed by "#" and the identifier. A non-empty ownWords replaces
    // both the verb and the name.
    struct Case {
        CommandClass commandClass;
        std::uint32_t identifier;
        OwnWords ownWords;
        std::string_view verb;
        const char* name;
    } cases[] = {
        {CommandClass::Production, 10, {}, "produces", "Engineers"},
        {CommandClass::Production, 900, {}, "produces", "unit #900"},
        {CommandClass::Production, 10, {"calls in", "Field Support Truck"}, "calls in", "Field Support Truck"},
        {CommandClass::Building, 1554, {}, "builds", "building #1554"},
        {CommandClass::Defenses, 1554, {}, "lays down", "building #1554"},
        {CommandClass::UnitUpgrade, 85, {}, "researches", "upgrade #85"},
        {CommandClass::GlobalUpgrade, 85, {}, "researches", "upgrade #85"},
        {CommandClass::DoctrineChoice, 400, {}, "chooses", "doctrine #400"},
        {CommandClass::AbilityObtained, 12, {}, "unlocks", "ability #12"},
    };
    for (const Case& c : cases) {
        LogEntry entry;
        entry.playerNumber = 1;
        entry.commandClass = c.commandClass;
        entry.identifier = c.identifier;
        entry.text = "line";
        entry.ownWords = c.ownWords;
        // A single log entry must give exactly one step.
        const std::vector<BuildOrderEntry> order = BuildOrder({entry}, tables);
        ASSERT_EQ(order.size(), 1u) << c.name;
        EXPECT_EQ(order[0].verb, c.verb) << c.name;
        EXPECT_EQ(order[0].name, c.name);
    }
}

// Accepts mm:ss and hh:mm:ss; minutes are not capped, so "90:00" gives 5,400, and "01:02:03" is
// 3,600 + 120 + 3 = 3,723. A lone number, seconds of 60, a negative value, four parts, letters, an
// empty field or an empty text all give nothing.
TEST(BuildOrderCommand, GameTimesOfUntil) {
    struct Case { const char* text; std::optional<int> seconds; } cases[] = {
        {"05:30", 330}, {"0:00", 0}, {"90:00", 5400}, {"01:02:03", 3723},
        {"5", std::nullopt}, {"05:60", std::nullopt}, {"-1:00", std::nullopt}, {"1:2:3:4", std::nullopt},
        {"a:00", std::nullopt}, {"05:", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseGameTime(c.text), c.seconds) << c.text;
}

// Parameterised over the real replay files, one instance per file.
class RealBuildOrder : public testing::TestWithParam<const char*> {};

TEST_P(RealBuildOrder, TimesNeverDecreaseAndStepsBelongToTheirPlayer) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam());
    // The replay is analysed with default options; on failure, the message explains the stop.
    const Result<AnalysedReplay, CliFailure> analysed = LoadAndAnalyse(path, {});
    ASSERT_TRUE(analysed) << analysed.Failure().message;
    const AnalysisResult& result = analysed->result;
    const std::vector<BuildOrderEntry> all = BuildOrder(result.logEntries, result.tables);
    ASSERT_FALSE(all.empty());
    for (const PlayerRecord& player : result.players) {
        SCOPED_TRACE(Utf8FromUtf16(player.name));
        const std::vector<BuildOrderEntry> own = BuildOrder(result.logEntries, result.tables, player.playerNumber);
        // previous starts at 0, so a step with negative seconds would fail too.
        int previous = 0, productions = 0, upgrades = 0;
        for (const BuildOrderEntry& step : own) {
            EXPECT_EQ(step.playerNumber, player.playerNumber);
            EXPECT_GE(step.seconds, previous);
            previous = step.seconds;
            EXPECT_FALSE(step.name.empty());
            productions += step.commandClass == CommandClass::Production;
            upgrades += step.commandClass == CommandClass::GlobalUpgrade;
        }
        // The scan counted each of these commands for the player who gave it; the command on
        // which an AI takeover shows is counted but logged as the takeover.
        const int takeover = player.tally.aiTakeoverPosition != 0 ? 1 : 0;
        // Steps missing from the order are the tally's productions and global upgrades minus those
        // listed. For example, 12 + 3 counted against 11 + 3 listed leaves 1 missing, which is
        // allowed only when aiTakeoverPosition is non-zero.
        const int missing = player.tally.Count(Counter::Production) - productions +
                            player.tally.Count(Counter::GlobalUpgrades) - upgrades;
        EXPECT_GE(missing, 0);
        EXPECT_LE(missing, takeover);
        // Each class alone must also not list more steps than the tally counted.
        EXPECT_GE(player.tally.Count(Counter::Production), productions);
        EXPECT_GE(player.tally.Count(Counter::GlobalUpgrades), upgrades);
    }
}

// Each step has a Command Log line of its player at its time that holds its name (and its verb
// where the line is worded by the scan), with the built-in rows alone and with the shipped file.
// An unnamed step's line is of its class and identifier.
TEST_P(RealBuildOrder, EveryStepNamesWhatItsCommandLogLineNames) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam());
    const Result<Replay> loaded = LoadReplayFile(path);
    ASSERT_TRUE(loaded);
    // The check runs once with the built-in rows alone and once with the shipped data file.
    for (const GameData& data : {BuiltInGameData(), LoadGameData(TARNWICK_SHIPPED_ID_DATA)}) {
        const AnalysisResult result = RunAnalysis(*loaded, {}, data);
        const std::vector<BuildOrderEntry> order = BuildOrder(result.logEntries, result.tables);
        ASSERT_FALSE(order.empty());
        int named = 0;
        for (const BuildOrderEntry& step : order) {
            // Dereferences without a check, so every step's class must have a build-order class.
            const BuildOrderClass kind = *BuildOrderClassOf(step.commandClass);
            // A step whose verb differs from its class's verb was worded by the scan itself.
            const bool ownWords = kind.verb != step.verb;
            // For a self-worded step, the line must hold the verb and name together, such as
            // "calls in Field Support Truck"; otherwise only the name is needed.
            const NarrowText wanted =
                ownWords ? NarrowText(step.verb.begin(), step.verb.end()) + " " + step.name : step.name;
            // An unnamed step reads like "upgrade #104", its kind followed by its identifier.
            const bool unnamed = step.name == NarrowText(kind.unnamedKind) + " #" + DecimalText(step.identifier);
            const bool found = std::any_of(result.logEntries.begin(), result.logEntries.end(), [&](const LogEntry& line) {
                if (line.playerNumber != step.playerNumber || line.seconds != step.seconds) return false;
                // An unnamed step is matched by class and identifier instead of by text, since its
                // words need not appear in the line.
                if (unnamed) return line.commandClass == step.commandClass && line.identifier == step.identifier;
                return line.text.find(wanted) != NarrowText::npos;
            });
            EXPECT_TRUE(found) << step.playerNumber << " " << FormatGameTime(step.seconds) << " " << step.verb << " "
                               << step.name;
            named += unnamed ? 0 : 1;
        }
        // Each data source must name at least one step, so the matching is not only done by
        // identifiers.
        EXPECT_GT(named, 0);
    }
}

// Creates one instance of the suite for each entry in kRealReplayFiles.
INSTANTIATE_TEST_SUITE_P(Players, RealBuildOrder, testing::ValuesIn(test::kRealReplayFiles));

}  // namespace
}  // namespace tarnwick::cli
