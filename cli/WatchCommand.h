// `tarnwick-cli watch FOLDER --into DEST`: keeps every match the game records as FOLDER/temp.rec by
// copying each one into DEST under a name made from its match, until stopped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/ReplayAnalysis.h"
#include "collection/KeepMatches.h"
#include "integration/ReplayOrganize.h"
#include "reports/RecordedDate.h"

namespace tarnwick::cli {

struct WatchCommandRequest {
    std::filesystem::path folder;  // the game's playback folder
    std::filesystem::path destination;
    std::optional<std::string> nameTemplate;  // nothing: the default
    DateOrder dateOrder = DateOrder::Unset;
    // Asked between looks and while a copy is made: a signal number that asks the watch to end, 0 to go on.
    std::function<int()> stopSignal;
    std::int64_t settleMs = collection::kDefaultSettleMs;
};

// Prints a line per match kept (where it went), found kept already, left alone (no replay) or
// changed while it was copied; a copy that failed goes to the error stream and is tried again
// later. Runs until the stop signal: then a summary line, "watch stopped by SIGINT" on the error
// stream and kExitOk. A folder that is not there gives kExitCouldNotOpen at once; an unknown
// template field is a usage error.
int RunWatchCommand(integration::OrganizeFiles& files, const WatchCommandRequest& request,
                    const CommonOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
