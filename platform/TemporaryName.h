// What the safe write's system implementations share: temporary names, their clean-up, their entry point.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "replay/Result.h"

namespace tarnwick::platform {

// ".tarnwick-PPPPPPPP-NNNN.tmp" beside `file`: the writer's process id and a number, both in hex.
// The name has a fixed length, so a target whose own name is at the file-name limit can still be
// written, and it says whose it is, so a later writer can remove it when its writer has died.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file, unsigned long processId, unsigned number);
// The name alone, for a file in a folder.
std::string TemporaryName(unsigned long processId, unsigned number);

// The writer's process id in a temporary name of ours; nothing for any other name.
std::optional<unsigned long> TemporaryNameWriter(std::string_view fileName);

// How many names a writer tries before it gives up on finding a free one.
inline constexpr unsigned kTemporaryNameAttempts = 16;

// Writes every byte to an open file (a file descriptor on POSIX, a HANDLE on Windows); WriteFailed
// with the system's reason.
Result<> WriteAllBytes(std::intptr_t handle, std::string_view bytes);

// Writes a temporary file beside `file` and moves it into place, or writes a FIFO or device in
// place; one implementation per system.
Result<> ReplaceWithNewFile(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files of ours in `folder` whose writer is no longer running (killed, or
// the machine lost power mid-write). Never fails: what cannot be removed stays.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace tarnwick::platform
