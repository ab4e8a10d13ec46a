// A file's facts on POSIX systems: one stat.
#include "platform/FileFacts.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tarnwick {

// stat follows symbolic links. ENOENT gives Missing; any other errno gives CouldNotOpen, with
// strerror's text as the reason.
Result<FileFacts> ReadFileFacts(const std::filesystem::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0)
        return Problem{errno == ENOENT ? ProblemKind::Missing : ProblemKind::CouldNotOpen, std::strerror(errno)};
    FileFacts facts;
    facts.device = static_cast<std::uint64_t>(info.st_dev);
    facts.index = static_cast<std::uint64_t>(info.st_ino);
    facts.size = static_cast<std::uint64_t>(info.st_size);
    // The seconds are scaled to nanoseconds and the nanosecond part is added. For example, 2 s and
    // 500 ns gives 2000000500.
    facts.modifiedStamp = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    facts.mode = static_cast<std::uint32_t>(info.st_mode & 07777);
    facts.owner = static_cast<std::uint32_t>(info.st_uid);
    facts.group = static_cast<std::uint32_t>(info.st_gid);
    return facts;
}

}  // namespace tarnwick
