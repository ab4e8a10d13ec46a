// The safe whole-file write on POSIX systems: temporary file, fsync, then one rename into place.
#include "platform/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/TemporaryName.h"

namespace tarnwick {
namespace {

Problem Failed(const std::filesystem::path& temporary, int error) {
    if (!temporary.empty()) unlink(temporary.c_str());
    return {ProblemKind::WriteFailed, std::strerror(error)};
}

}  // namespace

Result<> platform::ReplaceWithNewFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < platform::kTemporaryNameAttempts && fd < 0; ++attempt) {
        temporary = platform::TemporaryPathFor(file, static_cast<unsigned long>(getpid()), attempt);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Failed({}, errno);
    }
    if (fd < 0) return Failed({}, errno);
    // A replaced file keeps its permissions (lstat: a link's target is not ours to copy from).
    struct stat old {};
    if (lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) (void)fchmod(fd, old.st_mode & 07777);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            close(fd);
            return Failed(temporary, error);
        }
        done += static_cast<std::size_t>(written);
    }
    if (fsync(fd) != 0 && errno != EINVAL) {
        const int error = errno;
        close(fd);
        return Failed(temporary, error);
    }
    if (close(fd) != 0) return Failed(temporary, errno);
    // rename replaces a file or a link in one step; the link's target is left alone.
    if (rename(temporary.c_str(), file.c_str()) != 0) return Failed(temporary, errno);
    return Done{};
}

}  // namespace tarnwick
