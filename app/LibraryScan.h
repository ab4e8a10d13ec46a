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
#include "analysis/RowCache.h"
#include "gamedata/GameData.h"

namespace tarnwick::app {

// Where the library keeps the rows it has read: library-cache.txt in Tarnwick's folder of the
// user's local application data (LOCALAPPDATA, else the known folder); empty when neither is known.
std::filesystem::path LibraryCacheFile();

class LibraryScan {
public:
    // Starts at once; `notify` gets `message` whenever rows wait to be taken (once until they are).
    // Rows of files unchanged since they were cached in `cacheFile` come from it without reading
    // the file; the cache is written back when the scan ends or stops. An empty path: no cache.
    LibraryScan(std::filesystem::path folder, bool recursive, GameData gameData, HWND notify, UINT message,
                std::filesystem::path cacheFile = LibraryCacheFile());
    // Stops the workers after the file each is reading, waits for them and writes the cache.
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
    ListedReplay Row(const std::filesystem::path& file);
    void SaveCache();

    GameData gameData_;
    std::filesystem::path cacheFile_;
    RowCache cache_;  // read-only while the workers run
    std::mutex storedMutex_;
    std::vector<std::pair<std::filesystem::path, RowCacheEntry>> stored_;  // rows read this time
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
