// The replay files on disk: whole reads, and writes through a temporary file moved into place.
#include "integration/ReplayFiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace tarnwick::integration {

// Disk versions of the replay-file operations: whole reads capped at a limit, link handling, and a
// lock and an atomic write that pass straight through.
Result<std::string> DiskReplayFiles::ReadUpTo(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    // Only a clean "does not exist" answer gives Missing; if the existence check itself fails, the
    // open below decides.
    if (!std::filesystem::exists(file, error) && !error) return Problem{ProblemKind::Missing, "the file is gone"};
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return Problem{ProblemKind::CouldNotOpen, errno != 0 ? std::strerror(errno) : "cannot open the file"};
    // One byte more than the limit is requested, so a result longer than limit shows the file
    // exceeded it.
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return Problem{ProblemKind::CouldNotOpen, "cannot read the file"};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::filesystem::path DiskReplayFiles::ResolveLinks(const std::filesystem::path& file) {
    std::error_code error;
    // A path that is not a link, or whose status check fails, or whose target cannot be resolved,
    // is returned as given.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return file;
    std::filesystem::path target = std::filesystem::canonical(file, error);
    return error ? file : target;
}

bool DiskReplayFiles::Exists(const std::filesystem::path& file) {
    std::error_code error;
    // symlink_status makes a dangling link count as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

Result<ExclusiveFileLock> DiskReplayFiles::LockForRewrite(const std::filesystem::path& file) {
    return ExclusiveFileLock::Acquire(file);
}

Result<> DiskReplayFiles::WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    return WriteFileAtomically(file, bytes);
}

}  // namespace tarnwick::integration
