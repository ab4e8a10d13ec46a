// The walk and the scan over many replays: each folder once (a link loop ends), the cache's rows
// first and equal to a fresh read, the rows in file order with their keys, and a stop honoured.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "collection/MatchGroups.h"
#include "collection/ReplayFiles.h"
#include "collection/RowCodec.h"
#include "collection/ScanRows.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::collection {
namespace {

namespace fs = std::filesystem;

// Exercises finding replay files and scanning them into rows. FindReplayFiles runs over a tree
// holding .rec files in mixed case, a text file and two folder links, one looping back to the top.
// ScanRows and ReadRows run with and without a cache file on a fixture of eight files: six
// replays, a copy of the first and one that is no replay. UniqueMatches is given pairs of copies
// of one match to show which it keeps, and Names turns found paths into forward-slash paths
// relative to the root, so the lists compare the same on every platform.
std::vector<std::string> Names(const std::vector<fs::path>& files, const fs::path& root) {
    std::vector<std::string> names;
    for (const fs::path& file : files) names.push_back(file.lexically_relative(root).generic_string());
    return names;
}

TEST(ReplayFiles, EachFolderOnceSoALinkLoopEnds) {
    test::TempFolder folder;
    folder.Write("a.rec", "x");
    fs::create_directories(folder.Path() / "sub" / "deeper");
    folder.Write("sub/b.REC", "x");
    folder.Write("sub/deeper/c.rec", "x");
    folder.Write("sub/notes.txt", "x");
    // This link leads back to the root from two folders down; the walk must notice the folder it
    // has already seen rather than descend again.
    fs::create_directory_symlink(folder.Path(), folder.Path() / "sub" / "deeper" / "back-to-top");
    // A second way into sub, whose files are not listed a second time.
    fs::create_directory_symlink(folder.Path() / "sub", folder.Path() / "sub-again");
    const fs::path named = folder.Path() / "sub" / "b.REC";

    // Without recursion only the top folder's replays are found; notes.txt is never listed.
    EXPECT_EQ(Names(FindReplayFiles({folder.Path()}, false), folder.Path()), (std::vector<std::string>{"a.rec"}));
    // b.REC is reached both through the tree and by name, and is listed once; its upper-case
    // extension still counts.
    const std::vector<std::string> all = Names(FindReplayFiles({folder.Path(), named}, true), folder.Path());
    EXPECT_EQ(all, (std::vector<std::string>{"a.rec", "sub/b.REC", "sub/deeper/c.rec"}))
        << "each folder once, whichever link reaches it first; a named file not twice";

    StopFlag stop{true};
    EXPECT_TRUE(FindReplayFiles({folder.Path()}, true, &stop).empty()) << "a stop before the walk finds nothing";
}

class ScanRowsTest : public testing::Test {
protected:
    void SetUp() override {
        // Six replays that differ only by player name, so each holds its own match.
        for (int i = 0; i < 6; ++i)
            folder.Write("m" + std::to_string(i) + ".rec",
                         test::ReplayBuilder().AddPlayer({.name = u"P" + std::u16string(1, u'0' + i), .faction = 6}).Build());
        // The same player and faction as m0.rec, so the two are copies of one match.
        folder.Write("copy.rec", test::ReplayBuilder().AddPlayer({.name = u"P0", .faction = 6}).Build());
        folder.Write("junk.rec", "not a replay");
    }
    ScanRequest Request(unsigned jobs, bool cached) const {
        // The cache lives in its own folder outside the scanned one; without a cache, cacheFile is
        // left empty.
        return {.paths = {folder.Path()}, .jobs = jobs, .cacheFile = cached ? cacheFolder.Path() / "rows.txt" : fs::path()};
    }

