// `tarnwick-cli organize FOLDER... --into DEST`: copies or moves replays into one folder under
// names made from their match.
#pragma once

#include <filesystem>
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
    DateOrder dateOrder = DateOrder::Unset;  // {date} of an ambiguous date; Unset: the file's time decides
};

// Prints a line per file: what was (or would be) done, which replay was already there, which
// file is no replay and was left alone. An unknown template field is a usage error; a copy or
// removal that failed gives kExitCannotWrite after every other file was handled; no replay at
// all gives kExitCouldNotOpen (nothing found) or kExitNotAReplay.
int RunOrganizeCommand(integration::OrganizeFiles& files, const OrganizeCommandRequest& request,
                       const CommonOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
