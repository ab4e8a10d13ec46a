// Command Statistics: CPM texts, the exact tree of a crafted player, count lists, takeover, sums.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <string>

#include "analysis/Analysis.h"
#include "replay/ReplayFile.h"
#include "reports/Statistics.h"
#include "tests/support/RealReplays.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

// The name goes through FromWindows1252 into the record's name. The total and last command time
// drive FormatCpm.
PlayerRecord Player(const char* name, Side side, int total, int lastSeconds) {
    PlayerRecord p;
    p.name = FromWindows1252(name);
    p.kindText = "local human";
    p.side = side;
    p.doctrine = "None";
    p.totalCommands = total;
    p.lastCommandSeconds = lastSeconds;
    return p;
}

// Tables with no names, so every count list adds no items.
IdTables EmptyTables() { return IdTables{}; }

// Copies any existing entries, appends one more and rebuilds the tables from them all, so names
// added by earlier calls are kept.
void Name(IdTables& tables, IdCategory category, std::size_t id, const char* name) {
    BandEntries entries = tables.rows ? *tables.rows : BandEntries{};
    entries.categories[static_cast<std::size_t>(category)].push_back({name, static_cast<std::uint16_t>(id), 0});
    tables = IdTablesFromEntries(std::move(entries));
}

// Sorts after each append so that idCounts stays in CountsBefore order, whatever order the test
// adds them in.
void SetIdCount(PlayerRecord& p, IdCounter counter, std::size_t id, int count) {
    p.tally.idCounts.push_back({counter, static_cast<std::uint16_t>(id), count});
    std::sort(p.tally.idCounts.begin(), p.tally.idCounts.end(), CountsBefore);
}

StatisticsItem Leaf(const char* text) { return {text, {}}; }

