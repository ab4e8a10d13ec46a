// Putting a new file into a folder without ever replacing one that is there: written under our
// hidden temporary name first, then given its name only while that name is free.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/FileFacts.h"
#include "replay/Result.h"

namespace tarnwick {

// Who may read a new file: the permission bits of the file it copies and, when asked, its owner
// and group, as far as the runner may give them away (mv does the same). Windows ignores all of it.
struct NewFileAccess {
    std::uint32_t mode = 0600;
    bool keepOwner = false;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
};

// The access of `original` for its copy.
NewFileAccess AccessLike(const FileFacts& original, bool keepOwner);

// Writes `bytes` to a new file under our hidden temporary name in `folder`, flushed to the disk,
// with `access`, and returns its path; the caller reads it back, puts it in place with
// MoveToNewName or removes it. WriteFailed with the system's reason, and then nothing is left.
Result<std::filesystem::path> WriteHiddenFile(const std::filesystem::path& folder, std::string_view bytes,
                                              const NewFileAccess& access);

enum class NewNameOutcome {
    Placed,     // `from` is gone and the file has the name `to`
    NameTaken,  // a file, link or folder has the name already; both are as they were
};

// Gives the file `from` the name `to` (in the same folder) in one step, but only while nothing has
// that name. POSIX: a hard link, then `from` unlinked (renameat2 with RENAME_NOREPLACE on file
// systems without hard links); Windows: MoveFileExW without MOVEFILE_REPLACE_EXISTING. WriteFailed
// with the system's reason (also where the file system offers neither way).
Result<NewNameOutcome> MoveToNewName(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tarnwick
