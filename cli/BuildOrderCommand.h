// `build-order`: per player, what they produced, built, researched and chose, with the time.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

struct BuildOrderFilter {
    int player = 0;                     // player number, 0 for all
    std::optional<int> untilSeconds;    // the last game second shown
};

int RunBuildOrderCommand(const AnalysedReplay& analysed, const BuildOrderFilter& filter, std::ostream& out);

}  // namespace tarnwick::cli
