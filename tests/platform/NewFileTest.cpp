// A new file put in place without replacing anything: the hidden copy and the step that refuses a
// taken name.
#include "platform/NewFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

TEST(NewFile, HiddenCopyIsWholeWithTheAccessAsked) {
    for (const std::uint32_t mode : {0600u, 0640u, 0644u}) {
        const test::TempFolder folder;
        const Result<fs::path> hidden = WriteHiddenFile(folder.Path(), "replay bytes", {.mode = mode});
        ASSERT_TRUE(hidden) << hidden.Failure().message;
        EXPECT_EQ(hidden->parent_path(), folder.Path());
        EXPECT_TRUE(hidden->filename().string().starts_with(".tarnwick-")) << *hidden;
        EXPECT_EQ(test::ReadFileBytes(*hidden), "replay bytes");
#ifndef _WIN32
        // Exactly the mode asked, whatever the umask; Windows gives the folder's access instead.
        EXPECT_EQ(fs::status(*hidden).permissions(), fs::perms(mode)) << std::oct << mode;
#endif
    }
}

TEST(NewFile, HiddenCopyInAMissingFolderFailsWithTheReason) {
    const test::TempFolder folder;
    const Result<fs::path> hidden = WriteHiddenFile(folder.Path() / "gone", "bytes", {});
    ASSERT_FALSE(hidden);
    EXPECT_EQ(hidden.Failure().kind, ProblemKind::WriteFailed);
    EXPECT_FALSE(hidden.Failure().message.empty());
}

struct NameCase {
    const char* name;
    void (*occupy)(const test::TempFolder& folder, const fs::path& target);  // null: the name is free
    NewNameOutcome outcome;
};

const NameCase kNameCases[] = {
    {"a free name", nullptr, NewNameOutcome::Placed},
    {"a file has the name", [](const test::TempFolder& f, const fs::path&) { f.Write("match.rec", "theirs"); },
     NewNameOutcome::NameTaken},
#ifndef _WIN32  // links need a privilege on Windows
    {"a dangling link has the name",
     [](const test::TempFolder& f, const fs::path& target) { fs::create_symlink(f.Path() / "nowhere", target); },
     NewNameOutcome::NameTaken},
#endif
    {"a folder has the name", [](const test::TempFolder&, const fs::path& target) { fs::create_directory(target); },
     NewNameOutcome::NameTaken},
};

TEST(NewFile, MoveToNewNameNeverReplaces) {
    for (const NameCase& c : kNameCases) {
        const test::TempFolder folder;
        const fs::path target = folder.Path() / "match.rec";
        if (c.occupy != nullptr) c.occupy(folder, target);
        const fs::file_status before = fs::symlink_status(target);
        const std::string theirs = fs::is_regular_file(before) ? test::ReadFileBytes(target) : "";
        const Result<fs::path> hidden = WriteHiddenFile(folder.Path(), "ours", {});
        ASSERT_TRUE(hidden) << c.name;

        const Result<NewNameOutcome> moved = MoveToNewName(*hidden, target);

        ASSERT_TRUE(moved) << c.name << ": " << moved.Failure().message;
        EXPECT_EQ(*moved, c.outcome) << c.name;
        if (c.outcome == NewNameOutcome::Placed) {
            EXPECT_EQ(test::ReadFileBytes(target), "ours") << c.name;
            EXPECT_FALSE(fs::exists(*hidden)) << c.name;
        } else {
            // Both as they were: what has the name, and ours still hidden for the caller.
            EXPECT_EQ(fs::symlink_status(target).type(), before.type()) << c.name;
            if (!theirs.empty()) {
                EXPECT_EQ(test::ReadFileBytes(target), theirs) << c.name;
            }
            EXPECT_EQ(test::ReadFileBytes(*hidden), "ours") << c.name;
        }
    }
}

}  // namespace
}  // namespace tarnwick
