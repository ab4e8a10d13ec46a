// The safe write of every output file: whole or not at all, links replaced rather than followed,
// and the system's reason when it fails, with the old file and no temporary file left behind.
#include "platform/SafeFileWrite.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/TempFolder.h"
#include "tests/support/TinyFileSystem.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// One way the target can look before a write, with what the folder must hold afterwards.
struct WriteCase {
    const char* name;
    // Prepares the folder and returns the path written to.
    fs::path (*prepare)(const test::TempFolder& folder);
    bool ok;
    const char* reason;                  // part of the reason on failure
    std::set<std::string> namesAfter;    // the folder's entries afterwards: no temporary file
    const char* otherFile;               // a file that must keep "victim" (a link's target), or null
};

// Each case runs in its own fresh folder, so no entry carries over from one case to the next.
const WriteCase kWriteCases[] = {
    {"new file", [](const test::TempFolder& f) { return f.Path() / "out.txt"; }, true, "", {"out.txt"}, nullptr},
    {"older file replaced",
     [](const test::TempFolder& f) { return f.Write("out.txt", "an older, longer text that must go entirely"); }, true,
     "", {"out.txt"}, nullptr},
    {"link to a file replaced, its target kept",
     [](const test::TempFolder& f) {
         f.Write("victim.txt", "victim");
         // out.txt is a link here: the write must replace the link itself, so victim.txt keeps
         // "victim" and out.txt ends up a regular file.
         fs::create_symlink(f.Path() / "victim.txt", f.Path() / "out.txt");
         return f.Path() / "out.txt";
     },
     true, "", {"out.txt", "victim.txt"}, "victim.txt"},
    {"dangling link replaced, no target created",
     [](const test::TempFolder& f) {
         // Following this link would create nowhere.txt; namesAfter leaves it out, so the link
         // must be replaced instead.
         fs::create_symlink(f.Path() / "nowhere.txt", f.Path() / "out.txt");
         return f.Path() / "out.txt";
     },
     true, "", {"out.txt"}, nullptr},
    {"missing folder", [](const test::TempFolder& f) { return f.Path() / "no" / "out.txt"; }, false,
     "No such file or directory", {}, nullptr},
    {"a folder in the way",
     [](const test::TempFolder& f) {
         // A folder at the target's name makes the write fail with a reason naming a directory,
         // and the folder stays.
         fs::create_directory(f.Path() / "out.txt");
         return f.Path() / "out.txt";
     },
     false, "directory", {"out.txt"}, nullptr},
};

TEST(WriteFileAtomically, WritesWholeOrLeavesEverythingAsItWas) {
    for (const WriteCase& c : kWriteCases) {
        const test::TempFolder folder;
        const fs::path target = c.prepare(folder);
        // symlink_status does not follow links, so a link is never counted as an existing file and
        // only real files have their bytes kept for comparison.
        const bool hadFile = fs::is_regular_file(fs::symlink_status(target));
        const std::string before = hadFile ? test::ReadFileBytes(target) : "";
        const Result<> result = WriteFileAtomically(target, "new text\r\n");
        const std::string reason = result ? "" : result.Failure().message;
        EXPECT_EQ(result.Ok(), c.ok) << c.name << ": " << reason;
        // Successful cases give an empty reason, which find matches at position 0, so this check
        // passes for them.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
        if (!result) {
            EXPECT_EQ(result.Failure().kind, ProblemKind::WriteFailed) << c.name;
        }
        // Comparing the whole set of names catches any temporary file left beside the target,
        // whether the write succeeded or failed.
        EXPECT_EQ(test::EntryNames(folder.Path()), c.namesAfter) << c.name;
        if (c.ok) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << c.name;
            EXPECT_EQ(test::ReadFileBytes(target), "new text\r\n") << c.name;
        } else if (hadFile) {
            EXPECT_EQ(test::ReadFileBytes(target), before) << c.name;
        }
        if (c.otherFile != nullptr) {
            EXPECT_EQ(test::ReadFileBytes(folder.Path() / c.otherFile), "victim") << c.name;
        }
    }
}

TEST(WriteFileAtomically, KeepsTheReplacedFilesPermissions) {
    const test::TempFolder folder;
    const fs::path target = folder.Write("out.txt", "old");
    // 0640 differs from the usual default, so a write that recreated the file with default
    // permissions would fail this check.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomically, FullDiskKeepsTheOldFileAndGivesTheReason) {
    // Mount gives nothing where a small file system cannot be made, and the test is skipped.
    const auto disk = test::TinyFileSystem::Mount();
    if (!disk) GTEST_SKIP() << "a tiny file system needs root on Linux";
    const fs::path target = disk->Path() / "report.txt";
    // This first write succeeds while space remains, leaving the good report that the failed write
    // must keep.
    ASSERT_TRUE(WriteFileAtomically(target, "the good report\r\n"));
    disk->Fill();
    // 20000 bytes cannot fit once the disk has been filled, so the temporary copy fails partway
    // through.
    const Result<> result = WriteFileAtomically(target, std::string(20000, 'x'));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Failure().message, "No space left on device");
    EXPECT_EQ(test::ReadFileBytes(target), "the good report\r\n");
    // Only the fill's file and the old report remain: the failed write's temporary file is gone.
    EXPECT_EQ(test::EntryNames(disk->Path()), (std::set<std::string>{"filler", "report.txt"}));
}

}  // namespace
}  // namespace tarnwick
