// The safe whole-file write on POSIX systems: temporary file, fsync, then one rename into place.
#include "platform/SafeFileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/TemporaryFile.h"
#include "platform/TemporaryName.h"

namespace tarnwick {
namespace {

Problem Failed(int error) { return {ProblemKind::WriteFailed, std::strerror(error)}; }

// A FIFO, a device or the standard output is written where it is, as other tools do: replacing it
// with a regular file would break it for everyone (as root, /dev/null itself), and a reader on a
// FIFO would get nothing.
bool WritesInPlace(const std::filesystem::path& file) {
    struct stat target {};
    if (stat(file.c_str(), &target) != 0) return false;
    if (!S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) return true;
    // /dev/stdout redirected to a file: the link is the system's, the file the caller's.
    struct stat link {};
    if (lstat(file.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return false;
    std::error_code error;
    const std::string folder = std::filesystem::weakly_canonical(file.parent_path(), error).string();
    return !error && (folder == "/dev" || folder.starts_with("/dev/") || folder.starts_with("/proc/"));
}

Result<> WriteInPlace(const std::filesystem::path& file, std::string_view bytes) {
    struct stat target {};
    const bool regular = stat(file.c_str(), &target) == 0 && S_ISREG(target.st_mode);
    const int fd = open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_APPEND : 0));
    if (fd < 0) return Failed(errno);
    Result<> written = platform::WriteAllBytes(fd, bytes);
    if (close(fd) != 0 && written) return Failed(errno);
    return written;
}

// The new file takes the replaced file's owner, group and mode, so replacing it (as root, say)
// does not take it from its owner.
Result<> KeepOwnerAndMode(int fd, const std::filesystem::path& file) {
    struct stat old {};
    // lstat: a link is replaced by the new file, and its target's owner is not ours to copy.
    if (lstat(file.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return Done{};
    if ((old.st_mode & S_IWUSR) == 0) return Problem{ProblemKind::WriteFailed, "the file is read-only"};
    if ((old.st_uid != geteuid() || old.st_gid != getegid()) && fchown(fd, old.st_uid, old.st_gid) != 0)
        return Problem{ProblemKind::WriteFailed, "the file belongs to another user or group, which it would lose"};
    (void)fchmod(fd, old.st_mode & 07777);
    return Done{};
}

}  // namespace

void platform::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    const std::string path = folder.empty() ? std::string(".") : folder.string();
    DIR* listing = opendir(path.c_str());
    if (listing == nullptr) return;
    const int folderFd = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
        const std::optional<unsigned long> writer = TemporaryNameWriter(entry->d_name);
        if (!writer || *writer == static_cast<unsigned long>(getpid())) continue;
        // Only a writer that is gone: a live process with that id may be writing it now.
        if (kill(static_cast<pid_t>(*writer), 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        if (fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_uid == geteuid()) (void)unlinkat(folderFd, entry->d_name, 0);
    }
    closedir(listing);
}

Result<> platform::ReplaceWithNewFile(const std::filesystem::path& file, std::string_view bytes) {
    if (WritesInPlace(file)) return WriteInPlace(file, bytes);
    RemoveStaleTemporaries(file.parent_path());
    Result<TemporaryFile> temporary = TemporaryFile::CreateIn(file.parent_path(), 0666);
    if (!temporary) return temporary.Failure();
    if (Result<> kept = KeepOwnerAndMode(static_cast<int>(temporary->Handle()), file); !kept) return kept;
    if (Result<> written = temporary->WriteAndFlush(bytes); !written) return written;
    if (Result<> closed = temporary->Close(); !closed) return closed;
    // rename replaces a file or a link in one step; the link's target is left alone.
    if (rename(temporary->Path().c_str(), file.c_str()) != 0) return Failed(errno);
    temporary->Keep();
    return Done{};
}

}  // namespace tarnwick
