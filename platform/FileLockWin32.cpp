// The rewrite lock on Windows: nothing is held yet. A lock would need a handle kept open on the
// file, and MoveFileEx cannot replace a file held open on every Windows version (nor under Wine);
// the desktop program rewrites only the replay open in its own window.
#include "platform/FileLock.h"

namespace tarnwick {

void ExclusiveFileLock::Release() noexcept { handle_ = -1; }

Result<ExclusiveFileLock> ExclusiveFileLock::Acquire(const std::filesystem::path&) { return ExclusiveFileLock(); }

}  // namespace tarnwick
