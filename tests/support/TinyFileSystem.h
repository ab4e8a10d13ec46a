// A full disk for tests: a tiny tmpfs mounted in a temporary folder, filled to the last byte.
// Only possible as root on Linux; elsewhere Mount() gives nothing and the test skips.
#pragma once

#include <filesystem>
#include <memory>

namespace tarnwick::test {

class TinyFileSystem {
public:
    // Mounts a 64 KB tmpfs at a new folder, or returns nothing when that is not allowed here.
    static std::unique_ptr<TinyFileSystem> Mount();
    ~TinyFileSystem();
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a filler file until the file system has no byte left.
    void Fill() const;

private:
    explicit TinyFileSystem(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace tarnwick::test
