// Loading a replay file into memory and testing its signature.
#pragma once

#include <cstdint>
#include <filesystem>

#include "replay/Replay.h"

namespace tarnwick {

// NotRegularFile and TooLarge are refusals before or while reading; the window shows them as a
// file that could not be opened, the CLI adds the reason.
enum class LoadStatus { Loaded, CouldNotOpen, NotAReplay, NotRegularFile, TooLarge };

// Real replays are 1 to 10 MB; anything past this is refused rather than read, so that a device,
// a sparse file or one that another program keeps growing cannot exhaust memory or time.
inline constexpr std::uintmax_t kMaxReplayBytes = 256u * 1024u * 1024u;

// Reads the whole file into `replay`. When the file cannot be opened (or read whole), `replay`
// keeps what it held; otherwise it holds the file, also when the signature test fails. Only
// regular files are read (a FIFO without a writer would block in open, a device never ends).
LoadStatus LoadReplayFile(const std::filesystem::path& path, Replay& replay,
                          std::uintmax_t maxBytes = kMaxReplayBytes);

// True when "COH__REC" begins at an offset from 0 to 32.
bool HasReplaySignature(const Replay& replay);

// The text the match information box shows for a failed load; empty for Loaded.
const char* LoadStatusMessage(LoadStatus status);
// Why a refused file was not read, for the CLI's message; empty for the other statuses.
const char* LoadStatusReason(LoadStatus status);

}  // namespace tarnwick
