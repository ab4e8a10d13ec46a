// `check`: a referee's look at a week of matches against a league's rules file.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "cli/SummaryCommand.h"

namespace tarnwick::cli {

struct CheckRequest {
    std::filesystem::path rulesFile;
    SummaryRequest matches;  // the replays; `unique` and `players` are not used
};

// PASS or FLAG per match (copies of a match checked once, the copy with the most bytes) with
// every reason. Exit code 0 when every match passes, 5 when one is flagged; 1 for a rules file
// that cannot be read as rules, 2 when it or every replay path cannot be opened.
int RunCheckCommand(const CheckRequest& request, const CommonOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
