// The Command Log scan on the players' real replays: plausible times, commands and rates.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamedata/MapCatalogue.h"
#include "replay/CommandStream.h"
#include "replay/GameSettings.h"
#include "replay/MatchHeader.h"
#include "replay/ReplayFile.h"
#include "reports/CommandLogView.h"
#include "tests/support/RealReplays.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

constexpr VersionBand kCurrentBand = 9;  // all the real replays are of the current release

// Each parameter is one path from kRealReplayFiles; a missing file is handled by
// TARNWICK_REQUIRE_REAL_REPLAY.
class RealCommandLog : public testing::TestWithParam<const char*> {};

// Counts one player's identifiers again into a dense table, command by command as the scan reads
// them (moves and tracking name nothing; the scan stops after a takeover).
std::vector<int> DenseRecount(const CommandScanInput& input, const PlayerRecord& player, const CommandTally& scanned) {
    // One row per IdCounter value and one column per identifier, so a count lives at counter *
    // kIdentifierCount + identifier.
    std::vector<int> dense(static_cast<std::size_t>(IdCounter::Count) * kIdentifierCount);
    // A fresh tally goes into each ClassifyCommand call, with its obtain and call-in counts raised
    // here after each command is classified.
    CommandTally tally;
    const auto playerByte = static_cast<std::uint8_t>(player.playerByte);
    // Steps through this player's commands only, each search starting from the last position,
    // until kNotFound.
    for (Pos at = NextCommandPosition(input.replay, playerByte, 0); at != kNotFound;
         at = NextCommandPosition(input.replay, playerByte, at)) {
        // A zero takeover position means no takeover happened; otherwise commands after it are not
        // counted.
        if (scanned.aiTakeoverPosition != 0 && at > scanned.aiTakeoverPosition) break;
        const CommandRecord command = ReadCommand(input.replay, at);
        if (input.codes.Is(CommandKind::Move, command.type) || input.codes.Is(CommandKind::DirectFireTracking, command.type))
            continue;
        const std::optional<CommandDescription> description = ClassifyCommand(input, command, tally);
        if (!description) continue;
        if (description->obtainsAbility) ++tally.obtainCount;
        if (description->callsInTruck) ++tally.callInCount;
        // Identifiers at or past kIdentifierCount have no column and are left out.
        if (description->identifierCounter && description->countedIdentifier < kIdentifierCount)
            ++dense[static_cast<std::size_t>(*description->identifierCounter) * kIdentifierCount +
                    description->countedIdentifier];
    }
    return dense;
}

// The compact lists hold exactly the non-zero entries of a dense count, in counter and
// identifier order.
void ExpectCountsMatchDenseRecount(const CommandTally& tally, const std::vector<int>& dense) {
    std::vector<IdentifierCount> expected;
    // Walking the dense table by index yields counter order, then identifier order; index
    // kIdentifierCount + 3 is counter 1, identifier 3.
    for (std::size_t index = 0; index < dense.size(); ++index) {
        if (dense[index] == 0) continue;
        expected.push_back({static_cast<IdCounter>(index / kIdentifierCount),
                            static_cast<std::uint16_t>(index % kIdentifierCount), dense[index]});
    }
    ASSERT_EQ(tally.idCounts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tally.idCounts[i].counter, expected[i].counter) << i;
        EXPECT_EQ(tally.idCounts[i].identifier, expected[i].identifier) << i;
        EXPECT_EQ(tally.idCounts[i].count, expected[i].count) << i;
        // The IdCount lookup must agree with the list entry as well.
        EXPECT_EQ(tally.IdCount(expected[i].counter, expected[i].identifier), expected[i].count) << i;
    }
}

TEST_P(RealCommandLog, ScanIsPlausible) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam());
    Result<Replay> loadedReplay = LoadReplayFile(path);
    ASSERT_TRUE(loadedReplay);
    Replay replay = std::move(loadedReplay).Value();
    // One cursor runs through the header in order (length, player entries, settings), each read
    // starting where the previous one stopped.
    Pos cursor = 0;
    const int lengthSeconds = ReadGameLengthSeconds(replay, cursor);
    const std::vector<PlayerRecord> players = ReadPlayerEntries(replay, kCurrentBand, cursor).players;
    const OperationKind operation = ReadGameSettings(replay, cursor).operationKind;
    const MapIdentification map = IdentifyMap(replay, kCurrentBand);
    const IdTables tables = BuildIdTables(kCurrentBand, operation, InitExternalIdData());
    const CommandCodeTable codes = ChooseCommandCodeTable(kCurrentBand);
    const TickClock clock = MakeTickClock(replay, kCurrentBand);
    const CommandScanInput input{replay, kCurrentBand, operation, tables, codes, clock, map.extent, map.currentMap};
    CommandLogScan scan = RunCommandLogScan(input, players);
    // Sorting comes before the ordering checks below.
    SortLogEntries(scan.entries);
    SortMapMarks(scan.marks);

    ASSERT_GT(lengthSeconds, 60);
    ASSERT_FALSE(scan.entries.empty());
    // Entry times must never go backwards, and the last one must lie within a minute of the game
    // length.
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
    // One tally per player, in player order.
    ASSERT_EQ(scan.tallies.size(), players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        const CommandTally& tally = scan.tallies[i];
        SCOPED_TRACE(Utf8FromUtf16(player.name));
        found += tally.commandsFound;
        ExpectCountsMatchDenseRecount(tally, DenseRecount(input, player, tally));
        // Only seats whose kind text contains human must show commands, log entries and a
        // plausible command rate.
        if (player.kindText.find("human") == NarrowText::npos) continue;
        EXPECT_GT(tally.commandsFound, 0);
        EXPECT_TRUE(std::any_of(scan.entries.begin(), scan.entries.end(),
                                [&](const LogEntry& e) { return e.playerNumber == player.playerNumber; }));
        // Commands per minute: 1200 commands in a 1200-second game gives 60, inside the 5 to 300
        // bound.
        const double cpm = tally.commandsFound * 60.0 / lengthSeconds;
        EXPECT_GE(cpm, 5.0);
        EXPECT_LE(cpm, 300.0);
        // Seats taken over by the AI (players leaving near the end) show the takeover line last.
        if (tally.aiTakeoverPosition != 0) {
            // Searches from the end for this player's last entry.
            const auto last = std::find_if(scan.entries.rbegin(), scan.entries.rend(),
                                           [&](const LogEntry& e) { return e.playerNumber == player.playerNumber; });
            ASSERT_NE(last, scan.entries.rend());
            EXPECT_EQ(last->commandClass, CommandClass::AiTakeover);
            EXPECT_EQ(last->position, tally.aiTakeoverPosition);
        }
    }
    // The per-player command counts must add up to the scan's processed total.
    EXPECT_EQ(found, scan.processed);
}

// Runs the check once for each real replay file.
INSTANTIATE_TEST_SUITE_P(Replays, RealCommandLog,
                         testing::ValuesIn(test::kRealReplayFiles));

}  // namespace
}  // namespace tarnwick
