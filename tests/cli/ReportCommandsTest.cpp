// tarnwick-cli export, log and chat on synthetic and real replays; --band and its errors.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/InfoCommand.h"
#include "cli/ReportCommands.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

TEST(ReportCommands, ExportWritesTheBatchReportAndLogPrintsTheSameLines) {
    test::TempFolder folder;
    const auto replay = folder.Write("m.rec", test::OneRetreatReplay());
    std::ostringstream out, err;
    ASSERT_EQ(OnReplay(replay, {}, err, RunExportCommand, std::nullopt, out, err), kExitOk) << err.str();
    // The export names its file after the replay with ".txt" added and ends lines with CR LF,
    // while log prints the same line ending in "\n".
    EXPECT_EQ(test::ReadFileBytes(folder.Path() / "m.rec.txt"), "00:00:01 Able retreats a squad\r\n");

    // An empty filter keeps everything, and player 1 with class 10 keeps the retreat; player 2, or
    // class 1, leaves nothing.
    struct Case { LogFilter filter; const char* expected; } cases[] = {
        {{}, "00:00:01 Able retreats a squad\n"},
        {{.player = 1, .commandClass = 10}, "00:00:01 Able retreats a squad\n"},
        {{.player = 2}, ""},
        {{.commandClass = 1}, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream logOut, logErr;
        EXPECT_EQ(OnReplay(replay, {}, logErr, RunLogCommand, c.filter, logOut), kExitOk);
        EXPECT_EQ(logOut.str(), c.expected);
    }
}

TEST(ReportCommands, BadInputAndUnwritableOutput) {
    test::TempFolder folder;
    const auto notReplay = folder.Write("x.rec", "plain text");
    std::ostringstream out, err;
    // A missing file and a file that is not a replay both fail before any report file is created.
    EXPECT_EQ(OnReplay(folder.Path() / "missing.rec", {}, err, RunExportCommand, std::nullopt, out, err), kExitCouldNotOpen);
    EXPECT_EQ(OnReplay(notReplay, {}, err, RunChatCommand, false, out), kExitNotAReplay);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.rec.txt"));
    // The report's name is taken by a folder, so the file cannot be created.
    const auto replay = folder.Write("y.rec", test::OneRetreatReplay());
    std::filesystem::create_directory(folder.Path() / "y.rec.txt");
    std::ostringstream writeErr;
    EXPECT_EQ(OnReplay(replay, {}, writeErr, RunExportCommand, std::nullopt, out, writeErr), kExitCannotWrite);
    // The error names the report file that could not be written.
    EXPECT_NE(writeErr.str().find("y.rec.txt"), std::string::npos);
    std::ostringstream bandErr;
    // A --band value of 42 is refused as a usage error.
    EXPECT_EQ(OnReplay(replay, {.band = 42}, bandErr, RunInfoCommand, out), kExitUsage);
}

TEST(ReportCommands, RealReplaysExportAndChatInOrder) {
    int present = 0;
    // Real replays are optional. A missing one gives an empty path and is skipped, and the test
    // skips when none is present.
    for (const char* name : test::kRealReplayFiles) {
        const auto source = test::RealReplayPath(name);
        if (source.empty()) continue;
        ++present;
        test::TempFolder folder;
        const auto copy = folder.Path() / name;
        // Export writes next to its replay, so each replay is copied into a temporary folder
        // first.
        std::filesystem::copy_file(source, copy);
        std::ostringstream out, err;
        ASSERT_EQ(OnReplay(copy, {}, err, RunExportCommand, std::nullopt, out, err), kExitOk) << name;
        const std::string report = test::ReadFileBytes(copy.string() + ".txt");
        EXPECT_GT(report.size(), 1000u) << name;
        std::istringstream lines(report);
        std::string line, previous;
        // Time stamps must never go down from one line to the next.
        while (std::getline(lines, line)) {
            EXPECT_GE(line.substr(0, 8), previous) << name;  // hh:mm:ss sorts as text
            previous = line.substr(0, 8);
        }
        std::ostringstream chat, chatErr;
        // Chat only has to succeed on the real replay; its text is not checked.
        EXPECT_EQ(OnReplay(copy, {}, chatErr, RunChatCommand, true, chat), kExitOk);
    }
    if (present == 0) GTEST_SKIP() << "no real replays present";
}

}  // namespace
}  // namespace tarnwick::cli
