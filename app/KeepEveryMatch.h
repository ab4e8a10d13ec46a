// "Keep every match" in the main window: the remembered options, the watch that follows them, the
// dialog that changes them, and what the window does with each match the watch keeps.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/Dialogs.h"
#include "app/MatchWatcher.h"
#include "gamedata/GameData.h"
#include "integration/GameSystem.h"
#include "integration/KeepMatchesOptions.h"
#include "integration/Settings.h"

namespace tarnwick::app {

// What the watch posts to the main window when matches wait to be taken.
inline constexpr UINT kMatchesKeptMessage = WM_APP + 63;

class KeepEveryMatch {
public:
    // Reads the options and starts the watch of the game's playback folder when they say so.
    void Start(HWND window, integration::SettingsStore& settings, integration::GameSystem& game, const GameData& gameData);
    // Options > "Keep every match...": on OK the options are remembered and the watch follows them.
    void ChangeOptions(HINSTANCE instance, HWND window, Dialogs& dialogs, integration::SettingsStore& settings,
                       integration::GameSystem& game, const GameData& gameData);
    // On kMatchesKeptMessage: the newest kept copy goes to `open` when the options ask for it, then
    // the status bar says where the last match went.
    void TakeKept(HWND window, const std::function<void(const std::filesystem::path&)>& open);
    // Before the window goes: the watch stops and its thread is joined.
    void Stop() { watcher_.reset(); }

    bool Watching() const noexcept { return watcher_ != nullptr; }
    const integration::KeepMatchesOptions& Options() const noexcept { return options_; }

private:
    // Starts, restarts or stops the watch as the options say; false when it should run but the game's
    // playback folder is not known.
    bool Follow(HWND window, integration::GameSystem& game, const GameData& gameData);

    integration::KeepMatchesOptions options_;
    std::unique_ptr<MatchWatcher> watcher_;
};

}  // namespace tarnwick::app
