// The window's side of keeping every match: options in, a watch out, a line in the status bar per match.
#include "app/KeepEveryMatch.h"

#include "app/AnalysisDisplay.h"
#include "app/KeepMatchesDialog.h"
#include "integration/PlaybackLaunch.h"
#include "replay/TextEncoding.h"
#include "win/WideText.h"

namespace tarnwick::app {
namespace {

std::wstring WideOf(const std::string& utf8) { return win::ToWide(Utf16FromUtf8(utf8).value_or(u"?")); }

// The status bar's line for one event; empty for one not worth a line.
std::wstring StatusOf(const collection::KeepEvent& event) {
    switch (event.outcome) {
        case collection::KeepOutcome::Kept: return L"Match kept: " + event.target.wstring();
        case collection::KeepOutcome::AlreadyKept: return L"Match already kept: " + event.target.wstring();
        case collection::KeepOutcome::NotAReplay:
            return event.source.wstring() + L" is no replay; not kept (" + WideOf(event.message) + L")";
        case collection::KeepOutcome::Failed:
            return L"Could not keep the match: " + WideOf(event.message) + L" (trying again in 30 seconds)";
        case collection::KeepOutcome::Changed:
        case collection::KeepOutcome::Stopped: break;
    }
    return {};
}

}  // namespace

void KeepEveryMatch::Start(HWND window, integration::SettingsStore& settings, integration::GameSystem& game,
                           const GameData& gameData) {
    options_ = integration::ReadKeepMatchesOptions(settings);
    (void)Follow(window, game, gameData);
}

void KeepEveryMatch::ChangeOptions(HINSTANCE instance, HWND window, Dialogs& dialogs,
                                   integration::SettingsStore& settings, integration::GameSystem& game,
                                   const GameData& gameData) {
    std::optional<integration::KeepMatchesOptions> chosen = RunKeepMatchesDialog(instance, window, dialogs, options_);
    if (!chosen) return;
    options_ = std::move(*chosen);
    if (!integration::WriteKeepMatchesOptions(settings, options_))
        dialogs.ShowError(window, L"The options could not be remembered; they last until Tarnwick closes.");
    if (!Follow(window, game, gameData))
        dialogs.ShowError(window, L"Company of Heroes was not found, so there is no playback folder to watch.");
}

bool KeepEveryMatch::Follow(HWND window, integration::GameSystem& game, const GameData& gameData) {
    // A new archive folder starts a new watch: the old one is stopped (and joined) first.
    watcher_.reset();
    if (!options_.on) return true;
    const std::optional<std::u16string> playback = integration::LocatePlaybackFolder(game);
    if (!playback) return false;
    const std::filesystem::path folder(win::ToWide(*playback)), archive(win::ToWide(options_.archiveFolder));
    watcher_ = std::make_unique<MatchWatcher>(folder, archive, gameData, window, kMatchesKeptMessage);
    ShowStatusLine(window, L"Keeping every match of " + folder.wstring() + L" in " + archive.wstring());
    return true;
}

void KeepEveryMatch::TakeKept(HWND window, const std::function<void(const std::filesystem::path&)>& open) {
    if (!watcher_) return;
    std::optional<std::filesystem::path> newest;
    std::wstring status;
    for (const collection::KeepEvent& event : watcher_->TakeEvents()) {
        if (std::wstring line = StatusOf(event); !line.empty()) status = std::move(line);
        if (event.outcome == collection::KeepOutcome::Kept) newest = event.target;
    }
    // Opening shows the replay's path in the status bar; where it came from is said after it.
    if (newest && options_.openNewest) open(*newest);
    if (!status.empty()) ShowStatusLine(window, status);
}

}  // namespace tarnwick::app
