// The probable result: the rule over who left, on small matches built byte by byte and on the
// players' real replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "analysis/Analysis.h"
#include "replay/ReplayFile.h"
#include "tests/support/CommandBytes.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

constexpr int kBand = 9;  // the builder writes replays of the current release

struct Seat {
    std::u16string name;
    std::uint8_t faction;  // 6 US, 19 GB allies; 4 WM, 17 PE axis
    int leftSeconds = 0;   // 0: stayed to the end
    std::uint8_t kind = 2; // 0 the recorder
};

// Every seat gives a retreat at 01:00 (sequence 5); a seat that leaves gives one more at its
// time with sequence 1, which is how an AI taking the seat over shows in the stream.
Replay Match(const std::vector<Seat>& seats) {
    const std::uint8_t retreat = ChooseCommandCodeTable(kBand).Code(CommandKind::Retreat);
    test::ReplayBuilder builder;
    std::string body = test::TickMarkerBytes(kBand, 60);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        builder.AddPlayer({.name = seats[i].name, .kind = seats[i].kind, .faction = seats[i].faction});
        body += test::CommandBytes({.type = retreat, .playerByte = static_cast<std::uint8_t>(232 + i), .sequence = 5});
    }
    std::vector<std::size_t> leavers;
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i].leftSeconds > 0) leavers.push_back(i);
    std::sort(leavers.begin(), leavers.end(),
              [&](std::size_t a, std::size_t b) { return seats[a].leftSeconds < seats[b].leftSeconds; });
    for (const std::size_t i : leavers) {
        body += test::TickMarkerBytes(kBand, seats[i].leftSeconds);
        body += test::CommandBytes({.type = retreat, .playerByte = static_cast<std::uint8_t>(232 + i), .sequence = 1});
    }
    body += test::TickMarkerBytes(kBand, 1500);
    return Replay{builder.LengthTicks(8 * 1500).Body(body).Build()};
}

