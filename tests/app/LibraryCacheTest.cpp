// The library's row cache: a second scan of a folder takes unchanged files' rows from the cache, a
// damaged cache is rebuilt, and the program's cache lies under the local application data folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>

#include "app/LibraryScan.h"
#include "app/MainWindow.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

// Every test of this program sees a local application data folder of its own, so no test reads or
// writes the cache of the user running them.
class OwnLocalAppData : public testing::Environment {
public:
    // Google Test calls SetUp once, before the first test runs, so everything later in this
    // process that reads LOCALAPPDATA, LibraryCacheFile among it, resolves under folder_.
    void SetUp() override { SetEnvironmentVariableW(L"LOCALAPPDATA", folder_.Path().c_str()); }

private:
    // Lives as long as the environment object, which Google Test owns after registration, so the
    // folder outlasts every test.
    test::TempFolder folder_;
};
// Registration at namespace scope runs during static initialisation, before the tests start; the
// constant only exists to make that call.
[[maybe_unused]] testing::Environment* const kOwnLocalAppData = testing::AddGlobalTestEnvironment(new OwnLocalAppData);

// The internal name "Game of " plus the ally's name is what a row's replayName shows, so a test
// can tell a row parsed from these bytes from one read out of a changed file.
std::string Match(const std::u16string& ally) {
    return test::ReplayBuilder().InternalName(u"Game of " + ally).AddPlayer({.name = ally, .faction = 6}).Build();
}

// Two jobs on one folder with a cache owned by the program; polls at most 1000 times 10 ms, about
// ten seconds, then sorts by file so rows[0] is a.rec and rows[1] is b.rec whatever order the jobs
// finished in.
std::vector<collection::ReplayRow> Scan(const std::filesystem::path& folder, const std::filesystem::path& cache) {
    LibraryScan scan({.paths = {folder}, .jobs = 2, .cacheFile = cache, .cacheOwner = collection::CacheFileOwner::Program},
                     BuiltInGameData(), nullptr, 0);
    for (int i = 0; i < 1000 && !scan.Finished(); ++i) Sleep(10);
    // EXPECT rather than ASSERT, so the rows gathered so far are still taken and returned on a
    // timeout.
    EXPECT_TRUE(scan.Finished());
    std::vector<collection::ReplayRow> rows = scan.TakeRows();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return rows;
}

// Other bytes of the same length and time: only a read of the file can tell.
void ReplaceKeepingSizeAndTime(const std::filesystem::path& file, char fill) {
    const auto time = std::filesystem::last_write_time(file);
    const auto size = std::filesystem::file_size(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(size, fill);
    // Writing the file moved its write time, so the old time is set back; size and time now match
    // what the cache holds.
    std::filesystem::last_write_time(file, time);
}

TEST(LibraryCacheTest, ASecondScanTakesUnchangedFilesFromTheCache) {
    test::TempFolder replays, cacheFolder;
    const std::filesystem::path cache = cacheFolder.Path() / "Tarnwick" / "library-cache.txt";
    const std::filesystem::path same = replays.Write("a.rec", Match(u"Able"));
    const std::filesystem::path grown = replays.Write("b.rec", Match(u"Baker"));
    ASSERT_EQ(Scan(replays.Path(), cache).size(), 2u);
    ASSERT_TRUE(std::filesystem::exists(cache));

    // a.rec is now all 'x' but keeps its size and time, so a Game of Able row for it can only come
    // from the cache.
    ReplaceKeepingSizeAndTime(same, 'x');
    replays.Write("b.rec", "not a replay any more");
    const std::vector<collection::ReplayRow> rows = Scan(replays.Path(), cache);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].replayName, u"Game of Able") << "from the cache";
    EXPECT_EQ(rows[1].problem, ProblemKind::NotAReplay) << "changed size: read again";

    // After b.rec is removed, the third scan must both drop its row and rewrite the cache without
    // it.
    std::filesystem::remove(grown);
    ASSERT_EQ(Scan(replays.Path(), cache).size(), 1u);
    const std::string text = test::ReadFileBytes(cache);
    EXPECT_EQ(text.find("b.rec"), std::string::npos) << "a file that is gone leaves the cache";
    EXPECT_NE(text.find("a.rec"), std::string::npos);
}

TEST(LibraryCacheTest, ADamagedCacheIsRebuilt) {
    test::TempFolder replays, cacheFolder;
    replays.Write("a.rec", Match(u"Able"));
    // The explicit length keeps the embedded zero byte and everything after it, which a plain
    // C-string constructor would cut off.
    const std::filesystem::path cache = cacheFolder.Write("library-cache.txt", std::string("\xff\0junk\t\t\\zz\n", 12));
    const std::vector<collection::ReplayRow> rows = Scan(replays.Path(), cache);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].replayName, u"Game of Able");
    // rfind with position 0 only matches at the start, so this checks that the cache file now
    // begins with its header, that is, it was rewritten.
    EXPECT_EQ(test::ReadFileBytes(cache).rfind("Tarnwick row cache", 0), 0u);
    // Same trick as above: only a row from the rebuilt cache can still name Game of Able.
    ReplaceKeepingSizeAndTime(replays.Path() / "a.rec", 'x');
    EXPECT_EQ(Scan(replays.Path(), cache)[0].replayName, u"Game of Able") << "the rebuilt cache is used";
}

TEST(LibraryCacheTest, TheWindowKeepsItsCacheInTheLocalApplicationDataFolder) {
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
    ASSERT_TRUE(window.Create());
    test::TempFolder replays;
    replays.Write("a.rec", Match(u"Able"));
    // Sent, not posted: the library exists once SendMessage returns.
    SendMessageW(window.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
    ASSERT_NE(window.Library(), nullptr);
    window.Library()->ShowFolder(replays.Path());
    // Messages are pumped between waits so the window can handle them while the scan runs, again
    // at most about ten seconds.
    for (int i = 0; i < 1000 && window.Library()->Scanning(); ++i) {
        test::PumpPendingMessages();
        Sleep(10);
    }
    ASSERT_FALSE(window.Library()->Scanning());
    // Because of the environment above, this path lies under the temporary folder, in a folder
    // named Tarnwick.
    EXPECT_EQ(LibraryCacheFile().parent_path().filename(), L"Tarnwick");
    EXPECT_NE(test::ReadFileBytes(LibraryCacheFile()).find("a.rec"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::app
