// summary --cache: rows of unchanged files come back from the cache exactly as read, changed files
// are read again, and hostile cache fields are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/SummaryCache.h"
#include "cli/SummaryCommand.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

std::string Summary(const std::filesystem::path& folder, SummaryFormat format, const std::filesystem::path& cache) {
    std::ostringstream out, err;
    RunSummaryCommand({.paths = {folder}, .format = format, .cacheFile = cache}, {}, out, err);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

// Other bytes of the same length and time: only a read of the file can tell.
void ReplaceKeepingSizeAndTime(const std::filesystem::path& file) {
    const auto time = std::filesystem::last_write_time(file);
    const auto size = std::filesystem::file_size(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
    std::filesystem::last_write_time(file, time);
}

TEST(SummaryCache, UnchangedFilesComeFromTheCacheWithEveryColumn) {
    test::TempFolder folder, cacheFolder;
    const std::filesystem::path cache = cacheFolder.Path() / "rows.txt";
    folder.Write("a.rec", test::OneRetreatReplay());
    folder.Write("b.rec", test::ReplayBuilder().AddPlayer({.name = u"\u0141\u00f3d\u017a, \"Q\"", .faction = 19}).Build());
    folder.Write("notes.rec", "not a replay");
    for (const char* file : test::kRealReplayFiles)
        if (const auto real = test::RealReplayPath(file); !real.empty()) std::filesystem::copy_file(real, folder.Path() / file);

    const std::string json = Summary(folder.Path(), SummaryFormat::Json, {});
    const std::string csv = Summary(folder.Path(), SummaryFormat::Csv, {});
    EXPECT_EQ(Summary(folder.Path(), SummaryFormat::Json, cache), json) << "first run fills the cache";
    ASSERT_TRUE(std::filesystem::exists(cache));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) ReplaceKeepingSizeAndTime(entry.path());
    EXPECT_EQ(Summary(folder.Path(), SummaryFormat::Json, cache), json) << "every row from the cache";
    EXPECT_EQ(Summary(folder.Path(), SummaryFormat::Csv, cache), csv);

    folder.Write("b.rec", test::ReplayBuilder().AddPlayer({.name = u"Zora", .faction = 19}).Build());
    EXPECT_NE(Summary(folder.Path(), SummaryFormat::Json, cache).find("Zora"), std::string::npos)
        << "a file of another size is read again";
}

TEST(SummaryCache, StandardOutputIsNoCache) {
    test::TempFolder folder;
    folder.Write("a.rec", test::OneRetreatReplay());
    std::ostringstream out, err;
    EXPECT_EQ(RunSummaryCommand({.paths = {folder.Path()}, .cacheFile = "-"}, {}, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("--cache takes a file name"), std::string::npos);
}

TEST(SummaryCache, HostileFieldsAreRefused) {
    test::TempFolder folder;
    const std::filesystem::path replay = folder.Write("a.rec", test::OneRetreatReplay());
    CommonOptions options;
    options.gameData = LoadCliGameData(options);
    const RowFields good = SummaryCacheFields(SummariseReplay(replay, options));
    ASSERT_TRUE(SummaryFromCacheFields(replay, good).has_value());
    ASSERT_GE(good.size(), 21u + 8u);
    struct Case {
        const char* what;
        std::size_t field;
        std::string value;
    };
    const Case cases[] = {
        {"problem out of range", 0, "42"},
        {"bytes negative", 1, "-1"},
        {"line break in the date", 2, "1\n2"},
        {"flag not 0 or 1", 4, "2"},
        {"map not UTF-8", 5, "\xff\xfe"},
        {"length with junk", 9, "10s"},
        {"operation out of range", 11, "4"},
        {"winner out of range", 13, "7"},
        {"cut reason out of range", 16, "3"},
        {"escape character in a name", 22, "A\x1b[31m"},
        {"side out of range", 24, "9"},
        {"left at not a number", 28, "soon"},
    };
    for (const Case& c : cases) {
        RowFields fields = good;
        fields[c.field] = c.value;
        EXPECT_FALSE(SummaryFromCacheFields(replay, fields).has_value()) << c.what;
    }
    RowFields cut = good;
    cut.pop_back();
    EXPECT_FALSE(SummaryFromCacheFields(replay, cut).has_value()) << "a player cut short";
}

}  // namespace
}  // namespace tarnwick::cli
