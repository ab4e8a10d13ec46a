// The replay library's scan: the collection's scan of a folder on a thread of its own, so that the
// window answers while thousands of files are read (and a cache of many thousand rows is loaded);
// the rows reach the window in batches through its messages, as often as the window asks.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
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
    // Starts at once; `notify` gets `message` when rows first wait to be taken, and then only after
    // the window asks for more (WantMore): a scan never floods the window's queue.
    // The request's cache file, when set, gives the rows of unchanged files without reading them.
    LibraryScan(collection::ScanRequest request, GameData gameData, HWND notify, UINT message);
    // Asks the scan to stop and returns at once: the scan's thread finishes on its own (a cache
    // being read or written is not waited for) and posts nothing more.
    ~LibraryScan();
    LibraryScan(const LibraryScan&) = delete;
    LibraryScan& operator=(const LibraryScan&) = delete;

    // The rows read since the last call, in no particular order.
    std::vector<collection::ReplayRow> TakeRows();
    // The window is ready for the next batch: the message comes at once when rows wait or the scan
    // has finished, else with the next rows.
    void WantMore();
    bool Finished() const noexcept { return state_->finished.load(); }
    std::size_t FilesFound() const noexcept { return state_->found.load(); }
    std::size_t FilesRead() const noexcept { return state_->read.load(); }

private:
    // Shared with the scan's thread, which may outlive this object.
    struct State {
        GameData gameData;
        UINT message = 0;
        collection::StopFlag stop{false};
        std::atomic<std::size_t> found{0};
        std::atomic<std::size_t> read{0};
        std::atomic<bool> finished{false};
        std::atomic<bool> notified{false};
        std::mutex mutex;  // guards the two below
        HWND notify = nullptr;  // null once the window no longer listens
        std::vector<collection::ReplayRow> pending;

        void Notify();
    };

    std::shared_ptr<State> state_;
};

}  // namespace tarnwick::app
