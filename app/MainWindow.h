// The main window: owns the application state and routes each message to one named function.
#pragma once

#include <windows.h>

#include <shellapi.h>
#include <commdlg.h>

#include <array>
#include <filesystem>
#include <bitset>

#include <memory>
#include <optional>
#include <string_view>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/Dialogs.h"
#include "app/KeepEveryMatch.h"
#include "app/MainWindowLayout.h"
#include "app/ReplayLibraryDialog.h"
#include "app/CpmGraphView.h"
#include "app/Services.h"
#include "app/Shell.h"
#include "gamedata/VersionSelection.h"
#include "integration/RecentReplays.h"
#include "integration/Settings.h"
#include "mapview/win/MapPicture.h"
#include "mapview/win/MapViewDialog.h"
#include "win/ImageList.h"
#include "win/UniqueHandle.h"

namespace tarnwick::app {

class MainWindow final : private mapview::CommandLogScroller {
public:
    // With the system's files, registry and game.
    MainWindow(HINSTANCE instance, Dialogs& dialogs, Shell& shell);
    // With the caller's services (tests), which must outlive the window.
    MainWindow(HINSTANCE instance, Dialogs& dialogs, Shell& shell, Services services);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow();

    // Registers the class (once per process) and creates the visible window; false when that fails.
    bool Create();

    HWND Handle() const noexcept { return window_; }
    HWND Control(int id) const noexcept { return GetDlgItem(window_, id); }
    AppState& State() noexcept { return state_; }
    int SelectedTab() const noexcept { return selectedTab_; }
    const CpmGraphView& CpmGraph() const noexcept { return cpmGraph_; }

    // Where the recent replays and the window's place are kept; before Create, and outliving the
    // window. Without it they last as long as the window (tests).
    void UseSettings(integration::SettingsStore& settings) noexcept { settings_ = &settings; }
    const integration::RecentReplays& RecentReplays() const noexcept { return recentReplays_; }

    // Keeps the game data read at start-up and adds the menu items of its extra bands.
    void UseGameData(GameData gameData);

    // Loads the file named by the replay path and, when it is a replay, analyses it.
    void OpenReplay(bool batch);
    void ShowError(const std::wstring& text) { dialogs_.ShowError(window_, text); }
    void EnableReplayControls(bool enabled);
    void SelectTab(int tab);
    // The open Find dialog, or null.
    HWND FindDialog() const noexcept { return findDialog_; }
    // The open replay library, or null.
    ReplayLibraryDialog* Library() noexcept { return library_.get(); }
    // The watch that keeps every match the game records.
    const KeepEveryMatch& KeepMatches() const noexcept { return keepEveryMatch_; }
    // The open Map View Player, or null.
    mapview::MapViewDialog* MapView() noexcept { return mapView_.get(); }
    // How the Map View Player's playback timer is started; tests drive ticks themselves.
    void UsePlaybackTimer(mapview::PlaybackTimerStarter starter) { timerStarter_ = std::move(starter); }

    // For the window procedure thunk.
    void Attach(HWND window) noexcept { window_ = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnSize(int clientWidth, int clientHeight);
    void OnCommand(int id, int code);
    LRESULT OnNotify(NMHDR& header);
    LRESULT OnControlColour(HDC dc, HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    void OnMinMaxInfo(MINMAXINFO& info) const;
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;
    void OnDropFiles(HDROP drop);
    void Paint(HDC dc) const;

    void ChooseAndOpenReplay();
    void OpenRecentReplay(std::size_t index);
    void RememberOpenedReplay();
    void ShowLoadFailure(const Problem& problem);
    void Analyse(const AnalysisOptions& options, bool batch);
    void Reanalyse(const VersionOverride& choice);
    void FilterCommandLog();
    void ShowSelectedBuildOrder();
    void OnContextMenu(HWND control, LPARAM where);
    void OpenFindDialog();
    LRESULT OnFindDialog(const FINDREPLACEW& request);
    void FindAgain(bool down);
    HWND ContextTarget() const;
    void CopyFromControl(HWND control);
    void SelectAllIn(HWND control);
    void ShowBuildStepInCommandLog();
    void ToggleLagMessages();
    void CloseReplay(const std::wstring& message);
    void DrawCpmGraphIfOpen();
    void FillTabIfOwed(int tab);
    void DrawMatchMap();
    void OpenMapView();
    void CloseMapView();
    // The library, on `folder` when given (else where it was last, or the playback folder).
    void OpenLibrary(const std::optional<std::filesystem::path>& folder = std::nullopt);
    // File > "Kept matches...": the library on the archive of "Keep every match"; its options first
    // when no archive is chosen yet.
    void ShowKeptMatches();
    void OpenKeptMatch(const std::filesystem::path& replay);
    // The Command Log as the Map View's "Sync" scrolls it: positions are offsets in its lines.
    std::optional<long> FindWord(NarrowView word, long start) override;
    void ScrollLineToTop(long position) override;

    HINSTANCE instance_;
    Dialogs& dialogs_;
    Shell& shell_;
    std::unique_ptr<SystemServices> ownServices_;  // only when no services were handed in
    Services services_;
    integration::MemorySettingsStore ownSettings_;
    integration::SettingsStore* settings_ = &ownSettings_;
    integration::RecentReplays recentReplays_;
    std::wstring programPath_;  // full module path, for the file association
    HWND window_ = nullptr;
    win::UniqueModule richEdit_;  // outlives the window: the destructor destroys the window first
    std::unique_ptr<mapview::MapPicture> mapPicture_;
    LayoutRect mapPlace_{570, 55, 225, 225};  // where the layout puts the map picture
    win::UniqueImageList factionPictures_;  // shared by both team lists, which do not destroy it
    AppState state_;
    CpmGraphView cpmGraph_;
    mapview::PlaybackTimerStarter timerStarter_ = mapview::StartMultimediaTimer;
    std::unique_ptr<mapview::MapViewDialog> mapView_;  // destroyed before the picture it shows
    std::unique_ptr<ReplayLibraryDialog> library_;
    KeepEveryMatch keepEveryMatch_;
    int selectedTab_ = -1;
    bool cpmGraphShowing_ = false;
    bool showLag_ = false;
    std::bitset<kTabCount> tabsToFill_;  // tabs not yet filled with the open replay
    struct LogFilter {
        int player = kAllPlayers;
        std::optional<CommandClass> commandClass;  // nothing: every class
    };
    LogFilter logFilter_;
    VersionOverride lastOverride_;  // how the open replay was last analysed, for F5
    HWND contextTarget_ = nullptr;  // the control last right-clicked
    UINT findMessage_ = 0;          // what the Find dialog sends
    HWND findDialog_ = nullptr;     // the open Find dialog, or null
    FINDREPLACEW findRequest_{};    // lives while the dialog does
    std::array<wchar_t, 256> findText_{};  // the filter the Command Log shows, applied by "Filter Command Log"
};

}  // namespace tarnwick::app
