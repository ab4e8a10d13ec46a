// The replay library's scan: the collection's scan of a folder on a thread of its own, so that the
// window answers while thousands of files are read; the rows reach the window in batches through
// its messages.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "collection/ReplayRow.h"
#include "collection/ScanRows.h"
#include "gamedata/GameData.h"

namespace tarnwick::app {

// Where the library keeps the rows it has read: library-cache.txt in Tarnwick's folder of the
// user's local application data (LOCALAPPDATA, else the known folder); empty when neither is known.
std::filesystem::path LibraryCacheFile();

class LibraryScan {
public:
    // Starts at once; `notify` gets `message` whenever rows wait to be taken (once until they are).
    // The request's cache file, when set, gives the rows of unchanged files without reading them.
    LibraryScan(collection::ScanRequest request, GameData gameData, HWND notify, UINT message);
    // Stops the scan at once (the walk included), waits for it and keeps what was read in the cache.
    ~LibraryScan();
    LibraryScan(const LibraryScan&) = delete;
    LibraryScan& operator=(const LibraryScan&) = delete;

    // The rows read since the last call, in no particular order.
    std::vector<collection::ReplayRow> TakeRows();
    bool Finished() const noexcept { return finished_.load(); }
    std::size_t FilesFound() const noexcept { return found_.load(); }
    std::size_t FilesRead() const noexcept { return read_.load(); }

private:
    void Notify();

    GameData gameData_;
    HWND notify_;
    UINT message_;
    collection::StopFlag stop_{false};
    std::atomic<std::size_t> found_{0};
    std::atomic<std::size_t> read_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> notified_{false};
    std::mutex pendingMutex_;
    std::vector<collection::ReplayRow> pending_;
    std::thread runner_;  // last: it starts once everything above is in place
};

}  // namespace tarnwick::app