TEST(ProbableResult, TheRuleOverWhoLeft) {
    struct Case {
        const char* name;
        std::vector<Seat> seats;
        Side winner;
        ResultReason reason;
        std::u16string text;
    } cases[] = {
        {"one team all left",
         {{u"Able", 6, 1270}, {u"Baker", 19, 1365}, {u"Otto", 4}, {u"Paul", 17, 0, 0}},
         Side::Axis, ResultReason::OneTeamLeft,
         u"Axis probably won: Able and Baker (allies) left at 21:10 and 22:45"},
        {"both teams lost players",
         {{u"Able", 6, 600}, {u"Baker", 19}, {u"Otto", 4, 720}, {u"Paul", 17, 0, 0}},
         Side::None, ResultReason::BothTeamsLostPlayers,
         u"unknown: players of both teams left: Able (allies) at 10:00 and Otto (axis) at 12:00"},
        {"nobody left",
         {{u"Able", 6}, {u"Baker", 19, 0, 0}, {u"Otto", 4}, {u"Paul", 17}},
         Side::None, ResultReason::NobodyLeft, u"unknown: nobody left before the recording ended"},
        // The recording stops when its recorder leaves, so the rest of the other team was never seen going.
        {"the recorder left before the match was decided",
         {{u"Able", 6, 0, 0}, {u"Baker", 19}, {u"Otto", 4, 600}, {u"Paul", 17}},
         Side::None, ResultReason::RecordingEndsEarly,
         u"unknown: the recording ends before the match was decided: Otto (axis) at 10:00"},
        {"a 1v1 whose opponent left",
         {{u"Able", 6, 0, 0}, {u"Otto", 4, 3725}},
         Side::Allies, ResultReason::OneTeamLeft, u"Allies probably won: Otto (axis) left at 01:02:05"},
        {"a 1v1 nobody left", {{u"Able", 6, 0, 0}, {u"Otto", 4}}, Side::None, ResultReason::NobodyLeft,
         u"unknown: nobody left before the recording ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisResult result = RunAnalysis(Match(c.seats), {}, BuiltInGameData());
        ASSERT_EQ(result.players.size(), c.seats.size());
        EXPECT_EQ(result.probableResult.winner, c.winner);
        EXPECT_EQ(result.probableResult.reason, c.reason);
        EXPECT_EQ(DescribeProbableResult(result.probableResult, result.players), c.text);
        for (const PlayerLeaving& leaving : result.probableResult.leavings)
            EXPECT_EQ(leaving.seconds, c.seats[static_cast<std::size_t>(leaving.playerIndex)].leftSeconds);
        const WideRuns header = BuildViews(result).headerText;
        ASSERT_GE(header.size(), 2u);
        EXPECT_EQ(header[header.size() - 2].text, u"\nResult: ");
        EXPECT_EQ(header.back().text, c.text);
    }
}

TEST(ProbableResult, NothingIsToldWhereTheVersionDoesNotShowLeaving) {
    std::vector<PlayerRecord> players(2);
    players[0].side = Side::Allies;
    players[1].side = Side::Axis;
    players[0].kindCode = players[1].kindCode = 2;
    players[1].tally.aiTakeoverPosition = 100;  // cannot happen in such replays, and must not count
    const ProbableResult result = FindProbableResult(players, {0, 300}, false);
    EXPECT_EQ(result.winner, Side::None);
    EXPECT_EQ(result.reason, ResultReason::LeavingNotRecorded);
    EXPECT_EQ(DescribeProbableResult(result, players), u"unknown: replays of this version do not show who left");
}

TEST(ProbableResult, AiSeatsNeitherLeaveNorStay) {
    // Two humans against two AI players: the humans' team losing both is a result, the AI's team
    // keeping its seats is not a human staying.
    std::vector<PlayerRecord> players(4);
    const Side sides[] = {Side::Allies, Side::Allies, Side::Axis, Side::Axis};
    const int kinds[] = {2, 0, 3, 3};
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].side = sides[i];
        players[i].kindCode = kinds[i];
    }
    players[0].tally.aiTakeoverPosition = 100;
    const ProbableResult result = FindProbableResult(players, {300, 0, 0, 0}, true);
    EXPECT_EQ(result.winner, Side::None);
    EXPECT_EQ(result.reason, ResultReason::RecordingEndsEarly);
}

TEST(ProbableResult, RealReplays) {
    const std::map<std::string, std::pair<Side, ResultReason>> expected = {
        {"nsv-1v1-semois.rec", {Side::Allies, ResultReason::OneTeamLeft}},
        {"nsv-2v2-duclair.rec", {Side::Axis, ResultReason::OneTeamLeft}},
        {"nsv-2v2-custom-duclair.rec", {Side::None, ResultReason::NobodyLeft}},
        {"nsv-2v2-custom-beaux.rec", {Side::Axis, ResultReason::OneTeamLeft}},
    };
    int found = 0;
    for (const auto& [file, outcome] : expected) {
        const std::filesystem::path path = test::RealReplayPath(file);
        if (path.empty()) continue;
        ++found;
        SCOPED_TRACE(file);
        const Result<Replay> replay = LoadReplayFile(path);
        ASSERT_TRUE(replay);
        const AnalysisResult result = RunAnalysis(*replay, {}, BuiltInGameData());
        EXPECT_EQ(result.probableResult.winner, outcome.first);
        EXPECT_EQ(result.probableResult.reason, outcome.second);
        for (const PlayerLeaving& leaving : result.probableResult.leavings) {
            const PlayerRecord& player = result.players[static_cast<std::size_t>(leaving.playerIndex)];
            EXPECT_GT(leaving.seconds, 0);
            EXPECT_LE(leaving.seconds, result.match.lengthSeconds);
            // The seat's last command is the takeover or one before it.
            EXPECT_LE(player.lastCommandSeconds, leaving.seconds + 1);
        }
    }
    if (found == 0) GTEST_SKIP() << "no real replay present";
}

}  // namespace
}  // namespace tarnwick
