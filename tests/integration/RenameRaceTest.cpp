// Two renames of one replay file at once, from two processes that both read the same original:
// they take turns, and the second finds the file changed instead of writing over the first name.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "integration/ReplayRename.h"
#include "replay/MatchHeader.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::integration {
namespace {

constexpr int kRenamed = 0;
constexpr int kFoundChanged = 10;
constexpr int kOtherFailure = 20;

// A child process that waits for the start signal on `start`, then renames.
pid_t StartRenamer(int start, const std::filesystem::path& file, const Replay& loaded, const std::u16string& name) {
    const pid_t child = fork();
    if (child != 0) return child;
    char go = 0;
    (void)!read(start, &go, 1);
    DiskReplayFiles disk;
    const Result<RenamedReplay> renamed = RenameReplayFile(disk, file, loaded, name, false);
    _exit(renamed ? kRenamed : renamed.Failure().kind == ProblemKind::ChangedOnDisk ? kFoundChanged : kOtherFailure);
}

int ExitCode(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RenameRace, TwoRenamesAtOnceNeverBothWin) {
    const Replay original{test::ReplayBuilder().InternalName(u"original").Build()};
    for (int round = 0; round < 20; ++round) {
        const test::TempFolder folder;
        const std::filesystem::path file = folder.Write("game.rec", original.bytes);
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        const pid_t first = StartRenamer(start[0], file, original, u"first");
        const pid_t second = StartRenamer(start[0], file, original, u"second");
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        ASSERT_EQ(write(start[1], "GO", 2), 2);
        close(start[0]);
        close(start[1]);
        const int firstCode = ExitCode(first);
        const int secondCode = ExitCode(second);
        ASSERT_TRUE((firstCode == kRenamed && secondCode == kFoundChanged) ||
                    (firstCode == kFoundChanged && secondCode == kRenamed))
            << "round " << round << ": " << firstCode << ", " << secondCode;
        Pos cursor = 0;
        const std::u16string onDisk = ReadInternalName(Replay{test::ReadFileBytes(file)}, cursor).name;
        EXPECT_EQ(onDisk, firstCode == kRenamed ? u"first" : u"second") << "round " << round;
    }
}

}  // namespace
}  // namespace tarnwick::integration
