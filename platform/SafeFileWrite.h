// Writing a whole file in one piece, with a reason the user can read when it fails.
#pragma once

#include <filesystem>
#include <string_view>

#include "replay/Result.h"

namespace tarnwick {

// Writes the bytes to a new temporary file beside `file`, flushes it to the disk and then moves it
// over `file` in one step, so readers see the old file or the whole new one, never a cut-off one.
// On failure (ProblemKind::WriteFailed) the temporary file is removed, the old file stays as it
// was, and the message holds the system's reason (no space left, permission denied, ...). A
// symbolic link at `file` is replaced by the new file; what it pointed to is not touched. An
// existing file's permissions are kept. POSIX and Win32 each have their own implementation.
Result<> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tarnwick
