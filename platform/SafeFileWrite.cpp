// The safe write: the temporary file's name and the check every system shares.
#include "platform/SafeFileWrite.h"

#include <atomic>
#include <chrono>
#include <string>

#include "platform/TemporaryName.h"

namespace tarnwick::platform {

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file, unsigned long processId, int attempt) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // A leading dot hides it from listings while it exists.
    std::filesystem::path name(".");
    name += file.filename();
    name += ".tmp" + std::to_string(processId) + "-" + std::to_string(counter++) + "-" +
            std::to_string(static_cast<unsigned long long>(stamp) % 1000000u) + "-" + std::to_string(attempt);
    return file.parent_path() / name;
}

}  // namespace tarnwick::platform

namespace tarnwick {

Result<> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    if (file.empty() || !file.has_filename()) return Problem{ProblemKind::WriteFailed, "no file name"};
    return platform::ReplaceWithNewFile(file, bytes);
}

}  // namespace tarnwick
