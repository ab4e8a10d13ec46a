// The analysis run: what it writes into the player records from what readers and reports return.
#include <gtest/gtest.h>

#include "analysis/Analysis.h"
#include "reports/ReportExport.h"
#include "replay/ReplayFile.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/GeneratedReplay.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

// Able's retreats with the given sequence numbers; Otto gives no command.
Replay RetreatsWithSequences(std::initializer_list<std::uint16_t> sequences) {
    // Each sequence number becomes one 16-byte record from player byte 232, which is Able's; no
    // record names Otto.
    std::string body(16, '\x11');
    for (const std::uint16_t sequence : sequences)
        body += test::RawCommandBytes({.playerByte = 232, .length = 16, .type = 63, .sequence = sequence});
    return Replay{test::ReplayBuilder()
                      .AddPlayer({.name = u"Able", .kind = 2, .faction = 6})
                      .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
                      .Body(body)
                      .Build()};
}

TEST(Analysis, TotalIsTheLastSequenceNumberRaisedToTheCommandsFound) {
    struct Case {
        const char* name;
        std::initializer_list<std::uint16_t> sequences;
        int commandsFound;
        int totalCommands;
    } cases[] = {
        {"sequence runs ahead of what was found", {0, 5, 9}, 3, 10},
        {"sequence restarted: the commands found count", {0, 0, 0}, 3, 3},
        {"no command", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisResult result = RunAnalysis(RetreatsWithSequences(c.sequences), {}, BuiltInGameData());
        ASSERT_EQ(result.players.size(), 2u);
        const PlayerRecord& able = result.players[0];
        EXPECT_EQ(able.tally.commandsFound, c.commandsFound);
        EXPECT_EQ(able.totalCommands, c.totalCommands);
        // No doctrine choice appears in the body, so the doctrine reads "None".
        EXPECT_EQ(able.doctrine, "None") << "no doctrine choice";
        EXPECT_EQ(result.players[1].totalCommands, 0);
        EXPECT_EQ(able.colourSlot, 0);
        EXPECT_EQ(result.players[1].colourSlot, 1) << "axis colours follow the one allied player";
    }
}

// An edge that shows no map asks for no marks; everything else the run finds stays the same.
void ExpectSameRunWithoutMarks(const Replay& replay) {
    const AnalysisResult full = RunAnalysis(replay, {}, BuiltInGameData());
    // Only mapMarks differs between the two runs, so any other difference comes from leaving the
    // marks out.
    const AnalysisResult lean = RunAnalysis(replay, {.mapMarks = false}, BuiltInGameData());
    // The full run must have marks, or the lean run's empty list would prove nothing.
    EXPECT_FALSE(full.marks.empty());
    EXPECT_TRUE(lean.marks.empty());
    ASSERT_EQ(lean.logEntries.size(), full.logEntries.size());
    for (std::size_t i = 0; i < full.logEntries.size(); ++i) {
        EXPECT_EQ(lean.logEntries[i].text, full.logEntries[i].text);
        EXPECT_EQ(lean.logEntries[i].position, full.logEntries[i].position);
    }
    ASSERT_EQ(lean.players.size(), full.players.size());
    for (std::size_t i = 0; i < full.players.size(); ++i) {
        EXPECT_EQ(lean.players[i].tally.counters, full.players[i].tally.counters);
        EXPECT_EQ(lean.players[i].tally.commandsPerMinute, full.players[i].tally.commandsPerMinute);
        EXPECT_EQ(lean.players[i].totalCommands, full.players[i].totalCommands);
    }
    EXPECT_EQ(lean.commandCount, full.commandCount);
}

// The batch report's run stops at the Command Log; its lines are a whole run's, byte for byte.
void ExpectSameCommandLogAlone(const Replay& replay) {
    // Both runs leave out the marks, so commandLogOnly is the only difference between them.
    const AnalysisResult full = RunAnalysis(replay, {.mapMarks = false}, BuiltInGameData());
    const AnalysisResult alone = RunAnalysis(replay, {.mapMarks = false, .commandLogOnly = true}, BuiltInGameData());
    EXPECT_EQ(BuildReportText(alone.logEntries), BuildReportText(full.logEntries));
    // A non-empty log keeps the byte comparison from passing on two empty reports.
    EXPECT_FALSE(full.logEntries.empty());
}

// `check` on a generated replay and on each real one that is present.
template <typename Check>
void OnGeneratedAndRealReplays(Check check) {
    {
        SCOPED_TRACE("generated");
        check(Replay{test::GeneratedReplayBytes(200'000)});
    }
    for (const char* file : test::kRealReplayFiles) {
        SCOPED_TRACE(file);
        const std::filesystem::path path = test::RealReplayPath(file);
        // A real replay that is not present is skipped, so the test still runs where none exist.
        if (path.empty()) continue;
        const Result<Replay> replay = LoadReplayFile(path);
        // A failed load makes the assertion return from this helper, so files after it go
        // unchecked.
        ASSERT_TRUE(replay);
        check(*replay);
    }
}

TEST(Analysis, TheCommandLogAloneHasTheWholeRunsLines) { OnGeneratedAndRealReplays(ExpectSameCommandLogAlone); }

TEST(Analysis, LeavingOutTheMarksChangesNothingElse) { OnGeneratedAndRealReplays(ExpectSameRunWithoutMarks); }

}  // namespace
}  // namespace tarnwick
