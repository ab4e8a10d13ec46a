// Reading a folder's replays on worker threads for the replay library, so that the window answers
// while hundreds of files are read; the rows reach the window in batches through its messages.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "analysis/ReplayListing.h"
#include "gamedata/GameData.h"

namespace tarnwick::app {

class LibraryScan {
public:
    // Starts at once; `notify` gets `message` whenever rows wait to be taken (once until they are).
    LibraryScan(std::filesystem::path folder, bool recursive, GameData gameData, HWND notify, UINT message);
    // Stops the workers after the file each is reading and waits for them.
    ~LibraryScan();
    LibraryScan(const LibraryScan&) = delete;
    LibraryScan& operator=(const LibraryScan&) = delete;

    // The rows read since the last call, in no particular order.
    std::vector<ListedReplay> TakeRows();
    bool Finished() const noexcept { return finished_.load(); }
    std::size_t FilesFound() const noexcept { return total_.load(); }
    std::size_t FilesRead() const noexcept { return read_.load(); }

private:
    void Run(std::filesystem::path folder, bool recursive, unsigned workers);
    void ReadFiles();
    void Notify();

    GameData gameData_;
    HWND notify_;
    UINT message_;
    std::vector<std::filesystem::path> files_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> total_{0};
    std::atomic<std::size_t> read_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::atomic<bool> notified_{false};
    std::mutex pendingMutex_;
    std::vector<ListedReplay> pending_;
    std::thread runner_;  // last: it starts once everything above is in place
};

}  // namespace tarnwick::app
