// `tarnwick-cli info REPLAY`: the match information, the game settings and the players as plain text.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace tarnwick::cli {

// Exit codes shared by the commands that read a replay.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitCouldNotOpen = 2;
inline constexpr int kExitNotAReplay = 3;

int RunInfoCommand(const std::filesystem::path& replayPath, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
