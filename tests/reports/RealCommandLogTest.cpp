// The Command Log scan on the players' real replays: plausible times, commands and rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "gamedata/MapCatalogue.h"
#include "replay/GameSettings.h"
#include "replay/MatchHeader.h"
#include "replay/ReplayFile.h"
#include "reports/CommandLog.h"
#include "tests/support/RealReplays.h"

namespace tarnwick {
namespace {

constexpr VersionBand kCurrentBand = 9;  // all the real replays are of the current release

int SecondsOfTimeText(const NarrowText& text) {
    int h = 0, m = 0, s = 0;
    return std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s) == 3 ? h * 3600 + m * 60 + s : -1;
}

class RealCommandLog : public testing::TestWithParam<const char*> {};

TEST_P(RealCommandLog, ScanIsPlausible) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam());
    Replay replay;
    ASSERT_EQ(LoadReplayFile(path, replay), LoadStatus::Loaded);
    Pos cursor = 0;
    const int lengthSeconds = ReadGameLengthSeconds(replay, cursor);
    std::vector<PlayerRecord> players = ReadPlayerEntries(replay, kCurrentBand, cursor).players;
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
        const int seconds = SecondsOfTimeText(e.timeText);
        EXPECT_GE(seconds, previous) << e.timeText << " " << e.text;
        previous = seconds;
        EXPECT_FALSE(e.text.empty());
    }
    EXPECT_NEAR(previous, lengthSeconds, 60) << "the last line falls near the end of the game";
    EXPECT_TRUE(std::is_sorted(scan.marks.begin(), scan.marks.end(),
                               [](const MapMark& a, const MapMark& b) { return a.time < b.time; }));
    int found = 0;
    for (const PlayerRecord& player : players) {
        SCOPED_TRACE(player.displayName);
        found += player.tally.commandsFound;
        if (player.kindText.find("human") == NarrowText::npos) continue;
        EXPECT_GT(player.tally.commandsFound, 0);
        EXPECT_TRUE(std::any_of(scan.entries.begin(), scan.entries.end(),
                                [&](const LogEntry& e) { return e.playerNumber == player.playerNumber; }));
        const double cpm = player.tally.commandsFound * 60.0 / lengthSeconds;
        EXPECT_GE(cpm, 5.0);
        EXPECT_LE(cpm, 300.0);
        // Seats taken over by the AI (players leaving near the end) show the takeover line last.
        if (player.tally.aiTakeoverPosition != 0) {
            const auto last = std::find_if(scan.entries.rbegin(), scan.entries.rend(),
                                           [&](const LogEntry& e) { return e.playerNumber == player.playerNumber; });
            ASSERT_NE(last, scan.entries.rend());
            EXPECT_EQ(last->commandClass, 0);
            EXPECT_EQ(last->position, player.tally.aiTakeoverPosition);
        }
    }
    EXPECT_EQ(found, scan.processed);
}

INSTANTIATE_TEST_SUITE_P(Replays, RealCommandLog,
                         testing::ValuesIn(test::kRealReplayFiles));

}  // namespace
}  // namespace tarnwick
