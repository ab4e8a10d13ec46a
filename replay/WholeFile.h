// Writing a whole file in one piece, with a reason the user can read when it fails.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

struct FileWriteResult {
    bool ok = false;
    std::string reason;  // why it failed, for the user; empty on success
};

// Writes the bytes to a new temporary file beside `file`, flushes it to the disk and then moves it
// over `file` in one step, so readers see the old file or the whole new one, never a cut-off one.
// On failure the temporary file is removed, the old file stays as it was, and `reason` holds the
// system's reason (no space left, permission denied, ...). A symbolic link at `file` is replaced
// by the new file; what it pointed to is not touched. An existing file's permissions are kept.
FileWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Creates or replaces the file and writes the bytes as they are (through WriteFileAtomically).
FileWriteResult WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tarnwick
