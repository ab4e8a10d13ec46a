// The scan's thread and its hand-over of rows to the window's thread.
#include "app/LibraryScan.h"

#include <shlobj.h>

namespace tarnwick::app {

namespace {

std::filesystem::path LocalAppDataFolder() {
    std::wstring value(MAX_PATH, L'\0');
    // When the buffer is too small, the call returns the size needed including the terminator. On
    // success it returns the length without it. So the retry with the returned size fits, and
    // length < size marks success.
    DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    if (length >= value.size()) {
        value.resize(length);
        length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    }
    if (length > 0 && length < value.size()) return std::filesystem::path(value.substr(0, length));
    PWSTR known = nullptr;
    std::filesystem::path folder;
    // Used when the variable is unset or empty. The returned buffer is freed whether or not the
    // call succeeded.
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known))) folder = known;
    CoTaskMemFree(known);
    return folder;
}

}  // namespace

std::filesystem::path LibraryCacheFile() {
    const std::filesystem::path folder = LocalAppDataFolder();
    // An unknown folder stays empty rather than becoming a relative path under the working
    // directory.
    return folder.empty() ? folder : folder / L"Tarnwick" / L"library-cache.txt";
}

LibraryScan::LibraryScan(collection::ScanRequest request, GameData gameData, HWND notify, UINT message)
    : state_(std::make_shared<State>()) {
    state_->gameData = std::move(gameData);
    state_->notify = notify;
    state_->message = message;
    // The thread holds its own shared_ptr to State, so State lives until both the thread and this
    // object let go. The thread is detached because the destructor never joins it.
    std::thread([state = state_, request = std::move(request)] {
        collection::ScanSink sink;
        sink.found = [&state](std::size_t files) { state->found = files; };
        sink.rows = [&state](std::vector<collection::ScannedRow> batch) {
            {
                const std::lock_guard lock(state->mutex);
                for (collection::ScannedRow& scanned : batch) state->pending.push_back(std::move(scanned.row));
            }
            // Still the batch's full count: moving the rows out leaves the vector's size
            // unchanged.
            state->read += batch.size();
            state->Notify();
        };
        (void)collection::ScanRows(request, state->gameData, sink, &state->stop);
        // finished is set before the last Notify, so a later WantMore posts even when no rows
        // wait.
        state->finished = true;
        state->Notify();
    }).detach();
}

LibraryScan::~LibraryScan() {
    state_->stop = true;
    const std::lock_guard lock(state_->mutex);
    // notify is cleared under the mutex that Notify holds while posting. A racing Notify has
    // therefore either posted already or sees null.
    state_->notify = nullptr;
}

std::vector<collection::ReplayRow> LibraryScan::TakeRows() {
    std::vector<collection::ReplayRow> rows;
    const std::lock_guard lock(state_->mutex);
    rows.swap(state_->pending);
    return rows;
}

void LibraryScan::WantMore() {
    // The flag is cleared first so that a batch arriving during the check can post. The check then
    // covers rows already waiting, or a finished scan, which no later batch would announce.
    state_->notified = false;
    bool waiting = state_->finished.load();
    {
        const std::lock_guard lock(state_->mutex);
        waiting = waiting || !state_->pending.empty();
    }
    if (waiting) state_->Notify();
}

void LibraryScan::State::Notify() {
    // One message until the window asks for more.
    if (notified.exchange(true)) return;
    const std::lock_guard lock(mutex);
    if (notify != nullptr) PostMessageW(notify, message, 0, 0);
}

}  // namespace tarnwick::app
