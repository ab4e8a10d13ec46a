// `export`, `log` and `chat`: the Command Log as the batch report file, and the Command Log and
// the Chat Log on the terminal.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/ExitCodes.h"
#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

// Writes the Command Log byte for byte as the desktop program's batch mode does: to REPLAY.rec.txt
// (the replay's whole name with ".txt" added), or to `outFile` when one is given ("-": standard
// output), for a replay on a share that cannot be written.
int RunExportCommand(const AnalysedReplay& analysed, const std::optional<std::filesystem::path>& outFile,
                     std::ostream& out, std::ostream& err);

struct LogFilter {
    int player = 0;        // player number, 0 for all
    int commandClass = kAllCommandClassesCode;  // class code as the user gives it
};

// "code (1 production, 3 buildings, ...)" from the class table for the usage text, wrapped at
// 90 columns, each line indented by `indent`.
std::string CommandClassCodesHelp(std::size_t indent);

// The report's line format, UTF-8, one line per entry that passes the filter.
int RunLogCommand(const AnalysedReplay& analysed, const LogFilter& filter, std::ostream& out);

// Time, " [channel] ", sender, ": ", message; lag warnings only with `showLag`.
int RunChatCommand(const AnalysedReplay& analysed, bool showLag, std::ostream& out);

}  // namespace tarnwick::cli
