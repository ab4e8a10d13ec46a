// Loading a replay file into memory and testing its signature.
#pragma once

#include <cstdint>
#include <filesystem>

#include "replay/Replay.h"
#include "replay/Result.h"

namespace tarnwick {

// Real replays are 1 to 10 MB; anything past this is refused rather than read, so that a device,
// a sparse file or one that another program keeps growing cannot exhaust memory or time.
inline constexpr std::uintmax_t kMaxReplayBytes = 256u * 1024u * 1024u;

// Reads the whole file, which must pass the signature test. Only regular files are read (a FIFO
// without a writer would block in open, a device never ends). A failure is CouldNotOpen (also a
// missing file or a folder), NotRegularFile, TooLarge or NotAReplay, its message the text the
// window shows for it (LoadProblemText).
Result<Replay> LoadReplayFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxReplayBytes);
// The same, reading into `buffer`'s memory: a reader of many files hands back the last replay's
// bytes, so that each file costs no new allocation (under Wine a fresh 2 MB costs more than its read).
Result<Replay> LoadReplayFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string buffer);

// True when "COH__REC" begins at an offset from 0 to 32.
bool HasReplaySignature(const Replay& replay);

// The text the match information box shows for a failed load: NotRegularFile and TooLarge are
// refusals before or while reading, shown as a file that could not be opened.
const char* LoadProblemText(ProblemKind kind);
// Why a refused file was not read, for the CLI's message; empty for the other kinds.
const char* LoadProblemReason(ProblemKind kind);

}  // namespace tarnwick
