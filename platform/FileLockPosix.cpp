// The rewrite lock on POSIX systems: flock on the file the path names.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarnwick {

void ExclusiveFileLock::Release() noexcept {
    if (handle_ >= 0) close(static_cast<int>(handle_));  // closing lets the lock go
    handle_ = -1;
}

Result<ExclusiveFileLock> ExclusiveFileLock::Acquire(const std::filesystem::path& file) {
    // A writer that held the lock replaces the file before it lets go: the lock then sits on a
    // file the path no longer names, so lock again, on what the path names now.
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) return Problem{errno == ENOENT ? ProblemKind::Missing : ProblemKind::CouldNotOpen, std::strerror(errno)};
        int locked = flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR) locked = flock(fd, LOCK_EX);
        if (locked != 0) {
            const int error = errno;
            close(fd);
            return Problem{ProblemKind::CouldNotOpen, std::strerror(error)};
        }
        struct stat held {};
        struct stat named {};
        const bool same = fstat(fd, &held) == 0 && stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                          held.st_ino == named.st_ino;
        if (same) return ExclusiveFileLock(fd);
        close(fd);
    }
    return Problem{ProblemKind::ChangedOnDisk, "the file keeps being replaced"};
}

}  // namespace tarnwick
