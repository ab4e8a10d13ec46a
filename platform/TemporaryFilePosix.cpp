// The temporary file of the safe writes on POSIX systems: O_EXCL under our name, write, fsync.
#include "platform/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/TemporaryName.h"

namespace tarnwick::platform {
namespace {

Problem WriteProblem(int error) { return {ProblemKind::WriteFailed, std::strerror(error)}; }

}  // namespace

Result<TemporaryFile> TemporaryFile::CreateIn(const std::filesystem::path& folder, unsigned posixMode) {
    // One counter serves the whole process, and being atomic, threads get different numbers. Only
    // its low 16 bits reach the name.
    static std::atomic<unsigned> next{0};  // only spreads the names; O_EXCL decides
    for (unsigned attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::filesystem::path temporary = folder / TemporaryName(static_cast<unsigned long>(getpid()), next++);
        // O_EXCL makes open fail with EEXIST on a taken name, so an existing file is never opened.
        // The mode is reduced by the umask.
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(posixMode));
        if (fd >= 0) return TemporaryFile(fd, std::move(temporary));
        if (errno != EEXIST) return WriteProblem(errno);
    }
    // After kTemporaryNameAttempts taken names, the last error, EEXIST, is reported.
    return WriteProblem(EEXIST);
}

Result<> WriteAllBytes(std::intptr_t handle, std::string_view bytes) {
    const int fd = static_cast<int>(handle);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried with the same remaining bytes.
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes with bytes still left would loop forever, so it is reported as
        // ENOSPC.
        if (written <= 0) return WriteProblem(written < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(written);
    }
    return Done{};
}

Result<> TemporaryFile::WriteAndFlush(std::string_view bytes) {
    const int fd = static_cast<int>(handle_);
    if (Result<> written = WriteAllBytes(handle_, bytes); !written) return written;
    // EINVAL: a file system that cannot sync (some FUSE ones); the bytes are written all the same.
    if (fsync(fd) != 0 && errno != EINVAL) return WriteProblem(errno);
    return Done{};
}

Result<> TemporaryFile::Close() {
    // The handle is cleared before close, so a failed close is never repeated by CloseQuietly in
    // the destructor.
    const int fd = static_cast<int>(std::exchange(handle_, -1));
    if (fd >= 0 && close(fd) != 0) return WriteProblem(errno);
    return Done{};
}

void TemporaryFile::CloseQuietly() noexcept {
    if (handle_ >= 0) close(static_cast<int>(std::exchange(handle_, -1)));
}

void TemporaryFile::Discard() noexcept {
    CloseQuietly();
    if (!kept_ && !path_.empty()) unlink(path_.c_str());
    // Once set, any later Discard of this object deletes nothing until a new file is moved in.
    kept_ = true;
}

}  // namespace tarnwick::platform
