// Loading a replay file into memory and testing its signature.
#pragma once

#include <filesystem>

#include "replay/Replay.h"

namespace tarnwick {

enum class LoadStatus { Loaded, CouldNotOpen, NotAReplay };

// Reads the whole file into `replay`. When the file cannot be opened (or read whole), `replay`
// keeps what it held; otherwise it holds the file, also when the signature test fails.
LoadStatus LoadReplayFile(const std::filesystem::path& path, Replay& replay);

// True when "COH__REC" begins at an offset from 0 to 32.
bool HasReplaySignature(const Replay& replay);

// The text the match information box shows for a failed load; empty for Loaded.
const char* LoadStatusMessage(LoadStatus status);

}  // namespace tarnwick
