// The file operations that renaming a replay needs, behind one small interface so that tests can make any of them fail.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/FileLock.h"
#include "platform/SafeFileWrite.h"
#include "replay/Result.h"

namespace tarnwick::integration {

class ReplayFiles {
public:
    virtual ~ReplayFiles() = default;
    // The file a path names, links followed; the path itself when it is no link.
    virtual std::filesystem::path ResolveLinks(const std::filesystem::path& file) = 0;
    virtual bool Exists(const std::filesystem::path& file) = 0;
    // Held from the read to the replace, so that two renames of one file take turns.
    virtual Result<ExclusiveFileLock> LockForRewrite(const std::filesystem::path& file) = 0;
    // Reads the file, but never more than `limit` bytes and one more, so that a file that grew
    // huge is known to differ without reading it all. A file that is not there fails as Missing.
    virtual Result<std::string> ReadUpTo(const std::filesystem::path& file, std::size_t limit) = 0;
    // Writes a new file beside `file` and moves it into place in one step; the old file survives a failure.
    virtual Result<> WriteAtomically(const std::filesystem::path& file, std::string_view bytes) = 0;
};

// The files on disk.
class DiskReplayFiles final : public ReplayFiles {
public:
    std::filesystem::path ResolveLinks(const std::filesystem::path& file) override;
    bool Exists(const std::filesystem::path& file) override;
    Result<ExclusiveFileLock> LockForRewrite(const std::filesystem::path& file) override;
    Result<std::string> ReadUpTo(const std::filesystem::path& file, std::size_t limit) override;
    Result<> WriteAtomically(const std::filesystem::path& file, std::string_view bytes) override;
};

}  // namespace tarnwick::integration
