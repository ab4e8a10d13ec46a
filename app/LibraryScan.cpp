// The scan: one runner finds the files, then as many workers as there are cores read them.
#include "app/LibraryScan.h"

#include <algorithm>

namespace tarnwick::app {

LibraryScan::LibraryScan(std::filesystem::path folder, bool recursive, GameData gameData, HWND notify, UINT message)
    : gameData_(std::move(gameData)),
      notify_(notify),
      message_(message),
      runner_([this, folder = std::move(folder), recursive] {
          Run(folder, recursive, std::max(1u, std::thread::hardware_concurrency()));
      }) {}

LibraryScan::~LibraryScan() {
    stop_ = true;
    if (runner_.joinable()) runner_.join();
}

std::vector<ListedReplay> LibraryScan::TakeRows() {
    std::vector<ListedReplay> rows;
    {
        const std::lock_guard lock(pendingMutex_);
        rows.swap(pending_);
        notified_ = false;
    }
    return rows;
}

void LibraryScan::Run(std::filesystem::path folder, bool recursive, unsigned workers) {
    // A folder that is gone or unreadable lists nothing rather than one row for the folder itself.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) files_ = FindReplayFiles({folder}, recursive);
    total_ = files_.size();
    std::vector<std::thread> readers;
    for (unsigned i = 1; i < std::min<std::size_t>(workers, files_.size()); ++i) readers.emplace_back([this] { ReadFiles(); });
    ReadFiles();
    for (std::thread& reader : readers) reader.join();
    finished_ = true;
    Notify();
}

void LibraryScan::ReadFiles() {
    for (std::size_t i = next_++; i < files_.size() && !stop_; i = next_++) {
        ListedReplay row = ListReplay(files_[i], gameData_);
        {
            const std::lock_guard lock(pendingMutex_);
            pending_.push_back(std::move(row));
        }
        ++read_;
        Notify();
    }
}

void LibraryScan::Notify() {
    // One message until the window takes the rows: a fast scan does not flood its queue.
    if (!notified_.exchange(true)) PostMessageW(notify_, message_, 0, 0);
}

}  // namespace tarnwick::app
