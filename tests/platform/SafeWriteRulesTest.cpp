// What the safe write does to what is already there: FIFOs and devices written in place, read-only
// files refused, owners kept, short temporary names, and temporaries of dead writers removed.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "platform/SafeFileWrite.h"
#include "platform/TemporaryName.h"
#include "tests/support/TempFolder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::string FailureText(const Result<>& result) { return result ? "" : result.Failure().message; }

TEST(SafeWriteRules, AFifoIsWrittenInPlaceForItsReader) {
    const test::TempFolder folder;
    const fs::path fifo = folder.Path() / "out.svg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reader is there first, as a consumer of `-o FIFO` would be; it reads what comes.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(WriteFileAtomically(fifo, "picture"));
    fcntl(reader, F_SETFL, 0);
    std::string received;
    char buffer[64];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(n));
    close(reader);
    EXPECT_EQ(received, "picture");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_EQ(test::EntryNames(folder.Path()), std::set<std::string>{"out.svg"});
}

TEST(SafeWriteRules, DevicesAreWrittenInPlaceWithTheirErrors) {
    if (geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
    struct Case {
        const char* name;
        unsigned minor;  // of the memory devices: 3 null, 7 full
        bool ok;
        const char* reason;
    } cases[] = {{"null", 3, true, ""}, {"full", 7, false, "No space left on device"}};
    for (const Case& c : cases) {
        const test::TempFolder folder;
        const fs::path device = folder.Path() / c.name;
        ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, c.minor)), 0) << c.name;
        const Result<> result = WriteFileAtomically(device, "bytes");
        EXPECT_EQ(result.Ok(), c.ok) << c.name;
        EXPECT_EQ(FailureText(result), c.reason) << c.name;
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device))) << c.name << " is still the device";
        EXPECT_EQ(test::EntryNames(folder.Path()), std::set<std::string>{c.name}) << c.name;
    }
}

// The standard output by its name: a child writes "/proc/self/fd/1" (what /dev/stdout links to;
// named directly, so that a broken writer cannot replace the system's link while this runs) once
// into a pipe and once into a file the shell would have opened.
int WriteAsStandardOutput(int outputFd, const std::string& text) {
    const pid_t child = fork();
    if (child == 0) {
        dup2(outputFd, STDOUT_FILENO);
        _exit(WriteFileAtomically("/proc/self/fd/1", text) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SafeWriteRules, StandardOutputIsWrittenWhereItGoes) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_EQ(WriteAsStandardOutput(pipeEnds[1], "through the pipe"), 0);
    close(pipeEnds[1]);
    std::string received;
    char buffer[64];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    EXPECT_EQ(received, "through the pipe");

    const test::TempFolder folder;
    const fs::path file = folder.Path() / "redirected.txt";
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(WriteAsStandardOutput(fd, "into the file"), 0);
    close(fd);
    EXPECT_EQ(test::ReadFileBytes(file), "into the file");
    EXPECT_EQ(test::EntryNames(folder.Path()), std::set<std::string>{"redirected.txt"});
}

TEST(SafeWriteRules, AReadOnlyFileIsRefusedAndKept) {
    const test::TempFolder folder;
    const fs::path file = folder.Write("report.txt", "keep me");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    const Result<> result = WriteFileAtomically(file, "new");
    EXPECT_EQ(FailureText(result), "the file is read-only");
    EXPECT_EQ(test::ReadFileBytes(file), "keep me");
    EXPECT_EQ(test::EntryNames(folder.Path()), std::set<std::string>{"report.txt"});
}

TEST(SafeWriteRules, AReplacedFileKeepsItsOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    const test::TempFolder folder;
    const fs::path file = folder.Write("game.rec", "old");
    constexpr uid_t kOtherUser = 65534;  // nobody
    constexpr gid_t kOtherGroup = 65534;
    ASSERT_EQ(chown(file.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, kOtherUser);
    EXPECT_EQ(after.st_gid, kOtherGroup);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(test::ReadFileBytes(file), "new");
}

TEST(SafeWriteRules, TemporaryNamesAreShortAndSayWhoseTheyAre) {
    const fs::path temporary = platform::TemporaryPathFor("/replays/" + std::string(255, 'x'), 0x1234, 0x2a);
    EXPECT_EQ(temporary, fs::path("/replays/.tarnwick-00001234-002a.tmp"));
    EXPECT_EQ(platform::TemporaryNameWriter(temporary.filename().string()), 0x1234u);
    for (const char* other : {"game.rec", ".tarnwick-00001234-002a.tmp.rec", ".tarnwick-0000123g-002a.tmp",
                              ".tarnwick-00001234_002a.tmp", ".tarnwick-1234-002a.tmp"})
        EXPECT_FALSE(platform::TemporaryNameWriter(other).has_value()) << other;

    // A target named up to the file-name limit is written: the temporary name does not grow with it.
    const test::TempFolder folder;
    const fs::path longest = folder.Path() / (std::string(251, 'r') + ".rec");
    ASSERT_TRUE(WriteFileAtomically(longest, "bytes")) << "a 255-byte name";
    EXPECT_EQ(test::ReadFileBytes(longest), "bytes");
}

// A writer killed between creating its temporary file and moving it into place leaves the file
// behind; the next write into that folder removes it. Another live writer's file stays.
TEST(SafeWriteRules, TemporariesOfKilledWritersAreRemovedByTheNextWrite) {
    const test::TempFolder folder;
    const fs::path target = folder.Path() / "big.txt";
    const std::string bytes(256u << 20, 'x');  // long enough to be caught mid-write
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(WriteFileAtomically(target, bytes) ? 0 : 1);
    bool caught = false;
    for (int i = 0; i < 20000 && !caught; ++i) {
        for (const std::string& name : test::EntryNames(folder.Path()))
            if (platform::TemporaryNameWriter(name)) caught = true;
        if (!caught) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!caught || fs::exists(target)) GTEST_SKIP() << "the writer finished before it could be stopped";
    ASSERT_EQ(test::EntryNames(folder.Path()).size(), 1u) << "the killed writer's temporary file";

    // A live writer (this process's parent stands in for one) keeps its file.
    const std::string liveName = platform::TemporaryPathFor(target, static_cast<unsigned long>(getppid()), 1)
                                     .filename().string();
    folder.Write(liveName, "being written");
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "next.txt", "next"));
    EXPECT_EQ(test::EntryNames(folder.Path()), (std::set<std::string>{liveName, "next.txt"}));
}

}  // namespace
}  // namespace tarnwick
