// The Command Log scan on the players' real replays: plausible times, commands and rates.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamedata/MapCatalogue.h"
#include "replay/GameSettings.h"
#include "replay/MatchHeader.h"
#include "replay/ReplayFile.h"
#include "reports/CommandLogView.h"
#include "tests/support/RealReplays.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

constexpr VersionBand kCurrentBand = 9;  // all the real replays are of the current release

class RealCommandLog : public testing::TestWithParam<const char*> {};

TEST_P(RealCommandLog, ScanIsPlausible) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam());
    Result<Replay> loadedReplay = LoadReplayFile(path);
    ASSERT_TRUE(loadedReplay);
    Replay replay = std::move(loadedReplay).Value();
    Pos cursor = 0;
    const int lengthSeconds = ReadGameLengthSeconds(replay, cursor);
    const std::vector<PlayerRecord> players = ReadPlayerEntries(replay, kCurrentBand, cursor).players;
    const OperationKind operation = ReadGameSettings(replay, cursor).operationKind;
    const MapIdentification map = IdentifyMap(replay, kCurrentBand);
    const IdTables tables = BuildIdTables(kCurrentBand, operation, InitExternalIdData());
    const CommandCodeTable codes = ChooseCommandCodeTable(kCurrentBand);
    const TickClock clock = MakeTickClock(replay, kCurrentBand);
    CommandLogScan scan = RunCommandLogScan(
        {replay, kCurrentBand, operation, tables, codes, clock, map.extent, map.currentMap}, players);
    SortLogEntries(scan.entries);
    SortMapMarks(scan.marks);

    ASSERT_GT(lengthSeconds, 60);
    ASSERT_FALSE(scan.entries.empty());
    int previous = 0;
    for (const LogEntry& e : scan.entries) {
        EXPECT_GE(e.seconds, previous) << Utf8FromUtf16(LogLine(e));
        previous = e.seconds;
        EXPECT_FALSE(e.text.empty());
    }
    EXPECT_NEAR(previous, lengthSeconds, 60) << "the last line falls near the end of the game";
    EXPECT_TRUE(std::is_sorted(scan.marks.begin(), scan.marks.end(),
                               [](const MapMark& a, const MapMark& b) { return a.timeSeconds < b.timeSeconds; }));
    int found = 0;
    ASSERT_EQ(scan.tallies.size(), players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        const CommandTally& tally = scan.tallies[i];
        SCOPED_TRACE(Utf8FromUtf16(player.name));
        found += tally.commandsFound;
        if (player.kindText.find("human") == NarrowText::npos) continue;
        EXPECT_GT(tally.commandsFound, 0);
        EXPECT_TRUE(std::any_of(scan.entries.begin(), scan.entries.end(),
                                [&](const LogEntry& e) { return e.playerNumber == player.playerNumber; }));
        const double cpm = tally.commandsFound * 60.0 / lengthSeconds;
        EXPECT_GE(cpm, 5.0);
        EXPECT_LE(cpm, 300.0);
        // Seats taken over by the AI (players leaving near the end) show the takeover line last.
        if (tally.aiTakeoverPosition != 0) {
            const auto last = std::find_if(scan.entries.rbegin(), scan.entries.rend(),
                                           [&](const LogEntry& e) { return e.playerNumber == player.playerNumber; });
            ASSERT_NE(last, scan.entries.rend());
            EXPECT_EQ(last->commandClass, CommandClass::AiTakeover);
            EXPECT_EQ(last->position, tally.aiTakeoverPosition);
        }
    }
    EXPECT_EQ(found, scan.processed);
}

INSTANTIATE_TEST_SUITE_P(Replays, RealCommandLog,
                         testing::ValuesIn(test::kRealReplayFiles));

}  // namespace
}  // namespace tarnwick
