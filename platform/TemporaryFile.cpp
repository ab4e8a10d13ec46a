// The temporary file's ownership, the same on every system.
#include "platform/TemporaryFile.h"

#include <utility>

namespace tarnwick::platform {

// The source is left with no handle and marked kept, so its destructor neither closes nor deletes
// the file now owned here.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_)), kept_(std::exchange(other.kept_, true)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    if (this != &other) {
        // The file this object held is closed and, unless kept, deleted before the other's is
        // taken over. The self check stops it deleting its own file.
        Discard();
        handle_ = std::exchange(other.handle_, -1);
        path_ = std::move(other.path_);
        kept_ = std::exchange(other.kept_, true);
    }
    return *this;
}

TemporaryFile::~TemporaryFile() { Discard(); }

}  // namespace tarnwick::platform
