// `summary`: one row per replay of the given files and folders.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "cli/ReplayAnalysis.h"
#include "cli/ReplaySummary.h"

namespace tarnwick::cli {

enum class SummaryFormat { Text, Csv, Json };

struct SummaryRequest {
    std::vector<std::filesystem::path> paths;
    bool recursive = false;
    SummaryFormat format = SummaryFormat::Text;
    unsigned jobs = 1;
    bool progress = false;  // a progress line on `err`, for a terminal
    bool unique = false;    // one row per match: the copy with the most bytes
    bool players = false;   // one row per player name instead, copies counted once
    std::filesystem::path cacheFile = {};  // rows of unchanged files kept here between runs; empty: none
};

// The files of the request, summarised, with their match keys; a progress line when asked.
std::vector<SummaryRow> SummariseRequest(const SummaryRequest& request, const CommonOptions& options, std::ostream& err);

// When the request found no file: "no replays found", with a hint when its folders hold
// replays only in sub-folders.
int ReportNoReplaysFound(const SummaryRequest& request, std::ostream& err);

// Exit code 0 when at least one replay was read; otherwise 3 when a file was not a replay, 2
// when nothing could be read at all.
int RunSummaryCommand(const SummaryRequest& request, const CommonOptions& options, std::ostream& out,
                      std::ostream& err);

}  // namespace tarnwick::cli
