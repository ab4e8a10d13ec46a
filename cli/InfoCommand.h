// `tarnwick-cli info REPLAY`: the match information, the game settings and the players as plain text.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "cli/ExitCodes.h"
#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

int RunInfoCommand(const AnalysedReplay& analysed, std::ostream& out);

}  // namespace tarnwick::cli
