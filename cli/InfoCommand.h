// `tarnwick-cli info REPLAY`: the match information, the game settings and the players as plain text.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "cli/ExitCodes.h"
#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

int RunInfoCommand(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& out,
                   std::ostream& err);

}  // namespace tarnwick::cli
