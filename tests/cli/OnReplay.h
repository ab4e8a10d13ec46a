// Runs a command the way its row does in tarnwick-cli: the replay is loaded and analysed first.
#pragma once

#include <filesystem>
#include <ostream>
#include <utility>

#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

// `command(analysed, args...)` after the load step, or the load step's exit code and message.
template <class Command, class... Args>
int OnReplay(const std::filesystem::path& replay, const CommonOptions& options, std::ostream& err, Command command,
             Args&&... args) {
    return WithAnalysedReplay(replay, options, err,
                              [&](const AnalysedReplay& analysed) { return command(analysed, std::forward<Args>(args)...); });
}

}  // namespace tarnwick::cli
