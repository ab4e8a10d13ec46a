// Exit codes of tarnwick-cli, the same for every command.
#pragma once

namespace tarnwick::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitCouldNotOpen = 2;
inline constexpr int kExitNotAReplay = 3;
inline constexpr int kExitCannotWrite = 4;
inline constexpr int kExitFlagged = 5;  // `check`: a match breaks the rules
// `organize --move`: every replay is in DEST, but some sources were kept (they changed after they
// were read, or could not be removed), so the run did not move all it was asked to.
inline constexpr int kExitSourcesKept = 6;

}  // namespace tarnwick::cli
