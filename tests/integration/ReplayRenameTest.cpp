// The rename's safe order over files that fail on request: every failure leaves the replay's bytes as they were.
#include <gtest/gtest.h>

#include "integration/ReplayRename.h"
#include "replay/MatchHeader.h"
#include "tests/support/FakeReplayFiles.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::integration {
namespace {

// Runs RenameReplayFile against FakeReplayFiles, an in-memory map from path to bytes that records
// the order of writes and can fail a read or a write to one path, and once against DiskReplayFiles
// with a real symlink. Each test builds replay bytes with ReplayBuilder, puts them in the fake,
// renames, and then checks both the returned Result and the bytes left stored under each path. The
// successful cases show the backup being written before the replay and earlier backups being kept.
// The failing cases show that the replay file keeps its exact bytes, or stays absent, whatever
// goes wrong.
const std::filesystem::path kReplay = "C:/Replays/game.rec";
const std::filesystem::path kBackup = "C:/Replays/game.rec.bak";

// Reads the internal name back from raw bytes, starting at position 0, so a test checks what was
// really stored rather than the Replay the rename returned.
std::u16string NameIn(const std::string& bytes) {
    Pos cursor = 0;
    return ReadInternalName(Replay{bytes}, cursor).name;
}

// With no number the path gets ".bak" appended. With a number n it gets ".bak" followed by n, so 2
// gives "game.rec.bak2".
TEST(ReplayRename, BackupPathAppendsBakThenNumbers) {
    EXPECT_EQ(BackupPath(kReplay), kBackup);
    EXPECT_EQ(BackupPath(kReplay, 2), "C:/Replays/game.rec.bak2");
}

// Because game.rec.bak is already taken, the first rename falls through to .bak2 and leaves the
// older backup byte for byte as it was.
TEST(ReplayRename, AnEarlierBackupIsKept) {
    const Replay loaded{test::ReplayBuilder().InternalName(u"second").Build()};
    test::FakeReplayFiles files;
    files.files[kReplay] = loaded.bytes;
    files.files[kBackup] = "the first backup";
    const Result<RenamedReplay> renamed = RenameReplayFile(files, kReplay, loaded, u"third", true);
    ASSERT_TRUE(renamed) << renamed.Failure().message;
    EXPECT_EQ(renamed->backup, "C:/Replays/game.rec.bak2");
    EXPECT_EQ(files.files[kBackup], "the first backup");
    EXPECT_EQ(files.files["C:/Replays/game.rec.bak2"], loaded.bytes);
    // Filling .bak3 up to .bak{kMaxBackups} leaves no free backup name, so the second rename must
    // fail with BackupFailed without touching the replay.
    for (int number = 3; number <= kMaxBackups; ++number) files.files[BackupPath(kReplay, number)] = "older";
    // The stored bytes must match renamed->replay, which is passed as the loaded state. A mismatch
    // would give ChangedOnDisk, as the failure table shows, instead of the backup failure this
    // step tests.
    files.files[kReplay] = renamed->replay.bytes;
    const Result<RenamedReplay> full = RenameReplayFile(files, kReplay, renamed->replay, u"fourth", true);
    ASSERT_FALSE(full);
    EXPECT_EQ(full.Failure().kind, ProblemKind::BackupFailed);
    EXPECT_EQ(files.files[kReplay], renamed->replay.bytes);
}

// Renaming through a symlink keeps the link itself and rewrites the file it points to. The backup
// path is the canonical target plus ".bak", so the backup lands beside the real file and not
// beside the link.
TEST(ReplayRename, ALinkedReplayIsRenamedWhereItLies) {
    const test::TempFolder folder;
    const Replay loaded{test::ReplayBuilder().InternalName(u"old name").Build()};
    const std::filesystem::path target = folder.Write("game.rec", loaded.bytes);
    const std::filesystem::path link = folder.Path() / "link.rec";
    std::filesystem::create_symlink(target, link);
    DiskReplayFiles disk;
    const Result<RenamedReplay> renamed = RenameReplayFile(disk, link, loaded, u"new", true);
    ASSERT_TRUE(renamed) << renamed.Failure().message;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(NameIn(test::ReadFileBytes(target)), u"new");
    EXPECT_EQ(renamed->backup, std::filesystem::canonical(target).string() + ".bak");
}

TEST(ReplayRename, WritesTheNewNameWithOrWithoutABackup) {
    const Replay loaded{test::ReplayBuilder().InternalName(u"old name").Build()};
    // With backup false the returned backup path is empty and no .bak entry appears. With true,
    // .bak holds the original loaded bytes and is the first path written.
    for (const bool backup : {false, true}) {
        test::FakeReplayFiles files;
        files.files[kReplay] = loaded.bytes;
        const Result<RenamedReplay> renamed = RenameReplayFile(files, kReplay, loaded, u"new", backup);
        ASSERT_TRUE(renamed) << renamed.Failure().message;
        EXPECT_EQ(files.files[kReplay], renamed->replay.bytes);
        EXPECT_EQ(renamed->backup, backup ? kBackup : std::filesystem::path());
        EXPECT_EQ(NameIn(files.files[kReplay]), u"new");
        EXPECT_EQ(files.files.count(kBackup), backup ? 1u : 0u);
        if (backup) {
            EXPECT_EQ(files.files[kBackup], loaded.bytes);
            EXPECT_EQ(files.writes.front(), kBackup) << "the backup is written before the replay";
        }
    }
}

// Each row seeds the fake, renames, and expects a particular ProblemKind and a fragment of the
// message. The bytes under kReplay must then be unchanged, or still absent when the row starts
// with no file.
TEST(ReplayRename, EveryFailureLeavesTheReplayAsItWas) {
    const Replay loaded{test::ReplayBuilder().InternalName(u"old name").Build()};
    const std::string otherProgramsBytes = test::ReplayBuilder().InternalName(u"changed elsewhere").Build();
    std::string noMarkers = loaded.bytes;
    // Overwriting the first byte of the first "KTPV" leaves the marker nowhere in the bytes, which
    // the rename reports as NotAReplay.
    noMarkers[noMarkers.find("KTPV")] = 'X';
    struct Case {
        const char* name;
        std::string onDisk;     // empty: the file is gone
        std::string loadedBytes;
        std::u16string newName;
        bool backup;
        std::filesystem::path failWriteTo;
        bool failRead;
        ProblemKind kind;
        const char* messagePart;
    } cases[] = {
        {"empty name", loaded.bytes, loaded.bytes, u"", true, {}, false, ProblemKind::Refused, "at least 1 character"},
        {"lone surrogate", loaded.bytes, loaded.bytes, u"smile \xD83D", true, {}, false, ProblemKind::Refused,
         "half of a character"},
        {"no markers", noMarkers, noMarkers, u"x", true, {}, false, ProblemKind::NotAReplay, "\"KTPV\""},
        {"changed on disk", otherProgramsBytes, loaded.bytes, u"x", true, {}, false, ProblemKind::ChangedOnDisk,
         "changed or removed"},
        {"grown on disk", loaded.bytes + "more", loaded.bytes, u"x", false, {}, false, ProblemKind::ChangedOnDisk,
         "changed or removed"},
        {"removed", "", loaded.bytes, u"x", true, {}, false, ProblemKind::ChangedOnDisk, "changed or removed"},
        {"unreadable", loaded.bytes, loaded.bytes, u"x", true, {}, true, ProblemKind::CouldNotOpen,
         "injected read failure"},
        {"backup fails", loaded.bytes, loaded.bytes, u"x", true, kBackup, false, ProblemKind::BackupFailed,
         "game.rec.bak\": injected write failure. The replay was not changed."},
        {"write fails", loaded.bytes, loaded.bytes, u"x", true, kReplay, false, ProblemKind::WriteFailed,
         "game.rec\": injected write failure. The replay was not changed."},
        {"write fails without backup", loaded.bytes, loaded.bytes, u"x", false, kReplay, false,
         ProblemKind::WriteFailed, "Could not write the replay file"},
    };
    for (const Case& c : cases) {
        test::FakeReplayFiles files;
        // An empty onDisk leaves kReplay out of the map altogether, which is how the "removed" row
        // models a deleted file.
        if (!c.onDisk.empty()) files.files[kReplay] = c.onDisk;
        files.failWriteTo = c.failWriteTo;
        files.failRead = c.failRead;
        // In the changed rows the loaded bytes differ from the stored ones, either completely or
        // by an appended "more". Even a grown file with no backup requested is reported as
        // ChangedOnDisk.
        const Result<RenamedReplay> renamed = RenameReplayFile(files, kReplay, Replay{c.loadedBytes}, c.newName, c.backup);
        ASSERT_FALSE(renamed) << c.name;
        EXPECT_EQ(renamed.Failure().kind, c.kind) << c.name;
        EXPECT_NE(renamed.Failure().message.find(c.messagePart), std::string::npos)
            << c.name << ": " << renamed.Failure().message;
        // A failed rename must not create a replay file that was missing before.
        if (c.onDisk.empty()) EXPECT_EQ(files.files.count(kReplay), 0u) << c.name;
        else EXPECT_EQ(files.files[kReplay], c.onDisk) << c.name;
    }
}

}  // namespace
}  // namespace tarnwick::integration
