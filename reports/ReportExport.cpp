// Batch report text and file.
#include "reports/ReportExport.h"

#include "replay/VisibleText.h"
#include "reports/CommandLogView.h"

namespace tarnwick {

NarrowText BuildReportText(const std::vector<LogEntry>& entries) {
    NarrowText text;
    // Names from the replay or the data file must not add or break lines of their own.
    for (const LogEntry& entry : entries) text += VisibleText(ReportLogLine(entry)) + "\r\n";
    return text;
}

std::optional<std::filesystem::path> ReportPathFor(const std::filesystem::path& replayPath, std::size_t maxPathUnits) {
    std::filesystem::path report = replayPath;
    report += ".txt";
    // Counted in UTF-16 units as the desktop program holds paths, plus the terminator.
    if (report.u16string().size() + 1 > maxPathUnits) return std::nullopt;
    return report;
}

Result<ReportFile> BatchReportFile(const std::filesystem::path& replayPath, const std::vector<LogEntry>& entries,
                                   std::size_t maxPathUnits) {
    std::optional<std::filesystem::path> report = ReportPathFor(replayPath, maxPathUnits);
    if (!report) return Problem{ProblemKind::WriteFailed, "the path is too long to add \".txt\""};
    return ReportFile{std::move(*report), BuildReportText(entries)};
}

}  // namespace tarnwick
