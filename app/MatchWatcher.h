// The window's watch of the game's playback folder: the collection's match keeper on a thread of its
// own, woken by ReadDirectoryChangesW and by the settle interval; what it keeps reaches the window
// through a posted message.
#pragma once

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "collection/KeepMatches.h"
#include "gamedata/GameData.h"
#include "integration/ReplayOrganize.h"
#include "win/UniqueHandle.h"

namespace tarnwick::app {

class MatchWatcher {
public:
    // Starts at once; `notify` gets `message` whenever events wait to be taken (once until they are).
    MatchWatcher(const std::filesystem::path& playbackFolder, const std::filesystem::path& archiveFolder,
                 GameData gameData, HWND notify, UINT message, std::int64_t settleMs = collection::kDefaultSettleMs);
    // Stops the watch, dropping a copy in hand (temp.rec stays for the next start), and waits for it.
    ~MatchWatcher();
    MatchWatcher(const MatchWatcher&) = delete;
    MatchWatcher& operator=(const MatchWatcher&) = delete;

    // What was kept, found kept or left alone since the last call, oldest first.
    std::vector<collection::KeepEvent> TakeEvents();

private:
    void Watch();
    void Hand(collection::KeepEvent event);

    std::filesystem::path folder_;
    GameData gameData_;
    integration::DiskOrganizeFiles files_;
    collection::MatchKeeper keeper_;
    HWND notify_;
    UINT message_;
    win::UniqueKernelHandle stopEvent_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> notified_{false};
    std::mutex pendingMutex_;
    std::vector<collection::KeepEvent> pending_;
    std::thread runner_;  // last: it starts once everything above is in place
};

}  // namespace tarnwick::app
