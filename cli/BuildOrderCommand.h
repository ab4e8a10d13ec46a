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

int RunBuildOrderCommand(const std::filesystem::path& replayPath, const CommonOptions& options,
                         const BuildOrderFilter& filter, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
