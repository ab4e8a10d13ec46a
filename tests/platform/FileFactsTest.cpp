// The facts that tell whether a file is still the one that was read: which file, its size and
// time, but not who may read it.
#include "platform/FileFacts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "tests/support/TempFolder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

struct FactsCase {
    const char* name;
    std::function<void(const fs::path& file)> change;
    bool sameState;
};

TEST(FileFacts, TellAChangedFileButNotItsAccess) {
    const FactsCase cases[] = {
        {"untouched", [](const fs::path&) {}, true},
        {"grown", [](const fs::path& file) { std::ofstream(file, std::ios::app) << " more"; }, false},
        {"replaced by another of its size",
         [](const fs::path& file) {
             std::ofstream(file.string() + ".new") << "0123456789";
             fs::rename(file.string() + ".new", file);
         },
         false},
        {"given another time",
         [](const fs::path& file) { fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1)); },
         false},
        {"made private", [](const fs::path& file) { fs::permissions(file, fs::perms(0600)); }, true},
        // Same file, size and time: only the bytes tell, which is why a moved source is read again.
        {"rewritten in place with its size and time",
         [](const fs::path& file) {
             const fs::file_time_type time = fs::last_write_time(file);
             std::fstream(file, std::ios::in | std::ios::out) << "X";
             fs::last_write_time(file, time);
         },
         true},
    };
    for (const FactsCase& c : cases) {
        const test::TempFolder folder;
        const fs::path file = folder.Write("match.rec", "0123456789");
        // A time in whole seconds, which every system sets back exactly (MinGW's only sets seconds).
        fs::last_write_time(file, std::chrono::floor<std::chrono::seconds>(fs::last_write_time(file)) - std::chrono::hours(1));
        const Result<FileFacts> before = ReadFileFacts(file);
        ASSERT_TRUE(before) << c.name;
        c.change(file);
        const Result<FileFacts> after = ReadFileFacts(file);
        ASSERT_TRUE(after) << c.name;
        EXPECT_EQ(SameFileState(*before, *after), c.sameState) << c.name;
    }
    const test::TempFolder folder;
    const Result<FileFacts> missing = ReadFileFacts(folder.Path() / "none.rec");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Failure().kind, ProblemKind::Missing);
}

}  // namespace
}  // namespace tarnwick
