// The report commands of tarnwick-cli.
#include "cli/ReportCommands.h"

#include <cstdint>
#include <ostream>

#include "cli/TerminalText.h"
#include "reports/ChatLog.h"
#include "reports/CommandLogView.h"
#include "reports/GameTime.h"
#include "reports/ReportExport.h"

namespace tarnwick::cli {

int RunExportCommand(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& out,
                     std::ostream& err) {
    AnalysedReplay analysed;
    if (const int code = LoadAndAnalyse(replayPath, options, err, analysed); code != kExitOk) return code;
    // The desktop program holds at most 260 units; here the file system decides.
    const FileWriteResult written = ExportReport(replayPath, analysed.result.logEntries, SIZE_MAX);
    std::filesystem::path report = replayPath;
    report += ".txt";
    if (!written.ok) {
        err << "tarnwick-cli: cannot write " << TerminalText(report.string()) << ": " << written.reason << '\n';
        return kExitCannotWrite;
    }
    out << "Wrote " << analysed.result.logEntries.size() << " Command Log lines to " << TerminalText(report.string()) << '\n';
    return kExitOk;
}

int RunLogCommand(const std::filesystem::path& replayPath, const CommonOptions& options, const LogFilter& filter,
                  std::ostream& out, std::ostream& err) {
    AnalysedReplay analysed;
    if (const int code = LoadAndAnalyse(replayPath, options, err, analysed); code != kExitOk) return code;
    for (const LogEntry& entry : analysed.result.logEntries) {
        if (filter.player != kAllPlayers && filter.player != entry.playerNumber) continue;
        if (filter.commandClass != kAllCommandClassesCode && filter.commandClass != CommandClassCode(entry.commandClass))
            continue;
        out << TerminalText(Utf8FromWindows1252(LogLine(entry))) << '\n';
    }
    return kExitOk;
}

int RunChatCommand(const std::filesystem::path& replayPath, const CommonOptions& options, bool showLag,
                   std::ostream& out, std::ostream& err) {
    AnalysedReplay analysed;
    if (const int code = LoadAndAnalyse(replayPath, options, err, analysed); code != kExitOk) return code;
    for (const ChatRecord& record : analysed.result.chat) {
        if (IsLagWarning(record) && !showLag) continue;
        out << TerminalText(Utf8FromWindows1252(FormatGameTime(record.seconds) + " [" + ChatChannelName(record.channel) +
                                                "] " + record.sender + ": ") +
                            Utf8FromUtf16(record.message))
            << '\n';
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
