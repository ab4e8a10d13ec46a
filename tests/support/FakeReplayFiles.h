// Replay files held in memory, with failures to order: for tests of the rename's safe order.
#pragma once

#include <filesystem>
#include <map>
#include <vector>
#include <string>

#include "integration/ReplayFiles.h"

namespace tarnwick::test {

// Files are a path-to-bytes map. Links are never resolved and the lock always succeeds, so only
// reads and writes can fail, through failRead and failWriteTo.
class FakeReplayFiles final : public integration::ReplayFiles {
public:
    std::filesystem::path ResolveLinks(const std::filesystem::path& file) override { return file; }
    bool Exists(const std::filesystem::path& file) override { return files.count(file) != 0; }
    Result<ExclusiveFileLock> LockForRewrite(const std::filesystem::path&) override { return ExclusiveFileLock(); }
    Result<std::string> ReadUpTo(const std::filesystem::path& file, std::size_t limit) override {
        if (failRead) return Problem{ProblemKind::CouldNotOpen, "injected read failure"};
        const auto it = files.find(file);
        if (it == files.end()) return Problem{ProblemKind::Missing, "the file is gone"};
        // Gives back up to limit + 1 bytes, so a file longer than the limit comes back longer than
        // the limit.
        return it->second.substr(0, limit + 1);
    }
    Result<> WriteAtomically(const std::filesystem::path& file, std::string_view bytes) override {
        // Each attempt is logged before the failure check, so `writes` also lists a refused write
        // and shows the order of attempts.
        writes.push_back(file);
        if (failWriteTo == file) return Problem{ProblemKind::WriteFailed, "injected write failure"};
        files[file] = std::string(bytes);
        return Done{};
    }

    std::map<std::filesystem::path, std::string> files;
    std::vector<std::filesystem::path> writes;
    std::filesystem::path failWriteTo;  // a write to this path fails and changes nothing
    bool failRead = false;
};

}  // namespace tarnwick::test