// The CPM is total × 60 / last command second, with one decimal and a cap of 480, one command a
// tick. For example, 1523 × 60 / 1488 = 61.41 gives "61.4", and 7 × 60 / 90 = 4.67 gives "4.7". A
// total of 0 or less gives "0", and no last command gives "0.0".
TEST(Statistics, PlayerCpmTexts) {
    struct Case { const char* name; int total; int lastSeconds; const char* expected; } cases[] = {
        {"no commands", 0, 600, "0"},
        {"negative total", -1, 600, "0"},
        {"commands but no last command", 10, 0, "0.0"},
        {"the worked example", 1523, 1488, "61.4"},
        {"whole minute", 60, 60, "60.0"},
        {"rounds half up above", 7, 90, "4.7"},
        {"one second: more than a command a tick", 100, 1, "480.0"},
        {"one command a tick", 480, 60, "480.0"},
        // Single precision: in double these two give 3.8 and 0.1.
        {"float rounding below 3.75", 1, 16, "3.7"},
        {"float rounding above 0.15", 1, 400, "0.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatCpm(Player("P", Side::Allies, c.total, c.lastSeconds)), c.expected);
    }
}

// The third argument scales the cap: 100000 commands in one minute are capped at 960, which is 2 ×
// 480. For example, 3000 × 60 / 1500 = 120.0, and 1 × 60 / 180 = 0.33 gives "0.3".
TEST(Statistics, MatchCpmTexts) {
    struct Case { const char* name; int count; int lengthSeconds; const char* expected; } cases[] = {
        {"no commands", 0, 1500, "0.0"},
        {"match of length 0", 100, 0, "0.0"},
        {"whole numbers", 3000, 1500, "120.0"},
        {"a third", 1, 180, "0.3"},
        {"single precision", 3, 400, "0.5"},  // 0.4 in double
        {"more than two players can give", 100000, 60, "960.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatCpm(c.count, c.lengthSeconds, 2), c.expected);
    }
}

// Every counter a distinct power of two, so each sum shows exactly which counters it adds, and
// every per-identifier array a distinct count under a distinct name.
TEST(Statistics, CraftedPlayerTreeHasEveryItemInOrder) {
    // The header uses 1488 s, which is 00:24:48, and 1500 − 1488 = 12 s before the end. The
    // Standard sum 1073741056 is bits 8 and 10–29 (2^30 − 2^8 − 2^9). Grouped, bit 9, appears
    // under Move but is not added in. The other groups are bits 0 to 7, and the doctrine group
    // takes the doctrine's name.
    PlayerRecord p = Player("Bob", Side::Allies, 1523, 1488);
    p.tally.commandsFound = 1000;
    p.doctrine = "Infantry Doctrine";
    for (std::size_t i = 0; i < p.tally.counters.size(); ++i) p.tally.counters[i] = 1 << i;
    // Only the nonzero group sizes 0, 2, 3 and 15 should appear under Grouped, each as "Moving N
    // units".
    p.tally.finishedGroupsBySize[0] = 4;
    p.tally.finishedGroupsBySize[2] = 1;
    p.tally.finishedGroupsBySize[3] = 2;
    p.tally.finishedGroupsBySize[15] = 5;

    IdTables tables = EmptyTables();
    Name(tables, IdCategory::Unit, 10, "unit ten");
    Name(tables, IdCategory::Building, 10, "building ten");
    Name(tables, IdCategory::CommandTree, 10, "tree ten");
    Name(tables, IdCategory::Upgrade, 10, "upgrade ten");
    Name(tables, IdCategory::SpecialAbility, 10, "ability ten");
    Name(tables, IdCategory::UnitCommand, 10, "command ten");
    // Counter c gets count 3 + c for identifier 10. The expected lists place each count, such as
    // command ten at 10 for c = 7, under its counter's item.
    for (std::size_t c = 0; c < static_cast<std::size_t>(IdCounter::Count); ++c)
        SetIdCount(p, static_cast<IdCounter>(c), 10, 3 + static_cast<int>(c));

    std::vector<PlayerRecord> players{p};
    const Statistics s = BuildStatistics(players, {EmptyTables(), 1500, 1488, {}});
    const Statistics named = BuildStatistics(players, {tables, 1500, 1488, {}});

    StatisticsItem expected{" [local human] - 1523 (61.4 CPM) [00:24:48 | 00:00:12] ", {
        {"Standard: 1073741056", {
            {"Move: 256", {{"Grouped: 512", {Leaf("Moving 0 units: 4"), Leaf("Moving 2 units: 1"),
                                             Leaf("Moving 3 units: 2"), Leaf("Moving 15 units: 5")}}}},
            {"Attack: 7168", {Leaf("Attack Unit: 1024"), Leaf("Attack Building: 2048"), Leaf("Attack Ground: 4096")}},
            Leaf("Attack Move: 8192"),
            Leaf("Retreat: 16384"),
            Leaf("Reinforce: 32768"),
            {"Repair: 458752", {Leaf("Vehicles: 65536"), Leaf("Buildings: 131072"),
                                Leaf("Unknown target type: 262144")}},
            Leaf("Capture: 524288"),
            {"Enter / Exit: 32505856", {Leaf("Enter building / vehicle: 1048576"),
                                        Leaf("Exit building (all units): 2097152"),
                                        Leaf("Exit building (single unit): 4194304"),
                                        Leaf("Exit vehicle (all units): 8388608"),
                                        Leaf("Exit vehicle (single unit): 16777216")}},
            Leaf("Halt: 33554432"),
            Leaf("Set Rally Point: 67108864"),
            {"Cancel: 402653184", {Leaf("Production: 134217728"), Leaf("Construction: 268435456")}},
            Leaf("Direct-Fire: 536870912"),
        }},
        {"Unit Commands: 128", {Leaf("command ten: 10")}},
        {"Production: 1", {Leaf("unit ten: 3")}},
        {"Construction: 6", {{"Buildings: 2", {Leaf("building ten: 4")}}, {"Defenses: 4", {Leaf("building ten: 5")}}}},
        {"Upgrades: 24", {{"Unit Upgrades: 8", {Leaf("upgrade ten: 8")}},
                          {"Global Upgrades: 16", {Leaf("upgrade ten: 9")}}}},
        {"Infantry Doctrine: 96", {{"Special Abilities Obtained: 32", {Leaf("tree ten: 6")}},
                                   {"Special Abilities Used: 64", {Leaf("ability ten: 7")}}}},
    }};
    // The player's name is kept in playerName, not in the item's text, which starts with a space.
    expected.playerName = u"Bob";
    ASSERT_EQ(named.allied.children.size(), 1u);
    EXPECT_EQ(named.allied.children[0], expected);

    // Without names the count lists add nothing, and every other item stays.
    StatisticsItem unnamed = expected;
    // Index 0, Standard, has no count lists. Unit Commands and Production hold lists directly,
    // while the others hold them one level down.
    for (std::size_t i = 1; i < unnamed.children.size(); ++i) {
        StatisticsItem& item = unnamed.children[i];
        if (item.text.rfind("Unit Commands", 0) == 0 || item.text.rfind("Production", 0) == 0) item.children.clear();
        else
            for (StatisticsItem& child : item.children) child.children.clear();
    }
    EXPECT_EQ(s.allied.children[0], unnamed);
}

// Only identifiers with a count and a name in the asked category appear, in rising identifier
// order. A Building name does not name unit 7, and unit 6 has a name but no count.
TEST(Statistics, CountListSkipsZeroCountsAndEmptyNamesInRisingOrder) {
    IdTables tables = EmptyTables();
    Name(tables, IdCategory::Unit, 0, "first");
    Name(tables, IdCategory::Unit, 5, "Riflemen");
    Name(tables, IdCategory::Unit, 6, "not built");
    Name(tables, IdCategory::Unit, 3071, "last");
    Name(tables, IdCategory::Building, 7, "a building name, not a unit");
    constexpr IdCounter kUnits = IdCounter::UnitsProduced;
    const std::vector<IdentifierCount> counts{
        {kUnits, 0, 1}, {kUnits, 5, 12},
        {kUnits, 7, 3},  // no unit name: skipped
        {kUnits, 8, 2},  // no name at all: skipped
        {kUnits, 3071, 2}};
    StatisticsItem parent{"Production: 20", {}};
    AddCountList(parent, counts, tables, IdCategory::Unit);
    const std::vector<StatisticsItem> expected{Leaf("first: 1"), Leaf("Riflemen: 12"), Leaf("last: 2")};
    EXPECT_EQ(parent.children, expected);
}

// A total of 0 prints "0" without a decimal. A last command of 0 gives 00:00:00, and a 600 s match
// leaves 00:10:00 to the end.
TEST(Statistics, PlayerWithNothingBuiltStillHasTheConstructionItems) {
    std::vector<PlayerRecord> players{Player("Ann", Side::Axis, 0, 0)};
    const Statistics s = BuildStatistics(players, {EmptyTables(), 600, 0, {}});
    ASSERT_EQ(s.axis.children.size(), 1u);
    const StatisticsItem& node = s.axis.children[0];
    EXPECT_EQ(ItemText(node), u"Ann [local human] - 0 (0 CPM) [00:00:00 | 00:10:00] ");
    ASSERT_EQ(node.children.size(), 6u);
    const StatisticsItem expected{"Construction: 0", {Leaf("Buildings: 0"), Leaf("Defenses: 0")}};
    EXPECT_EQ(node.children[3], expected);
    EXPECT_EQ(node.children[5].text, "None: 0");
    const StatisticsItem grouped{"Grouped: 0", {}};
    // With no finished groups, Grouped still appears, with no children.
    EXPECT_EQ(node.children[0].children[0].children[0], grouped);
}

// The analysis raises a total to the commands found (see RealStatistics); the statistics read the total.
TEST(Statistics, SumsAndTakeover) {
    // Odd has no side, yet its 40 counts in the 200 total, while only the two team trees take
    // sides. The match CPM is 200 × 60 / 1200 = 10.0, Allied is 150 → 7.5 and Axis is 10 → 0.5.
    std::vector<PlayerRecord> players{Player("Al", Side::Allies, 100, 900), Player("Ax", Side::Axis, 10, 600),
                                      Player("Bea", Side::Allies, 50, 600), Player("Odd", Side::None, 40, 300)};
    players[1].tally.commandsFound = 12;          // never read for the counts
    players[2].tally.aiTakeoverPosition = 4321;   // the AI took the seat at 00:08:00
    players[2].lastCommandSeconds = 470;    // the last own command before it
    // Takeover seconds are listed per player index. Bea's 480 prints 00:08:00 and 1200 − 480 =
    // 00:12:00, with a trailing "*". Her CPM stays 50 × 60 / 470 = 6.38 → "6.4".
    const Statistics s = BuildStatistics(players, {EmptyTables(), 1200, 900, {0, 0, 480, 0}});

    EXPECT_EQ(FormatCpm(players[0]), "6.7");
    EXPECT_EQ(FormatCpm(players[1]), "1.0");
    EXPECT_EQ(FormatCpm(players[2]), "6.4");   // still over the player's own last command
    EXPECT_EQ(FormatCpm(players[3]), "8.0");
    EXPECT_EQ(s.summary,
              "Total Commands: 200 (10.0 Commands Per Minute) [last command given at 00:15:00 | 00:05:00 before end of game]");
    EXPECT_EQ(s.allied.text, "Allied Team -  150 (7.5 CPM)");
    EXPECT_EQ(s.axis.text, "Axis Team -  10 (0.5 CPM)");
    ASSERT_EQ(s.allied.children.size(), 2u);
    ASSERT_EQ(s.axis.children.size(), 1u);  // the player without a side is in neither tree
    EXPECT_EQ(ItemText(s.allied.children[0]), u"Al [local human] - 100 (6.7 CPM) [00:15:00 | 00:05:00] ");
    EXPECT_EQ(ItemText(s.allied.children[1]), u"Bea [local human] - 50 (6.4 CPM) [00:08:00 | 00:12:00] *");
    EXPECT_EQ(ItemText(s.axis.children[0]), u"Ax [local human] - 10 (1.0 CPM) [00:10:00 | 00:10:00] ");
}

// A file whose commands cannot fit its ticks: the figures are bounded and the summary says so.
TEST(Statistics, ImpossibleFiguresAreBoundedAndMarked) {
    // The limit is one command per tick, which is 480 a minute. 800 in 100 s is exactly that, and
    // 801 is over. With no last command the match length is used, and 12001 is over the 12000 for
    // 1500 s. With no times at all, nothing is judged.
    struct Case { const char* name; int total; int lastSeconds; int lengthSeconds; bool impossible; } cases[] = {
        {"a believable player", 1523, 1488, 1500, false},
        {"one command a tick up to the last", 800, 100, 1500, false},
        {"more than a command a tick up to the last", 801, 100, 1500, true},
        {"a damaged sequence number", 2000000, 1488, 1500, true},
        {"no last command, more commands than the match has ticks", 12001, 0, 1500, true},
        {"no times at all: nothing to judge by", 5000, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlayerRecord> players{Player("P", Side::Allies, c.total, c.lastSeconds)};
        EXPECT_EQ(FiguresImpossible(players, c.lengthSeconds), c.impossible);
        const Statistics s = BuildStatistics(players, {EmptyTables(), c.lengthSeconds, c.lastSeconds, {0}});
        EXPECT_EQ(s.summary.ends_with(kImpossibleFiguresNote), c.impossible);
        // Even an impossible file formats to a CPM of at most 480.
        EXPECT_LE(std::stof(std::string(BytesOf(FormatCpm(players[0])))), 480.0f);
    }
}

// With no players, both teams are leaves, and all 1500 s, 00:25:00, lie after the last command at
// 0.
TEST(Statistics, NoPlayers) {
    std::vector<PlayerRecord> players;
    const Statistics s = BuildStatistics(players, {EmptyTables(), 1500, 0, {}});
    EXPECT_EQ(s.summary,
              "Total Commands: 0 (0.0 Commands Per Minute) [last command given at 00:00:00 | 00:25:00 before end of game]");
    EXPECT_EQ(s.allied, Leaf("Allied Team -  0 (0.0 CPM)"));
    EXPECT_EQ(s.axis, Leaf("Axis Team -  0 (0.0 CPM)"));
}

// Runs once for each real replay file listed in kRealReplayFiles.
class RealStatistics : public testing::TestWithParam<const char*> {};

// An interactive analysis fills the statistics; every human's CPM is believable.
TEST_P(RealStatistics, InteractiveRunFillsPlausibleStatistics) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam());
    Result<Replay> loadedReplay = LoadReplayFile(path);
    ASSERT_TRUE(loadedReplay);
    Replay replay = std::move(loadedReplay).Value();
    const AnalysisResult result = RunAnalysis(replay, {}, BuiltInGameData());
    const Statistics statistics = BuildViews(result).statistics;
    EXPECT_EQ(statistics.summary.rfind("Total Commands: ", 0), 0u);
    EXPECT_EQ(statistics.allied.children.size() + statistics.axis.children.size(), result.players.size());
    EXPECT_GT(result.cpmGraphScale, 0);
    EXPECT_LT(result.cpmGraphScale, 1000);
    for (const PlayerRecord& player : result.players) {
        SCOPED_TRACE(Utf8FromUtf16(player.name));
        // The analysis raises a total to at least the commands it found.
        EXPECT_GE(player.totalCommands, player.tally.commandsFound);
        // Only humans are held to a believable CPM. Each must have exactly one decimal, with the
        // point second to last.
        if (player.kindText.find("human") == NarrowText::npos) continue;
        const NarrowText cpmText = FormatCpm(player);
        const double cpm = std::atof(cpmText.c_str());
        EXPECT_GT(cpm, 3.0) << cpmText;
        EXPECT_LT(cpm, 300.0) << cpmText;
        EXPECT_EQ(cpmText.find('.'), cpmText.size() - 2) << cpmText;
    }
    // The statistics follow from the result's records alone: the CLI and the JSON output read them.
    const TickClock clock = MakeTickClock(replay, DetectVersionFromHeader(replay).band);
    std::vector<int> takeoverSeconds;
    for (const PlayerRecord& player : result.players) {
        const Pos takeover = player.tally.aiTakeoverPosition;
        takeoverSeconds.push_back(takeover != 0 ? TickTimeSeconds(replay, clock, takeover) : 0);
    }
    const StatisticsInput input{result.tables, result.match.lengthSeconds, result.matchLastCommandSeconds, takeoverSeconds};
    EXPECT_EQ(takeoverSeconds, result.takeoverSeconds);
    // Rebuilding from the records and this input alone must give the same statistics as
    // BuildViews.
    EXPECT_EQ(BuildStatistics(result.players, input), statistics);
}

INSTANTIATE_TEST_SUITE_P(Replays, RealStatistics,
                         testing::ValuesIn(test::kRealReplayFiles));

}  // namespace
}  // namespace tarnwick
