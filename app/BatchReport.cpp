// Batch report export through the window's error box.
#include "app/BatchReport.h"

#include <filesystem>

#include "app/MainWindow.h"
#include "platform/SafeFileWrite.h"
#include "win/WideText.h"
#include "reports/ReportExport.h"

namespace tarnwick::app {

void ExportBatchReport(MainWindow& window) {
    // Batch mode opens one file only, so a file that was no replay gets an empty report.
    const AppState& state = window.State();
    static const std::vector<LogEntry> kNoEntries;
    const std::vector<LogEntry>& entries = state.session.opened ? state.session.opened->analysis.logEntries : kNoEntries;
    const Result<ReportFile> report = BatchReportFile(std::filesystem::path(state.replayPath), entries);
    if (!report || !WriteFileAtomically(report->path, BytesOf(report->text))) window.ShowError(win::WideFrom1252(kReportWriteError));
}

}  // namespace tarnwick::app
