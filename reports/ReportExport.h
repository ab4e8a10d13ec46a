// The batch report: the Command Log as plain text beside the replay.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "replay/Result.h"
#include "reports/CommandLog.h"

namespace tarnwick {

inline constexpr std::size_t kMaxPathUnits = 260;  // the replay path's limit, terminator included

// One line per entry: time, player, text, CR LF; 8-bit as held, no byte-order mark.
NarrowText BuildReportText(const std::vector<LogEntry>& entries);

// The replay path with ".txt" appended to the whole name; nothing when the result would not fit
// the path limit (the desktop program refuses such paths rather than cutting them).
std::optional<std::filesystem::path> ReportPathFor(const std::filesystem::path& replayPath,
                                                   std::size_t maxPathUnits = kMaxPathUnits);

inline constexpr const char* kReportWriteError = "Problem writing export file.";

struct ReportFile {
    std::filesystem::path path;
    NarrowText text;
};

// The report and where it goes beside the replay, for the edges to write; a path too long for the
// suffix is refused (WriteFailed, as a failed write is reported).
Result<ReportFile> BatchReportFile(const std::filesystem::path& replayPath, const std::vector<LogEntry>& entries,
                                   std::size_t maxPathUnits = kMaxPathUnits);

}  // namespace tarnwick
