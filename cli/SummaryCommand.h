// `summary`: one row per replay of the given files and folders.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

enum class SummaryFormat { Text, Csv, Json };

struct SummaryRequest {
    std::vector<std::filesystem::path> paths;
    bool recursive = false;
    SummaryFormat format = SummaryFormat::Text;
    unsigned jobs = 1;
    bool progress = false;  // a progress line on `err`, for a terminal
};

// Exit code 0 when at least one replay was read; otherwise 3 when a file was not a replay, 2
// when nothing could be read at all.
int RunSummaryCommand(const SummaryRequest& request, const CommonOptions& options, std::ostream& out,
                      std::ostream& err);

}  // namespace tarnwick::cli
