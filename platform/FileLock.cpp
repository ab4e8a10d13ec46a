// The rewrite lock's ownership; each system's file has Acquire and Release.
#include "platform/FileLock.h"

#include <utility>

namespace tarnwick {

ExclusiveFileLock::ExclusiveFileLock(ExclusiveFileLock&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)) {}

ExclusiveFileLock& ExclusiveFileLock::operator=(ExclusiveFileLock&& other) noexcept {
    if (this != &other) {
        Release();
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

ExclusiveFileLock::~ExclusiveFileLock() { Release(); }

}  // namespace tarnwick
