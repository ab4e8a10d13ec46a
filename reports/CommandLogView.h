// The Command Log's text: one entry as a line, and the filtered coloured view.
#pragma once

#include <optional>
#include <vector>

#include "reports/ColoredText.h"
#include "reports/CommandLog.h"

namespace tarnwick {

// "hh:mm:ss player text": a line as the report and the CLI print it, without its line end.
NarrowText LogLine(const LogEntry& entry);

// The Command Log view's text for a player number (0 all) and a class (nothing: all).
NarrowRuns CommandLogRuns(const std::vector<LogEntry>& entries, int playerFilter,
                          std::optional<CommandClass> classFilter);

}  // namespace tarnwick
