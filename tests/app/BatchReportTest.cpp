// Batch mode end to end: tarnwick.exe REPLAY -x writes the report beside the replay and exits with 0.
#include <gtest/gtest.h>

#include "app/BatchReport.h"
#include "app/Startup.h"
#include "tests/app/ShellFixtures.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

// Runs the whole application as a shell launch would. The replay path is quoted so that a folder
// with blanks stays one word, and "-x" follows as the third word. A fake shell and
// ExportBatchReport as the exporter are passed, so the exit code checked is the real one
// RunApplication returns.
int RunBatch(const std::filesystem::path& replay, test::FakeDialogs& dialogs) {
    const std::wstring commandLine = L"tarnwick.exe \"" + replay.wstring() + L"\" -x";
    test::FakeShell shell;
    const int exitCode = RunApplication(GetModuleHandleW(nullptr), commandLine.c_str(), dialogs, shell, ExportBatchReport);
    // Messages the run left in the queue are drained before returning, so none of them is handled
    // later inside another test.
    test::PumpPendingMessages();
    return exitCode;
}

// Appends ".txt" to the full name instead of replacing the extension, so "match.rec" gives
// "match.rec.txt" and not "match.txt".
std::filesystem::path WithTxt(const std::filesystem::path& path) { return path.wstring() + L".txt"; }

TEST(BatchReport, WritesTheCommandLogBesideTheReplay) {
    test::TempFolder folder;
    const auto replay = folder.Write("match.rec", test::ChatFreeMatchReplay());
    // A stale report is put where the new one goes, so the byte comparison below shows that the
    // export replaces the file rather than appending to it.
    folder.Write("match.rec.txt", "an older report that must go");
    test::FakeDialogs dialogs;

    EXPECT_EQ(RunBatch(replay, dialogs), 0);

    EXPECT_TRUE(dialogs.shown.empty());
    // The comparison is byte for byte. Each line ends in "\r\n", and the first keeps its blank
    // before the line break.
    EXPECT_EQ(test::ReadFileBytes(WithTxt(replay)),
              "00:01:05 Able starts producing \r\n"
              "00:01:05 Baker retreats a squad\r\n"
              "00:01:05 Charlie reinforces 1 soldier\r\n");
}

// Text that is not a replay is not an error in batch mode: no dialog appears, and an empty report
// file is still created.
TEST(BatchReport, NonReplayGivesAnEmptyFile) {
    test::TempFolder folder;
    const auto replay = folder.Write("notes.rec", "plain text");
    test::FakeDialogs dialogs;
    EXPECT_EQ(RunBatch(replay, dialogs), 0);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(std::filesystem::exists(WithTxt(replay)));
    EXPECT_EQ(test::ReadFileBytes(WithTxt(replay)), "");
}

// name becomes the gtest name suffix. replayIn builds the replay path inside the test's temporary
// folder.
struct FailureCase {
    const char* name;
    std::wstring (*replayIn)(const std::filesystem::path& folder);
};

class BatchReportFailure : public testing::TestWithParam<FailureCase> {};

// Each failing row shows exactly one message and leaves no report, yet the exit code stays 0.
TEST_P(BatchReportFailure, ShowsTheErrorOnceAndStillExitsWithZero) {
    test::TempFolder folder;
    const std::filesystem::path replay = GetParam().replayIn(folder.Path());
    test::FakeDialogs dialogs;
    EXPECT_EQ(RunBatch(replay, dialogs), 0);
    EXPECT_EQ(dialogs.shown, std::vector<std::wstring>{L"Problem writing export file."});
    EXPECT_FALSE(std::filesystem::exists(WithTxt(replay)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchReportFailure,
    testing::Values(
        FailureCase{"FolderDoesNotExist",
                    [](const std::filesystem::path& folder) { return (folder / "no such folder" / "a.rec").wstring(); }},
        // 256 units plus ".txt" do not fit in 260 with the terminator: refused, not cut.
        FailureCase{"PathTooLongForTheSuffix",
                    [](const std::filesystem::path& folder) {
                        // The folder path ends in a separator. Adding 256 - size - 4 letters and
                        // then ".rec" makes the whole path exactly 256 units; for a 40-unit folder
                        // that is 212 letters.
                        std::wstring path = (folder / "").wstring();
                        path += std::wstring(256 - path.size() - 4, L'a') + L".rec";
                        return path;
                    }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick::app
