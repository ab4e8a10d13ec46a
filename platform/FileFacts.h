// What the system says about a file: which file it is, its size, time and access, so that a later
// look can tell whether it is still the file that was read.
#pragma once

#include <cstdint>
#include <filesystem>

#include "replay/Result.h"

namespace tarnwick {

struct FileFacts {
    std::uint64_t device = 0;         // POSIX: st_dev; Windows: the volume's serial number
    std::uint64_t index = 0;          // POSIX: st_ino; Windows: the file index on that volume
    std::uint64_t size = 0;           // bytes
    std::int64_t modifiedStamp = 0;   // the modification time in the system's unit (ns on POSIX,
                                      // 100 ns on Windows): only compared, never shown
    std::uint32_t mode = 0;           // POSIX permission bits; 0 on Windows
    std::uint32_t owner = 0;          // POSIX user and group ids; 0 on Windows
    std::uint32_t group = 0;
};

// The same file with the same size and modification time: what a writer who changed it, or
// replaced it by another, would have changed. Access (mode, owner) is not part of it.
bool SameFileState(const FileFacts& a, const FileFacts& b);

// The facts of the file a path names, links followed. Missing when it is not there, CouldNotOpen
// otherwise; one implementation per system.
Result<FileFacts> ReadFileFacts(const std::filesystem::path& file);

}  // namespace tarnwick
