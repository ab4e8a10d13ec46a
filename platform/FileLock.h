// An exclusive lock on a file from reading it to replacing it, so that two rewrites of one file
// take turns and the second one sees the first one's bytes.
#pragma once

#include <cstdint>
#include <filesystem>

#include "replay/Result.h"

namespace tarnwick {

class ExclusiveFileLock {
public:
    // Holds no lock: for files that are not on a disk (tests) and systems without the lock.
    ExclusiveFileLock() = default;
    ExclusiveFileLock(ExclusiveFileLock&& other) noexcept;
    ExclusiveFileLock& operator=(ExclusiveFileLock&& other) noexcept;
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;
    ~ExclusiveFileLock();

    // Waits until no other writer holds the file, then holds it until destroyed. The lock is on
    // the file the path names once it is held (a writer that replaced it meanwhile is waited out
    // and the new file is locked). A missing file fails as Missing, others as CouldNotOpen.
    static Result<ExclusiveFileLock> Acquire(const std::filesystem::path& file);

private:
    explicit ExclusiveFileLock(std::intptr_t handle) : handle_(handle) {}
    void Release() noexcept;

    std::intptr_t handle_ = -1;  // a file descriptor; -1 when nothing is held
};

}  // namespace tarnwick
