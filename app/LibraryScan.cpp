// The scan's thread and its hand-over of rows to the window's thread.
#include "app/LibraryScan.h"

#include <shlobj.h>

namespace tarnwick::app {

namespace {

std::filesystem::path LocalAppDataFolder() {
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    if (length >= value.size()) {
        value.resize(length);
        length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    }
    if (length > 0 && length < value.size()) return std::filesystem::path(value.substr(0, length));
    PWSTR known = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known))) folder = known;
    CoTaskMemFree(known);
    return folder;
}

}  // namespace

std::filesystem::path LibraryCacheFile() {
    const std::filesystem::path folder = LocalAppDataFolder();
    return folder.empty() ? folder : folder / L"Tarnwick" / L"library-cache.txt";
}

LibraryScan::LibraryScan(collection::ScanRequest request, GameData gameData, HWND notify, UINT message)
    : gameData_(std::move(gameData)),
      notify_(notify),
      message_(message),
      runner_([this, request = std::move(request)] {
          collection::ScanSink sink;
          sink.found = [this](std::size_t files) { found_ = files; };
          sink.rows = [this](std::vector<collection::ScannedRow> batch) {
              {
                  const std::lock_guard lock(pendingMutex_);
                  for (collection::ScannedRow& scanned : batch) pending_.push_back(std::move(scanned.row));
              }
              read_ += batch.size();
              Notify();
          };
          (void)collection::ScanRows(request, gameData_, sink, &stop_);
          finished_ = true;
          Notify();
      }) {}

LibraryScan::~LibraryScan() {
    stop_ = true;
    if (runner_.joinable()) runner_.join();
}

std::vector<collection::ReplayRow> LibraryScan::TakeRows() {
    std::vector<collection::ReplayRow> rows;
    {
        const std::lock_guard lock(pendingMutex_);
        rows.swap(pending_);
        notified_ = false;
    }
    return rows;
}

void LibraryScan::Notify() {
    // One message until the window takes the rows: a fast scan does not flood its queue.
    if (!notified_.exchange(true)) PostMessageW(notify_, message_, 0, 0);
}

}  // namespace tarnwick::app
