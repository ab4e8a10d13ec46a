// The rename's safe order over files that fail on request: every failure leaves the replay's bytes as they were.
#include <gtest/gtest.h>

#include "integration/ReplayRename.h"
#include "replay/MatchHeader.h"
#include "tests/support/FakeReplayFiles.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick::integration {
namespace {

const std::filesystem::path kReplay = "C:/Replays/game.rec";
const std::filesystem::path kBackup = "C:/Replays/game.rec.bak";

std::u16string NameIn(const std::string& bytes) {
    Pos cursor = 0;
    return ReadInternalName(Replay{bytes}, cursor).name;
}

TEST(ReplayRename, BackupPathAppendsBak) { EXPECT_EQ(BackupPath(kReplay), kBackup); }

TEST(ReplayRename, WritesTheNewNameWithOrWithoutABackup) {
    const Replay loaded{test::ReplayBuilder().InternalName(u"old name").Build()};
    for (const bool backup : {false, true}) {
        test::FakeReplayFiles files;
        files.files[kReplay] = loaded.bytes;
        const Result<Replay> renamed = RenameReplayFile(files, kReplay, loaded, u"new", backup);
        ASSERT_TRUE(renamed) << renamed.Failure().message;
        EXPECT_EQ(files.files[kReplay], renamed->bytes);
        EXPECT_EQ(NameIn(files.files[kReplay]), u"new");
        EXPECT_EQ(files.files.count(kBackup), backup ? 1u : 0u);
        if (backup) {
            EXPECT_EQ(files.files[kBackup], loaded.bytes);
            EXPECT_EQ(files.writes.front(), kBackup) << "the backup is written before the replay";
        }
    }
}

TEST(ReplayRename, EveryFailureLeavesTheReplayAsItWas) {
    const Replay loaded{test::ReplayBuilder().InternalName(u"old name").Build()};
    const std::string otherProgramsBytes = test::ReplayBuilder().InternalName(u"changed elsewhere").Build();
    std::string noMarkers = loaded.bytes;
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
        if (!c.onDisk.empty()) files.files[kReplay] = c.onDisk;
        files.failWriteTo = c.failWriteTo;
        files.failRead = c.failRead;
        const Result<Replay> renamed = RenameReplayFile(files, kReplay, Replay{c.loadedBytes}, c.newName, c.backup);
        ASSERT_FALSE(renamed) << c.name;
        EXPECT_EQ(renamed.Failure().kind, c.kind) << c.name;
        EXPECT_NE(renamed.Failure().message.find(c.messagePart), std::string::npos)
            << c.name << ": " << renamed.Failure().message;
        if (c.onDisk.empty()) EXPECT_EQ(files.files.count(kReplay), 0u) << c.name;
        else EXPECT_EQ(files.files[kReplay], c.onDisk) << c.name;
    }
}

}  // namespace
}  // namespace tarnwick::integration
