// tarnwick-cli rename: usage errors, refusals and failed writes with their exit codes, and the renamed file.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "cli/RenameCommand.h"
#include "replay/MatchHeader.h"
#include "tests/support/FakeReplayFiles.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

// Reads the internal name that starts at offset 0 of the given replay bytes.
std::u16string NameIn(const std::string& bytes) {
    Pos cursor = 0;
    return ReadInternalName(Replay{bytes}, cursor).name;
}

TEST(RenameCommand, ExitCodesAndMessages) {
    test::TempFolder folder;
    const std::string replay = test::ReplayBuilder().InternalName(u"before").Build();
    std::string noMarkers = replay;
    // Overwriting the first byte of "DATABASE" means the marker is no longer found, and the
    // refusal message must name it.
    noMarkers[noMarkers.find("DATABASE")] = 'x';
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file
        std::string newName;
        std::string failWriteTo;  // file name in the folder whose write fails
        int code;
        const char* message;
    } cases[] = {
        {"empty name", replay, "", "", kExitUsage, "1 to 40 UTF-16 units"},
        {"41 units", replay, std::string(41, 'a'), "", kExitUsage, "1 to 40 UTF-16 units"},
        {"not UTF-8", replay, "\xC3", "", kExitUsage, "not UTF-8"},
        // U+D83D written as if it were a character (WTF-8): half of an emoji, refused before the rename.
        {"lone surrogate", replay, "smile \xED\xA0\xBD", "", kExitUsage, "not UTF-8"},
        {"missing file", "", "new", "", kExitCouldNotOpen, "Could not open file."},
        {"not a replay", "hello", "new", "", kExitNotAReplay, "not a Company of Heroes replay"},
        {"no markers", noMarkers, "new", "", kExitNotAReplay, "\"DATABASE\""},
        {"backup fails", replay, "new", "game.rec.bak", kExitCannotWrite, "Could not write the backup"},
        {"write fails", replay, "new", "game.rec", kExitCannotWrite, "Could not write the replay file"},
    };
    for (const Case& c : cases) {
        test::FakeReplayFiles files;
        // A missing file is a path never written to disk; its entry in the fake is set to the
        // empty bytes.
        const std::filesystem::path path = c.bytes.empty() ? folder.Path() / "missing.rec" : folder.Write("game.rec", c.bytes);
        files.files[path] = c.bytes;
        // Only writes to this one path fail; writes to every other path succeed.
        if (!c.failWriteTo.empty()) files.failWriteTo = folder.Path() / c.failWriteTo;
        std::ostringstream out, err;
        // The true argument asks for a backup, which lets the backup-write failure case be
        // reached.
        EXPECT_EQ(RunRenameCommand(files, path, c.newName, true, out, err), c.code) << c.name;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.name << ": " << err.str();
        // Every refusal and every failed write leaves the replay's bytes as they were.
        EXPECT_EQ(files.files[path], c.bytes) << c.name;
        // A backup is kept only when it was written and the later replay write failed; when the
        // backup write itself fails, there is no .bak entry.
        EXPECT_EQ(files.files.count(folder.Path() / "game.rec.bak"), c.failWriteTo == "game.rec" ? 1u : 0u) << c.name;
    }
}

TEST(RenameCommand, RenamesWithUtf8NamesAndSaysWhatItDid) {
    test::TempFolder folder;
    const std::string replay = test::ReplayBuilder().InternalName(u"before").Build();
    const std::filesystem::path path = folder.Write("game.rec", replay);
    test::FakeReplayFiles files;
    files.files[path] = replay;
    std::ostringstream out, err;
    // The UTF-8 name must be stored as the matching UTF-16 units, and the message quotes the old
    // name and the new one.
    ASSERT_EQ(RunRenameCommand(files, path, "\xC3\xA9t\xC3\xA9 \xE5\xA4\xA7", false, out, err), kExitOk) << err.str();
    EXPECT_EQ(NameIn(files.files[path]), u"\u00e9t\u00e9 \u5927");
    EXPECT_NE(out.str().find("\"before\" changed to \"\xC3\xA9t\xC3\xA9 \xE5\xA4\xA7\""), std::string::npos) << out.str();
    // With false, no backup file is written.
    EXPECT_EQ(files.files.count(folder.Path() / "game.rec.bak"), 0u);
}

TEST(RenameCommand, OnDiskWritesTheFileAndTheBackupAndRespectsReadOnly) {
    test::TempFolder folder;
    // Uses the Long internal-name layout, unlike the fake-file tests, and writes to the real disk.
    const std::string replay = test::ReplayBuilder().InternalName(u"before", test::InternalNameLayout::Long).Build();
    const std::filesystem::path path = folder.Write("game.rec", replay);
    integration::DiskReplayFiles files;
    std::ostringstream out, err;
    ASSERT_EQ(RunRenameCommand(files, path, "after", true, out, err), kExitOk) << err.str();
    EXPECT_EQ(NameIn(test::ReadFileBytes(path)), u"after");
    EXPECT_EQ(test::ReadFileBytes(folder.Path() / "game.rec.bak"), replay);
    // Only game.rec and game.rec.bak may remain in the folder.
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.Path()), {}).size(), 2u)
        << "no temporary file is left behind";

    const std::string renamed = test::ReadFileBytes(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // The read-only file must be refused with a message saying so, and its bytes must stay those
    // of the earlier rename.
    EXPECT_EQ(RunRenameCommand(files, path, "again", false, out, err), kExitCannotWrite);
    EXPECT_NE(err.str().find("read-only"), std::string::npos) << err.str();
    EXPECT_EQ(test::ReadFileBytes(path), renamed);
    // Full owner permissions are given back before the temporary folder goes out of scope.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace tarnwick::cli
