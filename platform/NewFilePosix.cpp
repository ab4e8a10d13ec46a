// A new file without replacing another on POSIX systems: a private temporary file, then link().
#include "platform/NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/TemporaryFile.h"

namespace tarnwick {
namespace {

Problem WriteProblem(int error) { return {ProblemKind::WriteFailed, std::strerror(error)}; }

// Owner first: a change of owner clears the set-id bits that the mode then sets.
Result<> GiveAccess(int fd, const NewFileAccess& access) {
    if (access.keepOwner && fchown(fd, access.owner, access.group) != 0) {
        // Only root gives files away; a member of the group may still hand the group on. What
        // cannot be given stays the runner's, as with mv.
        if (errno != EPERM) return WriteProblem(errno);
        (void)fchown(fd, static_cast<uid_t>(-1), access.group);
    }
    if (fchmod(fd, static_cast<mode_t>(access.mode & 07777)) != 0) return WriteProblem(errno);
    return Done{};
}

// The errors of link() on a file system that has no hard links (FAT, some network shares).
bool HasNoHardLinks(int error) { return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

Result<std::filesystem::path> WriteHiddenFile(const std::filesystem::path& folder, std::string_view bytes,
                                              const NewFileAccess& access) {
    // Created private: nobody else can open it before it has its access, and the bytes may be private.
    Result<platform::TemporaryFile> temporary = platform::TemporaryFile::CreateIn(folder, 0600);
    if (!temporary) return temporary.Failure();
    if (Result<> written = temporary->WriteAndFlush(bytes); !written) return written.Failure();
    if (Result<> given = GiveAccess(static_cast<int>(temporary->Handle()), access); !given) return given.Failure();
    if (Result<> closed = temporary->Close(); !closed) return closed.Failure();
    temporary->Keep();
    return temporary->Path();
}

Result<NewNameOutcome> MoveToNewName(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (link(from.c_str(), to.c_str()) == 0) {
        // The file has both names now; losing the temporary one later costs nothing, the next run
        // removes it as stale.
        (void)unlink(from.c_str());
        return NewNameOutcome::Placed;
    }
    if (errno == EEXIST) return NewNameOutcome::NameTaken;
    if (!HasNoHardLinks(errno)) return WriteProblem(errno);
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return NewNameOutcome::Placed;
    if (errno == EEXIST) return NewNameOutcome::NameTaken;
    if (errno != EINVAL && errno != ENOSYS) return WriteProblem(errno);
#endif
    return Problem{ProblemKind::WriteFailed,
                   "the folder's file system cannot add a file without the risk of replacing another"};
}

}  // namespace tarnwick
