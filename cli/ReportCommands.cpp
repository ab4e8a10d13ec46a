// The report commands of tarnwick-cli.
#include "cli/ReportCommands.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "cli/CliFailure.h"
#include "cli/OutputFile.h"
#include "cli/TerminalText.h"
#include "reports/ChatLog.h"
#include "reports/CommandClasses.h"
#include "reports/CommandLogView.h"
#include "reports/GameTime.h"
#include "reports/ReportExport.h"

namespace tarnwick::cli {

// The failure line names the replay's path plus ".txt" even when `outFile` is given. SIZE_MAX sets
// no limit on the report. The "Wrote" line goes to `out` only for a real file, because on standard
// output it would be mixed into the report bytes.
int RunExportCommand(const AnalysedReplay& analysed, const std::optional<std::filesystem::path>& outFile,
                     std::ostream& out, std::ostream& err) {
    const std::filesystem::path& replayPath = analysed.path;
    // The desktop program holds at most 260 units; here the file system decides.
    const Result<ReportFile> report = BatchReportFile(replayPath, analysed.result.logEntries, SIZE_MAX);
    if (!report) return ReportFailure(CannotWrite(TerminalText(replayPath.string() + ".txt"), report.Failure().message), err);
    const std::filesystem::path target = outFile.value_or(report->path);
    const int code = WriteOutput(target, BytesOf(report->text), out, err);
    if (code != kExitOk || IsStandardOutput(target)) return code;
    out << "Wrote " << analysed.result.logEntries.size() << " Command Log lines to " << TerminalText(target.string()) << '\n';
    return kExitOk;
}

// The classes are sorted by code, so the help lists them in numeric order whatever the table's
// order. An item joins the current line unless the line plus a blank plus the item would pass 90
// columns; then the line is closed and the item starts a new indented one. The last item carries
// ")" and the others ",".
std::string CommandClassCodesHelp(std::size_t indent) {
    constexpr std::size_t kWidth = 90;
    std::vector<CommandClassInfo> classes(FilterableCommandClasses().begin(), FilterableCommandClasses().end());
    std::sort(classes.begin(), classes.end(), [](const CommandClassInfo& a, const CommandClassInfo& b) {
        return CommandClassCode(a.commandClass) < CommandClassCode(b.commandClass);
    });
    std::string text;
    std::string line = std::string(indent, ' ') + "code (";
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const std::string item = std::to_string(CommandClassCode(classes[i].commandClass)) + " " +
                                 std::string(classes[i].shortName) + (i + 1 < classes.size() ? "," : ")");
        if (line.size() + 1 + item.size() > kWidth) {
            text += line + "\n";
            line = std::string(indent, ' ') + item;
        } else {
            // The first item follows "(" with no blank; line is never empty here, so back() is
            // valid.
            line += (line.back() == '(' ? "" : " ") + item;
        }
    }
    return text + line + "\n";
}

// An entry is printed only if it passes both filters. A filter left at its "all" value lets every
// entry through. The command returns kExitOk even when no line matches.
int RunLogCommand(const AnalysedReplay& analysed, const LogFilter& filter, std::ostream& out) {
    for (const LogEntry& entry : analysed.result.logEntries) {
        if (filter.player != kAllPlayers && filter.player != entry.playerNumber) continue;
        if (filter.commandClass != kAllCommandClassesCode && filter.commandClass != CommandClassCode(entry.commandClass))
            continue;
        out << TerminalText(Utf8FromUtf16(LogLine(entry))) << '\n';
    }
    return kExitOk;
}

// Time and channel are converted from Windows-1252, and sender and message from UTF-16. The joined
// line then goes through TerminalText as one piece.
int RunChatCommand(const AnalysedReplay& analysed, bool showLag, std::ostream& out) {
    for (const ChatRecord& record : analysed.result.chat) {
        if (IsLagWarning(record) && !showLag) continue;
        out << TerminalText(Utf8FromWindows1252(FormatGameTime(record.seconds) + " [" + ChatChannelName(record.channel) +
                                                "] ") +
                            Utf8FromUtf16(record.sender + u": " + record.message))
            << '\n';
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
