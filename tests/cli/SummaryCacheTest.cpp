// summary --cache: rows of unchanged files come back from the cache exactly as read, changed files
// are read again, and hostile cache fields are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/ExitCodes.h"
#include "cli/SummaryCommand.h"
#include "tests/support/PythonJson.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

// The exit code is dropped. Any text on `err` fails the test, so every run here must complete
// without complaint.
std::string Summary(const std::filesystem::path& folder, SummaryFormat format, const std::filesystem::path& cache) {
    std::ostringstream out, err;
    RunSummaryCommand({.paths = {folder}, .format = format, .cacheFile = cache}, {}, out, err);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

// Other bytes of the same length and time: only a read of the file can tell.
void ReplaceKeepingSizeAndTime(const std::filesystem::path& file) {
    // Size and time are read first so the rewrite can keep the same length and have its time put
    // back.
    const auto time = std::filesystem::last_write_time(file);
    const auto size = std::filesystem::file_size(file);
    // The temporary stream closes at the end of this statement, before the time is restored.
    // Restoring it first would let the write's own close move the time again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
    std::filesystem::last_write_time(file, time);
}

TEST(SummaryCache, UnchangedFilesComeFromTheCacheWithEveryColumn) {
    test::TempFolder folder, cacheFolder;
    const std::filesystem::path cache = cacheFolder.Path() / "rows.txt";
    folder.Write("a.rec", test::OneRetreatReplay());
    folder.Write("b.rec", test::ReplayBuilder().AddPlayer({.name = u"\u0141\u00f3d\u017a, \"Q\"", .faction = 19}).Build());
    // A file that is not a replay also gets a cached row, so its reason must come back from the
    // cache too.
    folder.Write("notes.rec", "not a replay");
    for (const char* file : test::kRealReplayFiles)
        if (const auto real = test::RealReplayPath(file); !real.empty()) std::filesystem::copy_file(real, folder.Path() / file);

    // The uncached runs are the reference the cached runs must equal byte for byte.
    const std::string json = Summary(folder.Path(), SummaryFormat::Json, {});
    const std::string csv = Summary(folder.Path(), SummaryFormat::Csv, {});
    EXPECT_EQ(Summary(folder.Path(), SummaryFormat::Json, cache), json) << "first run fills the cache";
    ASSERT_TRUE(std::filesystem::exists(cache));
    // Every file now holds only 'x' bytes. Any row read again would turn into a not-a-replay row
    // and break the equality below.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) ReplaceKeepingSizeAndTime(entry.path());
    EXPECT_EQ(Summary(folder.Path(), SummaryFormat::Json, cache), json) << "every row from the cache";
    // The cache was filled by a JSON run yet serves the CSV run, so the rows it holds do not
    // depend on the output format.
    EXPECT_EQ(Summary(folder.Path(), SummaryFormat::Csv, cache), csv);

    folder.Write("b.rec", test::ReplayBuilder().AddPlayer({.name = u"Zora", .faction = 19}).Build());
    EXPECT_NE(Summary(folder.Path(), SummaryFormat::Json, cache).find("Zora"), std::string::npos)
        << "a file of another size is read again";
}

TEST(SummaryCache, StandardOutputIsNoCache) {
    test::TempFolder folder;
    folder.Write("a.rec", test::OneRetreatReplay());
    std::ostringstream out, err;
    // "-" as the cache name is refused with exit code 1 before any row is written.
    EXPECT_EQ(RunSummaryCommand({.paths = {folder.Path()}, .cacheFile = "-"}, {}, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("--cache takes a file name"), std::string::npos);
}

TEST(SummaryCache, RefusesToReplaceWhatIsNoCache) {
    test::TempFolder folder;
    const std::string replayBytes = test::OneRetreatReplay();
    const std::filesystem::path replay = folder.Write("a.rec", replayBytes);
    const std::filesystem::path notes = folder.Write("notes.txt", "league notes\n");
    // A replay and a plain text file both count as something that is not a cache. Each is refused
    // with kExitUsage and nothing on `out`, and both files keep their bytes.
    for (const std::filesystem::path& cache : {replay, notes}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunSummaryCommand({.paths = {folder.Path()}, .cacheFile = cache}, {}, out, err), kExitUsage);
        EXPECT_NE(err.str().find("not replaced"), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << "refused before any work";
    }
    EXPECT_EQ(test::ReadFileBytes(replay), replayBytes);
    EXPECT_EQ(test::ReadFileBytes(notes), "league notes\n");
}

TEST(SummaryCache, ADamagedRowKeepsTheCsvValid) {
    if (!test::HavePython()) GTEST_SKIP() << "python3 reads the CSV back";
    test::TempFolder folder, cacheFolder;
    const std::filesystem::path cache = cacheFolder.Path() / "rows.txt";
    folder.Write("a.rec", test::OneRetreatReplay());
    Summary(folder.Path(), SummaryFormat::Csv, cache);
    // A field that still decodes but holds what CSV must quote: a comma and a quote.
    std::string text = test::ReadFileBytes(cache);
    // The first "None" in the cache text is replaced by eight bytes holding a comma and a quote.
    // The row still decodes, so the value reaches the CSV writer.
    const std::size_t at = text.find("None");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 4, "No,ne \"x");
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << text;
    const std::string csv = Summary(folder.Path(), SummaryFormat::Csv, cache);
    test::TempFolder scratch;
    std::map<std::string, std::string> values;
    std::string error;
    EXPECT_TRUE(test::ParseCsvWithPython(scratch, csv, values, error)) << error << "\n" << csv;
    // The Python reader shows each value as a quoted string with the inner quote escaped. The
    // damaged field comes back whole, so the writer quoted it.
    EXPECT_EQ(values["[0].player1Doctrine"], "\"No,ne \\\"x\"") << csv;
}

}  // namespace
}  // namespace tarnwick::cli
