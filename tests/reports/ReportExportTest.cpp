// The batch report: exact bytes, the file beside the replay, and what happens when it cannot be written.
#include <gtest/gtest.h>

#include "platform/SafeFileWrite.h"
#include "reports/ReportExport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

// The report written where it belongs, as both programs do.
Result<> ExportReport(const std::filesystem::path& replay, const std::vector<LogEntry>& entries) {
    const Result<ReportFile> report = BatchReportFile(replay, entries);
    if (!report) return report.Failure();
    return WriteFileAtomically(report->path, BytesOf(report->text));
}

std::vector<LogEntry> Entries() {
    LogEntry first;
    first.seconds = 5;
    first.playerName = u"Red\u2122 \U0001F3C5\u0418";  // outside Windows-1252: '?' in the report
    first.text = "starts producing Riflemen";
    LogEntry second = first;
    second.seconds = 3600 + 2 * 60 + 3;
    second.playerName = u"Otto\r\n";
    second.text = "retreats a squad";
    return {first, second};
}

TEST(ReportExport, ExactBytesBesideTheReplayReplacingAnOldReport) {
    test::TempFolder folder;
    const auto replay = folder.Write("match.rec", "replay bytes");
    folder.Write("match.rec.txt", "an older, longer report that must go");
    ASSERT_TRUE(ExportReport(replay, Entries()));
    EXPECT_EQ(test::ReadFileBytes(folder.Path() / "match.rec.txt"),
              "00:00:05 Red\x99 ?? starts producing Riflemen\r\n01:02:03 Otto?? retreats a squad\r\n");
    ASSERT_TRUE(ExportReport(replay, {}));
    EXPECT_EQ(test::ReadFileBytes(folder.Path() / "match.rec.txt"), "");  // an empty log gives an empty file
}

TEST(ReportExport, FailuresAreReportedNotHidden) {
    test::TempFolder folder;
    const Result<> missingFolder = ExportReport(folder.Path() / "no" / "such" / "match.rec", Entries());
    ASSERT_FALSE(missingFolder);
    EXPECT_FALSE(missingFolder.Failure().message.empty());
    // A path that cannot take ".txt" within 260 units is refused, not cut.
    const std::filesystem::path longPath = folder.Path() / (std::string(300, 'a') + ".rec");
    EXPECT_FALSE(ReportPathFor(longPath).has_value());
    EXPECT_FALSE(BatchReportFile(longPath, Entries()));
    const std::filesystem::path fits = std::string(255 - 4, 'b');
    EXPECT_EQ(ReportPathFor(fits)->string().size(), 255u);
}

}  // namespace
}  // namespace tarnwick
