// ReadDirectoryChangesW on the playback folder with a time-out, so that a settling temp.rec is looked
// at again even when nothing more happens in the folder.
#include "app/MatchWatcher.h"

#include <algorithm>
#include <array>

#include "reports/ReplayNameTemplate.h"

namespace tarnwick::app {
namespace {

// Also the longest wait when the folder cannot be watched (it is missing, or the system refuses):
// then the keeper simply looks every second.
constexpr DWORD kLongestWaitMs = 1000;
// Any rename, size change or write in the folder wakes the loop; which one happened is never read.
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

// The keeper's due times are on this same millisecond tick count, both in Look and in
// NextLookDueMs, so the two can be subtracted directly.
std::int64_t NowMs() { return static_cast<std::int64_t>(GetTickCount64()); }

}  // namespace

// Members start in declaration order: gameData_ and files_ exist before keeper_ borrows them, and
// runner_ starts Watch only after the stop event and the keeper are ready.
MatchWatcher::MatchWatcher(const std::filesystem::path& playbackFolder, const std::filesystem::path& archiveFolder,
                           GameData gameData, HWND notify, UINT message, std::int64_t settleMs)
    : folder_(playbackFolder),
      gameData_(std::move(gameData)),
      keeper_(files_,
              {.matchFile = playbackFolder / collection::kMatchFileName,
               .destination = archiveFolder,
               .nameTemplate = *ParseReplayNameTemplate(kDefaultReplayNameTemplate),
               .reading = {},
               .dateOrder = DateOrder::Unset,
               .settleMs = settleMs},
              gameData_),
      notify_(notify),
      message_(message),
      stopEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      runner_([this] { Watch(); }) {}

// stop_ is set before the event is signalled, so the woken loop sees it; a Look in progress sees
// it too through stopAsked and returns Stopped.
MatchWatcher::~MatchWatcher() {
    stop_ = true;
    if (stopEvent_) SetEvent(stopEvent_.Get());
    if (runner_.joinable()) runner_.join();
}

// Clearing notified_ under the same lock as the swap means the next Hand after this call posts a
// fresh message.
std::vector<collection::KeepEvent> MatchWatcher::TakeEvents() {
    std::vector<collection::KeepEvent> events;
    {
        const std::lock_guard lock(pendingMutex_);
        events.swap(pending_);
        notified_ = false;
    }
    return events;
}

// The event is queued before notified_ is tested, so the window's TakeEvents after the message
// always finds it.
void MatchWatcher::Hand(collection::KeepEvent event) {
    {
        const std::lock_guard lock(pendingMutex_);
        pending_.push_back(std::move(event));
    }
    // One message until the window takes the events.
    if (!notified_.exchange(true)) PostMessageW(notify_, message_, 0, 0);
}

void MatchWatcher::Watch() {
    // A directory opens only with backup semantics; overlapped mode lets ReadDirectoryChangesW run
    // while the thread waits on the stop event.
    win::UniqueKernelHandle folder(CreateFileW(folder_.c_str(), FILE_LIST_DIRECTORY,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null; releasing it keeps that value
    // from being used as a folder handle, and the loop then just wakes on time-outs.
    if (folder.Get() == INVALID_HANDLE_VALUE) (void)folder.Release();
    win::UniqueKernelHandle changed(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // ReadDirectoryChangesW needs a DWORD-aligned buffer; its contents are never looked at.
    alignas(DWORD) std::array<std::byte, 16 * 1024> changes{};
    OVERLAPPED overlapped{};
    bool reading = false;
    const auto stopAsked = [this] { return stop_.load(); };
    while (!stop_) {
        // A Stopped outcome is dropped here rather than handed to the window.
        if (const std::optional<collection::KeepEvent> event = keeper_.Look(NowMs(), stopAsked);
            event && event->outcome != collection::KeepOutcome::Stopped)
            Hand(*event);
        // Only one read is outstanding at a time; the manual-reset event is cleared before each
        // new read.
        if (folder && changed && !reading) {
            ResetEvent(changed.Get());
            overlapped = OVERLAPPED{};
            overlapped.hEvent = changed.Get();
            // Which file changed does not matter: the keeper looks at temp.rec itself.
            reading = ReadDirectoryChangesW(folder.Get(), changes.data(), static_cast<DWORD>(changes.size()), FALSE,
                                            kChanges, nullptr, &overlapped, nullptr) != 0;
        }
        const std::optional<std::int64_t> due = keeper_.NextLookDueMs();
        // A look due in 1300 ms waits 1000, an overdue one waits 0, and no due look waits 1000.
        const DWORD wait =
            due ? static_cast<DWORD>(std::clamp<std::int64_t>(*due - NowMs(), 0, kLongestWaitMs)) : kLongestWaitMs;
        const HANDLE events[2] = {stopEvent_.Get(), changed.Get()};
        // Without a pending read only the stop event is waited on; a completed read clears reading
        // so the next turn re-arms it.
        const DWORD woken = WaitForMultipleObjects(reading ? 2 : 1, events, FALSE, wait);
        if (woken == WAIT_OBJECT_0 + 1) {
            DWORD bytes = 0;
            GetOverlappedResult(folder.Get(), &overlapped, &bytes, FALSE);
            reading = false;
        }
    }
    // The kernel still writes into overlapped and changes, which live on this frame, so the read
    // is cancelled and waited out before returning.
    if (reading) {
        CancelIo(folder.Get());
        DWORD bytes = 0;
        GetOverlappedResult(folder.Get(), &overlapped, &bytes, TRUE);
    }
}

}  // namespace tarnwick::app
