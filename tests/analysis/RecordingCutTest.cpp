// Cut files: a tick stream broken off inside a record or ending far before the stated length, on
// small streams built byte by byte and on the players' real replays cut short.
#include <gtest/gtest.h>

#include "analysis/Analysis.h"
#include "reports/Statistics.h"
#include "replay/ReplayFile.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

RecordingCut CutOf(const std::string& bytes) {
    return RunAnalysis(Replay{bytes}, {}, BuiltInGameData()).cut;
}

// A 10-minute match whose tick records reach `lastTickSeconds`.
std::string TenMinutes(int lastTickSeconds) {
    std::string stream;
    for (const int seconds : {1, lastTickSeconds / 2, lastTickSeconds})
        stream += test::TickRecord(static_cast<std::uint32_t>(seconds * 8), std::string(12, '\x01'));
    return test::ReplayBuilder()
        .AddPlayer({.name = u"Able"})
        .AddPlayer({.name = u"Otto", .faction = 4})
        .LengthTicks(8 * 600)
        .SecondChunkFile()
        .Body(stream)
        .Build();
}

TEST(RecordingCut, SyntheticStreams) {
    struct Case { const char* name; std::string bytes; CutReason reason; int lastSeconds; } cases[] = {
        {"whole", TenMinutes(599), CutReason::None, 599},
        {"ends within the minute the header rounds", TenMinutes(545), CutReason::None, 545},
        {"ends at half time on a record's end", TenMinutes(300), CutReason::EndsEarly, 300},
        {"breaks off inside the last record", TenMinutes(599).substr(0, TenMinutes(599).size() - 5),
         CutReason::EndsMidRecord, 299},
        {"no recording at all under a stated length",
         test::ReplayBuilder().AddPlayer({.name = u"Able"}).LengthTicks(8 * 600).Build(), CutReason::EndsEarly, 0},
    };
    for (const auto& c : cases) {
        const RecordingCut cut = CutOf(c.bytes);
        EXPECT_EQ(cut.reason, c.reason) << c.name;
        EXPECT_EQ(cut.lastSeconds, c.lastSeconds) << c.name;
        EXPECT_EQ(cut.lengthSeconds, 600) << c.name;
        EXPECT_EQ(DescribeRecordingCut(cut).empty(), !cut.IsCut()) << c.name;
    }
    EXPECT_EQ(DescribeRecordingCut(CutOf(TenMinutes(300))), "the file ends at 05:00 of the match's 10:00: it was cut short");
    EXPECT_FALSE(CutOf(test::ReplayBuilder().AddPlayer({.name = u"Able"}).LengthTicks(8 * 60).Build()).IsCut())
        << "no recording, but a length within the header's rounding";
}

TEST(RecordingCut, RealReplayCutShort) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, test::kRealReplayFiles[0]);
    const Result<Replay> whole = LoadReplayFile(path);
    ASSERT_TRUE(whole);
    const std::string& bytes = whole->bytes;
    EXPECT_FALSE(CutOf(bytes).IsCut());
    for (const int percent : {10, 50, 90, 99}) {
        const RecordingCut cut = CutOf(bytes.substr(0, bytes.size() * static_cast<std::size_t>(percent) / 100));
        EXPECT_TRUE(cut.IsCut()) << percent << "%";
        EXPECT_LT(cut.lastSeconds, cut.lengthSeconds) << percent << "%";
        EXPECT_NEAR(cut.lastSeconds, cut.lengthSeconds * percent / 100, cut.lengthSeconds / 10) << percent << "%";
    }
}

// A cut at any byte: the commands of the record it broke off are not read, so every player's last
// command lies at or after every command of theirs in the log, and no CPM runs into the ceiling
// (a command half there used to be timed at 00:00:01, giving 480 CPM at about one cut in four).
TEST(RecordingCut, CutAnywhereCountsOnlyWholeCommands) {
    for (const char* file : test::kRealReplayFiles) {
        TARNWICK_REQUIRE_REAL_REPLAY(path, file);
        const Result<Replay> whole = LoadReplayFile(path);
        ASSERT_TRUE(whole);
        const std::string& bytes = whole->bytes;
        for (int piece = 1; piece < 40; ++piece) {
            const std::size_t size = bytes.size() * static_cast<std::size_t>(piece) / 40 + static_cast<std::size_t>(piece) * 7;
            const AnalysisResult result = RunAnalysis(Replay{bytes.substr(0, size)}, {}, BuiltInGameData());
            for (const PlayerRecord& player : result.players) {
                SCOPED_TRACE(testing::Message() << file << " cut at " << size << ", player " << player.playerNumber);
                for (const LogEntry& entry : result.logEntries)
                    if (entry.playerNumber == player.playerNumber) ASSERT_LE(entry.seconds, player.lastCommandSeconds);
                EXPECT_LT(CommandsPerMinute(player.totalCommands, player.lastCommandSeconds), 300.0f);
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
