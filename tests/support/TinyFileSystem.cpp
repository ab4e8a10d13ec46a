// Mounting, filling and removing the tiny tmpfs of the full-disk tests.
#include "tests/support/TinyFileSystem.h"

#include <atomic>
#include <cstdio>
#include <string>

#if defined(__linux__)
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace tarnwick::test {

// Mount creates a fresh folder, mounts a 64 KB tmpfs on it and returns an owner whose destructor
// unmounts it and deletes the folder. Fill then uses up all of its space.
std::unique_ptr<TinyFileSystem> TinyFileSystem::Mount() {
#if defined(__linux__)
    if (geteuid() != 0) return nullptr;
    static std::atomic<int> counter{0};
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tarnwick-tiny-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return nullptr;
    if (mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") != 0) {
        // Removes the empty folder so a failed mount leaves nothing behind.
        std::filesystem::remove(path, ec);
        return nullptr;
    }
    return std::unique_ptr<TinyFileSystem>(new TinyFileSystem(path));
#else
    return nullptr;
#endif
}

TinyFileSystem::~TinyFileSystem() {
#if defined(__linux__)
    // MNT_DETACH unmounts even while a file is still open.
    umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    std::filesystem::remove(path_, ec);
#endif
}

void TinyFileSystem::Fill() const {
    std::FILE* file = std::fopen((path_ / "filler").string().c_str(), "wb");
    if (file == nullptr) return;
    // Without buffering, each fwrite reaches the file system, so the first short write marks the
    // full disk.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const std::string block(512, 'f');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size()) {}
    // Single bytes use up what remains below one 512-byte block.
    while (std::fwrite(block.data(), 1, 1, file) == 1) {}
    std::fclose(file);
}

}  // namespace tarnwick::test
