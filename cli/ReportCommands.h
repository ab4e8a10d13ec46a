// `export`, `log` and `chat`: the Command Log as the batch report file, and the Command Log and
// the Chat Log on the terminal.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "cli/ExitCodes.h"
#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

// Writes REPLAY.txt byte for byte as the desktop program's batch mode does.
int RunExportCommand(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& out,
                     std::ostream& err);

struct LogFilter {
    int player = 0;        // player number, 0 for all
    int commandClass = kAllCommandClassesCode;  // class code as the user gives it
};

// The report's line format, UTF-8, one line per entry that passes the filter.
int RunLogCommand(const std::filesystem::path& replayPath, const CommonOptions& options, const LogFilter& filter,
                  std::ostream& out, std::ostream& err);

// Time, " [channel] ", sender, ": ", message; lag warnings only with `showLag`.
int RunChatCommand(const std::filesystem::path& replayPath, const CommonOptions& options, bool showLag,
                   std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
