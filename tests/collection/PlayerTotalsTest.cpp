// Player totals: a roster's aliases merged into one total, doctrines counted, AI seats and files
// that are no replays left out.
#include <gtest/gtest.h>

#include "collection/PlayerTotals.h"

namespace tarnwick::collection {
namespace {

// Seat 1 is a human Allies player with the given name and doctrine; seat 2 is Otto, an AI, so Otto
// never gets a total.
ReplayRow Match(std::u16string allies, NarrowText doctrine, Side winner) {
    ReplayRow row;
    row.map = "Semois";
    row.result.winner = winner;
    row.players = {{.number = 1, .name = std::move(allies), .faction = "US", .side = Side::Allies, .doctrine = doctrine},
                   {.number = 2, .name = u"Otto", .faction = "WM", .side = Side::Axis, .doctrine = "None",
                    .human = false}};
    return row;
}

TEST(PlayerTotals, TheRosterMergesAliasesAndDoctrinesAreCounted) {
    // A row with only its problem set; totals must skip it.
    ReplayRow notReplay;
    notReplay.problem = ProblemKind::NotAReplay;
    const std::vector<ReplayRow> rows = {Match(u"Able", "Infantry Company", Side::Allies),
                                         Match(u"ABLE2", "Airborne Company", Side::Axis),
                                         Match(u"Baker", "Armor Company", Side::None), notReplay};
    // One roster line groups "Able" and "Able2". The expected totals show that the first name
    // names the group and that "ABLE2" matches "Able2" despite the case.
    const Result<Roster> roster = ReadRoster("Able, Able2\n");
    ASSERT_TRUE(roster.Ok());
    struct Case {
        const char* name;
        const Roster* roster;
        std::vector<std::u16string> names;
        std::vector<int> games;
    } cases[] = {
        {"each name its own", nullptr, {u"ABLE2", u"Able", u"Baker"}, {1, 1, 1}},
        {"aliases merged", &*roster, {u"Able", u"Baker"}, {2, 1}},
    };
    for (const auto& c : cases) {
        const std::vector<PlayerTotal> totals = TotalPlayers(rows, c.roster);
        std::vector<std::u16string> names;
        std::vector<int> games;
        for (const PlayerTotal& total : totals) {
            names.push_back(total.name);
            games.push_back(total.games);
        }
        EXPECT_EQ(names, c.names) << c.name;
        EXPECT_EQ(games, c.games) << c.name;
    }
    // Able won his Allies match and lost the one Axis won, giving one win and one loss. Each
    // doctrine counts once, and the alias is kept as the replay spells it.
    const PlayerTotal able = TotalPlayers(rows, &*roster)[0];
    EXPECT_EQ(able.aliases, std::vector<std::u16string>{u"ABLE2"});
    EXPECT_EQ(able.probableWins, 1);
    EXPECT_EQ(able.probableLosses, 1);
    EXPECT_EQ(able.doctrines, (std::map<NarrowText, int>{{"Airborne Company", 1}, {"Infantry Company", 1}}));
}

}  // namespace
}  // namespace tarnwick::collection
