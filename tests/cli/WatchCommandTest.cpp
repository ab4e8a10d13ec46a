// tarnwick-cli watch: each match written as temp.rec kept in DEST once, a line each, and a stop by
// Ctrl-C that ends the real program with exit code 0.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ExitCodes.h"
#include "cli/WatchCommand.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

namespace fs = std::filesystem;

std::string Match() {
    return test::ReplayBuilder()
        .Date(u"12/12/2026 20:15")
        .MapPath("DATA:scenarios\\mp\\2p_semois.sgb")
        .AddPlayer({.name = u"Able", .faction = 6})
        .AddPlayer({.name = u"Otto", .faction = 4})
        .Build();
}

constexpr char kMatchName[] = "2026-12-12 2015 Semois - Able vs Otto.rec";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct WatchCase {
    const char* name;
    std::optional<std::string> matchFile;  // temp.rec when the watch starts
    bool keptBefore = false;               // DEST holds the match already
    std::string line;                      // the line it prints for it
    std::string summary;
    std::size_t archiveFiles = 0;          // what DEST holds afterwards
};

void PrintTo(const WatchCase& c, std::ostream* out) { *out << c.name; }

class WatchCommandTest : public testing::TestWithParam<WatchCase> {};

// In the process, with no settle time: the stop comes once the line is there (or, as a guard
// against a hang, after many looks).
TEST_P(WatchCommandTest, SaysWhatBecameOfTheMatch) {
    const WatchCase& c = GetParam();
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "playback");
    if (c.matchFile) folder.Write("playback/temp.rec", *c.matchFile);
    if (c.keptBefore) {
        fs::create_directories(folder.Path() / "archive");
        folder.Write("archive/old.rec", Match());
    }
    std::ostringstream out, err;
    int asks = 0;
    const WatchCommandRequest request{
        .folder = folder.Path() / "playback",
        .destination = folder.Path() / "archive",
        .stopSignal = [&] { return Has(out.str(), c.line) || ++asks > 100 ? SIGTERM : 0; },
        .settleMs = 0};
    integration::DiskOrganizeFiles files;
    EXPECT_EQ(RunWatchCommand(files, request, {}, out, err), kExitOk) << err.str();
    EXPECT_TRUE(Has(out.str(), c.line)) << out.str();
    EXPECT_TRUE(Has(out.str(), c.summary)) << out.str();
    EXPECT_TRUE(Has(err.str(), "tarnwick-cli: watch stopped by SIGTERM")) << err.str();
    const fs::path archive = folder.Path() / "archive";
    EXPECT_EQ(fs::exists(archive) ? test::EntryNames(archive).size() : 0u, c.archiveFiles);
}

INSTANTIATE_TEST_SUITE_P(
    MatchFile, WatchCommandTest,
    testing::Values(
        WatchCase{"a new match", Match(), false, "kept ", "1 kept, 0 already kept, 0 left alone", 1},
        WatchCase{"a match kept before", Match(), true, "already kept: ", "0 kept, 1 already kept, 0 left alone", 1},
        WatchCase{"no replay", std::string("league notes"), false,
                  "temp.rec: Selected file is not a Company of Heroes replay.", "0 kept, 0 already kept, 1 left alone"},
        WatchCase{"nothing yet", std::nullopt, false, "watching ", "0 kept, 0 already kept, 0 left alone"}),
    [](const testing::TestParamInfo<WatchCase>& info) { return "Case" + std::to_string(info.index); });

TEST(WatchCommand, RefusesAMissingFolderAndAnUnknownField) {
    test::TempFolder folder;
    std::ostringstream out, err;
    integration::DiskOrganizeFiles files;
    EXPECT_EQ(RunWatchCommand(files, {.folder = folder.Path() / "none", .destination = folder.Path() / "a"}, {}, out, err),
              kExitCouldNotOpen);
    EXPECT_TRUE(Has(err.str(), "not a folder")) << err.str();
    EXPECT_EQ(RunWatchCommand(files, {.folder = folder.Path(), .destination = folder.Path() / "a", .nameTemplate = "{nope}"},
                              {}, out, err),
              kExitUsage);
    EXPECT_FALSE(fs::exists(folder.Path() / "a"));
}

// The program itself: started on an empty playback folder, it keeps a match written afterwards, and
// Ctrl-C ends it with exit code 0. Its output and error streams share one pipe. The real clock runs
// here; the time-outs only guard against a hang.
class RunningWatch {
public:
    RunningWatch(const fs::path& folder, const fs::path& destination) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // As from a terminal, even when the test itself runs with Ctrl-C ignored (a background job).
            signal(SIGINT, SIG_DFL);
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            execl(TARNWICK_CLI_PROGRAM, "tarnwick-cli", "watch", folder.c_str(), "--into", destination.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
    ~RunningWatch() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) close(output_);
    }
    RunningWatch(const RunningWatch&) = delete;
    RunningWatch& operator=(const RunningWatch&) = delete;

    bool Started() const { return pid_ > 0 && output_ >= 0; }

    // Reads the output until it holds `part` or the program ends; false after `guard`.
    bool ReadUntil(const std::string& part, std::chrono::seconds guard) {
        const auto end = std::chrono::steady_clock::now() + guard;
        while (!Has(text_, part)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd readable{output_, POLLIN, 0};
            if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t got = read(output_, buffer, sizeof buffer);
            if (got <= 0) return Has(text_, part);
            text_.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    // Sends the signal and waits for the end; the exit code, or -1 when it did not exit by itself.
    int StopWith(int signal) {
        kill(pid_, signal);
        ReadUntil("\x04 never printed", std::chrono::seconds(60));  // the rest of the output, up to its end
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& Text() const { return text_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool exited_ = false;
    std::string text_;
};

TEST(WatchCommand, TheProgramKeepsAMatchWrittenWhileItRunsAndStopsCleanly) {
    test::TempFolder folder;
    const fs::path playback = folder.Path() / "playback", archive = folder.Path() / "archive";
    fs::create_directories(playback);
    RunningWatch watch(playback, archive);
    ASSERT_TRUE(watch.Started());
    ASSERT_TRUE(watch.ReadUntil("watching ", std::chrono::seconds(60))) << watch.Text();
    // As the game does: the file appears, then grows to the whole match.
    const std::string match = Match();
    folder.Write("playback/temp.rec", match.substr(0, match.size() / 2));
    folder.Write("playback/temp.rec", match);
    ASSERT_TRUE(watch.ReadUntil("kept ", std::chrono::seconds(120))) << watch.Text();
    EXPECT_EQ(watch.StopWith(SIGINT), kExitOk) << watch.Text();
    EXPECT_TRUE(Has(watch.Text(), "kept " + (playback / "temp.rec").string() + " -> " + (archive / kMatchName).string()))
        << watch.Text();
    EXPECT_TRUE(Has(watch.Text(), "1 kept, 0 already kept, 0 left alone")) << watch.Text();
    EXPECT_TRUE(Has(watch.Text(), "tarnwick-cli: watch stopped by SIGINT")) << watch.Text();
    EXPECT_EQ(test::EntryNames(archive), (std::set<std::string>{kMatchName}));
    EXPECT_EQ(test::ReadFileBytes(archive / kMatchName), match);
    EXPECT_EQ(test::ReadFileBytes(playback / "temp.rec"), match);
}

}  // namespace
}  // namespace tarnwick::cli
