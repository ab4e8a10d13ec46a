// A temporary file of ours being written: created under our hidden temporary name, and removed
// again unless it was handed on, so that no failure leaves one behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "replay/Result.h"

namespace tarnwick::platform {

class TemporaryFile {
public:
    // Creates a new file (never one that was there) under a free temporary name in `folder` (the
    // current one when empty), open for writing. POSIX creates it with `posixMode` less the umask;
    // Windows ignores it. WriteFailed with the system's reason.
    static Result<TemporaryFile> CreateIn(const std::filesystem::path& folder, unsigned posixMode);

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    // Closes the file and removes it, unless Keep() was called.
    ~TemporaryFile();

    // A file descriptor on POSIX, a HANDLE on Windows; -1 once closed.
    std::intptr_t Handle() const { return handle_; }
    const std::filesystem::path& Path() const { return path_; }

    // Writes every byte and flushes them to the disk.
    Result<> WriteAndFlush(std::string_view bytes);
    // Closes the file; a failure to close is a failure to write (NFS reports it there).
    Result<> Close();
    // The file is the caller's from now on: moved into place, or to be removed by the caller.
    void Keep() { kept_ = true; }

private:
    TemporaryFile(std::intptr_t handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}
    void CloseQuietly() noexcept;
    void Discard() noexcept;

    std::intptr_t handle_ = -1;
    std::filesystem::path path_;
    bool kept_ = false;
};

}  // namespace tarnwick::platform
