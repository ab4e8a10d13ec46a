// The players' real replays (current game release) read as an independent parser reads them.
#include <gtest/gtest.h>

#include "analysis/Analysis.h"
#include "replay/ReplayFile.h"
#include "tests/support/RealReplays.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

// One player as the analysis should report it: the UTF-16 name, the kind text and the faction
// code.
struct ExpectedPlayer {
    std::u16string name;
    const char* kind;
    const char* faction;
};

// The expected header facts for one replay file. Strings are compared exactly against the analysis
// output.
struct RealReplayCase {
    const char* file;
    const char* length;
    const char* date;
    const char* map;
    bool hasMatchName;
    const char* matchName;
    std::u16string internalName;
    std::u16string recordedBy;
    std::vector<ExpectedPlayer> players;
};

// The header view is a list of text runs, with each label's value in the run right after it. For
// example, runs "\nMap: " and "Semois" give "Semois". A label in the last run, or one that is
// absent, gives "<missing>".
std::string ValueAfter(const WideRuns& runs, const std::u16string& label) {
    for (std::size_t i = 0; i + 1 < runs.size(); ++i)
        if (runs[i].text == label) return Utf8FromUtf16(runs[i + 1].text);
    return "<missing>";
}

TEST(RealReplays, HeaderFactsOfEachReplay) {
    // Names include characters outside Windows-1252 and a surrogate pair, so name matching is done
    // on UTF-16. Dates appear with both slash and dash separators and are compared exactly as the
    // header prints them.
    const RealReplayCase cases[] = {
        {"nsv-1v1-semois.rec", "00:35:53", "29/10/2024 22:01", "Semois", true, "automatch", u"", u"\u2660",
         {{u"\u2660", "local human", "US"}, {u"yoda_s92", "remote human", "PE"}}},
        {"nsv-2v2-duclair.rec", "00:26:00", "10-12-2016 20:32", "Duclair", true, "automatch", u"Pretty GG", u"FkNoobs",
         {{u"ACsHouse", "remote human", "US"},
          {u"bjeepin420", "remote human", "GB"},
          {u"IIRevolutionII", "remote human", "PE"},
          {u"FkNoobs", "local human", "WM"}}},
        {"nsv-2v2-custom-duclair.rec", "00:36:08", "14/04/2025 00:35", "4P_DUCLAIR_BETTER_PATHING_02", true, "2", u"", u"\u03b7\u039f\u039f\u03b2",
         {{u"Brutal Hummel", "remote human", "US"},
          {u"aSIINeMKe", "remote human", "US"},
          {u"\u03b7\u039f\u039f\u03b2", "local human", "WM"},
          {u"\u0392\u03b7c|Diamondback", "remote human", "WM"}}},
        {"nsv-2v2-custom-beaux.rec", "00:34:37", "14/07/2025 23:59", "4P_BEAUX LOWLANDS_V0_2", true, "2v2 beaux beta", u"", u"Red\u2122 \U0001F3C5",
         {{u"\u0392\u03b7c|Diamondback", "remote human", "US"},
          {u"Statement", "remote human", "US"},
          {u"aSIIMaccaronni", "remote human", "WM"},
          {u"Red\u2122 \U0001F3C5", "local human", "WM"}}},
    };
    // This counts the replays found. Files that are absent are skipped, and the test is skipped
    // only when none are present.
    int present = 0;
    for (const RealReplayCase& c : cases) {
        const auto path = test::RealReplayPath(c.file);
        if (path.empty()) continue;
        ++present;
        SCOPED_TRACE(c.file);
        const Result<Replay> loaded = LoadReplayFile(path);
        // ASSERT_TRUE stops the whole test on the first file that fails to load, not just the
        // current iteration.
        ASSERT_TRUE(loaded);
        const Replay& replay = *loaded;
        // The analysis is run with default options ({}) and the built-in game data.
        const AnalysisResult result = RunAnalysis(replay, {}, BuiltInGameData());
        const WideRuns headerText = BuildViews(result).headerText;
        EXPECT_EQ(ValueAfter(headerText, u"\nLength: "), c.length);
        EXPECT_EQ(ValueAfter(headerText, u"\nDate: "), c.date);
        // Every listed file is expected to report version "2.6+".
        EXPECT_EQ(ValueAfter(headerText, u"\nVersion: "), "2.6+");
        EXPECT_EQ(ValueAfter(headerText, u"\nMap: "), c.map);
        EXPECT_EQ(result.match.hasMatchName, c.hasMatchName);
        EXPECT_EQ(result.match.matchName, c.matchName);
        EXPECT_EQ(result.match.internalName, c.internalName);
        EXPECT_EQ(result.match.recordedBy, c.recordedBy);
        // The player count is asserted before the loop so the indexing below stays in range.
        ASSERT_EQ(result.players.size(), c.players.size());
        for (std::size_t i = 0; i < c.players.size(); ++i) {
            EXPECT_EQ(result.players[i].name, c.players[i].name);
            EXPECT_EQ(result.players[i].kindText, c.players[i].kind);
            EXPECT_EQ(result.players[i].faction, c.players[i].faction);
        }
    }
    if (present == 0) GTEST_SKIP() << "no real replays present";
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// The whole run on each real replay gives a plausible match: times in order, last commands near
// the end, believable commands per minute, and minutes counted up to the end of the game.
TEST(RealReplays, AnalysisIsPlausible) {
    // This uses the full list of real replay files rather than the header cases above, with the
    // same skip-when-absent rule.
    int present = 0;
    for (const char* file : test::kRealReplayFiles) {
        const auto path = test::RealReplayPath(file);
        if (path.empty()) continue;
        ++present;
        SCOPED_TRACE(file);
        const Result<Replay> loaded = LoadReplayFile(path);
        ASSERT_TRUE(loaded);
        const Replay& replay = *loaded;
        const AnalysisResult result = RunAnalysis(replay, {}, BuiltInGameData());
        const int length = result.match.lengthSeconds;

        // Both the log and the chat times must never go down. `previous` restarts at 0 for each
        // list.
        int previous = 0;
        for (const LogEntry& entry : result.logEntries) {
            EXPECT_GE(entry.seconds, previous);
            previous = entry.seconds;
        }
        previous = 0;
        for (const ChatRecord& record : result.chat) {
            EXPECT_GE(record.seconds, previous);
            previous = record.seconds;
        }
        // The last command must fall within a minute of the recorded length.
        EXPECT_NEAR(result.matchLastCommandSeconds, length, 60);

        // This tracks the latest minute with any command from any player. It stays -1 if no minute
        // has a count.
        int lastCountedMinute = -1;
        for (const PlayerRecord& player : result.players) {
            // The assertion guards the division below against a zero time.
            ASSERT_GT(player.lastCommandSeconds, 0) << Utf8FromUtf16(player.name);
            // For example, 600 commands with the last one at 1200 seconds gives 600 / 20 = 30 per
            // minute.
            const double cpm = player.tally.commandsFound / (player.lastCommandSeconds / 60.0);
            EXPECT_GE(cpm, 5.0) << Utf8FromUtf16(player.name);
            EXPECT_LE(cpm, 300.0) << Utf8FromUtf16(player.name);
            // Player bytes must lie in 232 to 235, the same range the slot-check cases use.
            EXPECT_GE(player.playerByte, 232);
            EXPECT_LT(player.playerByte, 236);
            for (int minute = 0; minute < static_cast<int>(kMinutesCounted); ++minute)
                if (player.tally.commandsPerMinute[static_cast<std::size_t>(minute)] > 0)
                    lastCountedMinute = std::max(lastCountedMinute, minute);
        }
        // With integer division, a length of 2153 seconds gives 35. Some command must then be
        // counted in minute 34 or later.
        EXPECT_GE(lastCountedMinute, length / 60 - 1);
        EXPECT_FALSE(result.chat.empty());  // every one of them has chat
    }
    if (present == 0) GTEST_SKIP() << "no real replays present";
}

}  // namespace
}  // namespace tarnwick
