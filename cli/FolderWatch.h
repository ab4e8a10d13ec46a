// Waiting for a folder to change: inotify on Linux; where that is missing or fails, a plain wait, so
// the caller simply looks again every second.
#pragma once

#include <filesystem>

namespace tarnwick::cli {

class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Returns when something in the folder changed, a signal came, or `timeoutMs` passed (at most a
    // second without inotify, so a change is noticed by the next look).
    void Wait(int timeoutMs);
    bool Notified() const noexcept { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace tarnwick::cli
