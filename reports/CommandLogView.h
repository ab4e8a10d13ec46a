// The Command Log's text: one entry as a line, and the filtered coloured view.
#pragma once

#include <optional>
#include <vector>

#include "reports/CommandLog.h"
#include "reports/LogLines.h"

namespace tarnwick {

// "hh:mm:ss player text" without its line end, with the player's whole name.
WideText LogLine(const LogEntry& entry);
// The same in the batch report's Windows-1252: '?' for what the name holds beyond it.
NarrowText ReportLogLine(const LogEntry& entry);

// The Command Log view's lines for a player number (0 all) and a class (nothing: all): the time,
// the player and a space in the side's colour, then the words in the class's colour.
LogLines CommandLogLines(const std::vector<LogEntry>& entries, int playerFilter, std::optional<CommandClass> classFilter);

}  // namespace tarnwick