    test::TempFolder folder, cacheFolder;
    GameData gameData = BuiltInGameData();
};

TEST_F(ScanRowsTest, RowsInFileOrderWithKeysFromTheCacheAsFromTheFiles) {
    // Rows come in file-name order: copy.rec, junk.rec, then m0.rec to m5.rec, which fixes the
    // indices checked below.
    const ReadRowsResult fresh = ReadRows(Request(2, false), gameData);
    ASSERT_EQ(fresh.rows.size(), 8u);
    EXPECT_EQ(fresh.rows[0].file.filename(), "copy.rec");
    EXPECT_EQ(fresh.rows[1].problem, ProblemKind::NotAReplay);
    EXPECT_EQ(fresh.rows[0].matchKey, fresh.rows[2].matchKey) << "copy.rec and m0.rec hold one match";
    // copies counts the files of a match: 2 for copy.rec and m0.rec, 1 for m1.rec.
    EXPECT_EQ(fresh.rows[0].copies, 2);
    EXPECT_EQ(fresh.rows[3].copies, 1);

    EXPECT_EQ(ReadRows(Request(1, true), gameData).rows.size(), 8u);  // fills the cache
    std::vector<std::size_t> batches;
    std::size_t found = 0;
    // The first callback receives the number of files found, the second each batch of rows as it
    // is ready.
    const ScanSink sink{[&](std::size_t files) { found = files; },
                        [&](std::vector<ScannedRow> batch) { batches.push_back(batch.size()); }};
    const ScanOutcome outcome = ScanRows(Request(2, true), gameData, sink);
    EXPECT_EQ(found, 8u);
    EXPECT_EQ(batches, std::vector<std::size_t>{8}) << "every row from the cache, in one batch";
    EXPECT_FALSE(outcome.cacheNotWritten.has_value());
    // A further cached read must give, index by index, the same fields and match keys as the fresh
    // read.
    const ReadRowsResult cached = ReadRows(Request(2, true), gameData);
    ASSERT_EQ(cached.rows.size(), fresh.rows.size());
    for (std::size_t i = 0; i < cached.rows.size(); ++i) {
        EXPECT_EQ(RowCacheFields(cached.rows[i]), RowCacheFields(fresh.rows[i])) << i;
        EXPECT_EQ(cached.rows[i].matchKey, fresh.rows[i].matchKey) << i;
    }
}

TEST_F(ScanRowsTest, AStopEndsTheScanAndKeepsWhatWasRead) {
    // More rows than one batch holds, so that rows arrive before the scan is done.
    for (int i = 0; i < 200; ++i) folder.Write("more" + std::to_string(i) + ".rec", test::OneRetreatReplay());
    StopFlag stop{false};
    std::size_t given = 0;
    const ScanSink sink{{}, [&](std::vector<ScannedRow> batch) {
                            given += batch.size();
                            stop = true;  // as a window closing while the first rows arrive
                        }};
    ScanRequest request = Request(1, true);
    const ScanOutcome outcome = ScanRows(request, gameData, sink, &stop);
    EXPECT_TRUE(outcome.stopped);
    // Fewer than all 208 files reach the sink, and rowsGiven reports exactly what did.
    EXPECT_LT(given, 208u);
    EXPECT_EQ(outcome.rowsGiven, given);
    EXPECT_TRUE(fs::exists(request.cacheFile)) << "a stopped scan still keeps its rows for the next";
}

TEST(MatchGroups, TheBestCopyIsWholeThenLongestThenLargest) {
    // Copies share date, map, length and players, so AssignMatchKeys gives them one key; they
    // differ only in cut, last second and file bytes.
    const auto copy = [](const char* name, bool cut, int lastSeconds, std::uintmax_t bytes) {
        ReplayRow row{.file = name, .fileBytes = bytes, .date = "1/2/2025 10:00", .map = "Semois", .lengthSeconds = 1500};
        row.players = {{.name = u"Able"}, {.name = u"Otto"}};
        row.cut = {cut ? CutReason::EndsEarly : CutReason::None, lastSeconds, 1500};
        return row;
    };
    // In each pair the loser wins on a later rule: the cut copy and the short copy are each the
    // larger file, so the order of the checks decides.
    struct Case { const char* name; std::vector<ReplayRow> rows; const char* kept; } cases[] = {
        {"a cut copy with a zero tail is never the best", {copy("whole", false, 1490, 1000), copy("cut", true, 700, 9000)}, "whole"},
        {"then the longer recording", {copy("short", false, 1450, 2000), copy("long", false, 1495, 1000)}, "long"},
        {"then the larger file", {copy("small", false, 1495, 1000), copy("large", false, 1495, 1001)}, "large"},
    };
    for (auto& c : cases) {
        AssignMatchKeys(c.rows);
        // Equal keys are asserted first, so UniqueMatches sees a single group.
        ASSERT_EQ(c.rows[0].matchKey, c.rows[1].matchKey) << c.name;
        const std::vector<ReplayRow> unique = UniqueMatches(c.rows);
        ASSERT_EQ(unique.size(), 1u) << c.name;
        EXPECT_EQ(unique[0].file, c.kept) << c.name;
    }
}

}  // namespace
}  // namespace tarnwick::collection
