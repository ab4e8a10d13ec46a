// `tarnwick-cli organize FOLDER... --into DEST`: copies or moves replays into one folder under
// names made from their match.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/ReplayAnalysis.h"
#include "integration/ReplayOrganize.h"
#include "reports/RecordedDate.h"

namespace tarnwick::cli {

struct OrganizeCommandRequest {
    std::vector<std::filesystem::path> paths;  // folders (their .rec files) or single files
    std::filesystem::path destination;
    std::optional<std::string> nameTemplate;  // nothing: the default
    bool recursive = false;
    bool move = false;
    bool dryRun = false;
    // Asked before each file: a signal number that asks the run to stop there, 0 to go on.
    std::function<int()> stopSignal;
    DateOrder dateOrder = DateOrder::Unset;  // {date} of an ambiguous date; Unset: the file's time decides
};

// Prints a line per file: what was (or would be) done, which replay was already there, which
// moved replay's source was kept (changed after it was read, or could not be removed), which file
// is no replay and was left alone; then a summary line. An unknown template field is a usage
// error. After every file was handled: a copy that failed gives kExitCannotWrite, else a kept
// source kExitSourcesKept; no replay at all gives kExitCouldNotOpen (nothing found) or
// kExitNotAReplay. A stop signal ends the run between two files with the summary and
// ExitCodeForSignal.
int RunOrganizeCommand(integration::OrganizeFiles& files, const OrganizeCommandRequest& request,
                       const CommonOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
