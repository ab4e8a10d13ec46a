// `summary`: one row per replay of the given files and folders.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "cli/ReplayAnalysis.h"
#include "collection/ReplayRow.h"
#include "collection/ScanRows.h"

namespace tarnwick::cli {

enum class SummaryFormat { Text, Csv, Json };

struct SummaryRequest {
    std::vector<std::filesystem::path> paths;
    bool recursive = false;
    SummaryFormat format = SummaryFormat::Text;
    unsigned jobs = 1;
    bool progress = false;  // a progress line on `err`, for a terminal
    bool unique = false;    // one row per match: its best copy
    bool players = false;   // one row per player name instead, copies counted once
    std::filesystem::path cacheFile = {};  // rows of unchanged files kept here between runs; empty: none
    DateOrder dateOrder = DateOrder::Unset;  // ambiguous dates; Unset: the file's write time decides
    std::filesystem::path rosterFile = {};   // with `players`: names merged through it; empty: none
};

// The scan of the request under the common options (band, data file).
collection::ScanRequest ScanRequestOf(const SummaryRequest& request, const CommonOptions& options);

// A --cache FILE that may not be written (no cache of ours, a replay, standard output) as the
// usage failure it is; nothing when it may.
std::optional<CliFailure> RefusedCacheFile(const SummaryRequest& request, const std::string& command);

// The files of the request as rows in path order, with their match keys and ambiguous dates in the
// request's order; a progress line when asked.
std::vector<collection::ReplayRow> SummariseRequest(const SummaryRequest& request, const CommonOptions& options,
                                                    std::ostream& err);

// When the request found no file: "no replays found", with a hint when its folders hold
// replays only in sub-folders.
int ReportNoReplaysFound(const SummaryRequest& request, std::ostream& err);

// Exit code 0 when at least one replay was read; otherwise 3 when a file was not a replay, 2
// when nothing could be read at all.
int RunSummaryCommand(const SummaryRequest& request, const CommonOptions& options, std::ostream& out,
                      std::ostream& err);

}  // namespace tarnwick::cli
