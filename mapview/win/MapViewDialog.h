// The Map View Player: a modeless dialog that plays the match's commands back on the map picture.
#pragma once

#include <windows.h>

#include <memory>

#include "app/AppState.h"
#include "app/MapPicture.h"
#include "app/win/UniqueHandle.h"
#include "mapview/CommandLogSync.h"
#include "mapview/MapViewLayout.h"
#include "mapview/Playback.h"
#include "mapview/win/PlaybackTimer.h"

namespace tarnwick::app {

inline constexpr int kMapViewDialogId = 500;
// Posted by the playback timer; the tick's work runs on the dialog's own thread.
inline constexpr UINT kMapViewTickMessage = WM_APP + 50;
// Posted to the owner when the dialog has closed, so the owner can let it go.
inline constexpr UINT kMapViewClosedMessage = WM_APP + 51;

struct MapViewContext {
    HINSTANCE instance;
    HWND owner;        // the main window
    int commandLogId;  // the main window's Command Log view that "Sync" scrolls, looked up each time
                       // because a view with a long text is replaced when it is refilled
    AppState& state;   // holds the analysis (a replay is open while the dialog is), flags and cursor
    MapPicture& picture;
    PlaybackTimerStarter startTimer;
};

class MapViewDialog {
public:
    explicit MapViewDialog(MapViewContext context);
    MapViewDialog(const MapViewDialog&) = delete;
    MapViewDialog& operator=(const MapViewDialog&) = delete;
    ~MapViewDialog();

    HWND Handle() const noexcept { return dialog_; }
    HWND Control(int id) const noexcept { return GetDlgItem(dialog_, id); }
    const Playback& State() const noexcept { return playback_; }

    // A new analysis: the trackbar over its length at its end, the player list refilled.
    void Refresh();
    void EnableFilters(bool enabled);

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND dialog) noexcept { dialog_ = dialog; }

private:
    void OnInit();
    void OnSize(int clientWidth, int clientHeight);
    void OnCommand(int id, int code);
    void OnTrackbar(int code);
    void OnTick();
    void OnMouseMove(int x, int y);
    void Paint(HDC dc) const;
    void Close();

    void CreateControls();
    void FillPlayerFilter();
    void SetTrackbarToMatch();
    void ShowButtons();
    void Draw(int seconds, bool fromScratch);
    void RepaintPicture();
    void UpdateTimeLabel(int seconds);
    void SyncCommandLog(int seconds);
    void ToggleFlag(bool& flag);
    int Row(int id) const;
    const AnalysisResult& Analysis() const { return context_.state.opened->analysis; }

    MapViewContext context_;
    HWND dialog_ = nullptr;
    Playback playback_;
    SyncMemory sync_;
    bool syncOn_ = false;
    int side_ = 0;
    win::UniqueFont coordinatesFont_;
    win::UniqueFont timeFont_;
    std::unique_ptr<PlaybackTimer> timer_;
};

}  // namespace tarnwick::app
