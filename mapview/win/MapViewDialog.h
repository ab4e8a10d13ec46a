// The Map View Player: a modeless dialog that plays the match's commands back on the map picture.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string_view>

#include "analysis/Analysis.h"
#include "mapview/CommandLogSync.h"
#include "mapview/MapMarks.h"
#include "mapview/MapViewLayout.h"
#include "mapview/Playback.h"
#include "mapview/win/MapPicture.h"
#include "mapview/win/PlaybackTimer.h"
#include "win/ModelessDialogs.h"
#include "win/UniqueHandle.h"

namespace tarnwick::mapview {

// Posted by the playback timer; the tick's work runs on the dialog's own thread.
inline constexpr UINT kMapViewTickMessage = WM_APP + 50;
// Posted to the owner when the dialog has closed, so the owner can let it go.
inline constexpr UINT kMapViewClosedMessage = WM_APP + 51;

// The Command Log that "Sync" scrolls, as the owner shows it.
class CommandLogScroller {
public:
    // The character position of `word` as a whole word at or after `start`, or nothing.
    virtual std::optional<long> FindWord(NarrowView word, long start) = 0;
    virtual void ScrollLineToTop(long position) = 0;

protected:
    ~CommandLogScroller() = default;
};

struct MapViewContext {
    HINSTANCE instance;
    int templateId;  // the dialog's resource
    HWND owner;
    MapViewFlags& flags;  // kept by the owner while the dialog is closed; its own drawing uses them too
    MapPicture& picture;
    win::ModelessDialogs& modelessDialogs;
    CommandLogScroller& commandLog;
    PlaybackTimerStarter startTimer;
};

class MapViewDialog {
public:
    // `analysis` must stay alive until the next Refresh or the dialog's end.
    MapViewDialog(MapViewContext context, const AnalysisResult& analysis);
    MapViewDialog(const MapViewDialog&) = delete;
    MapViewDialog& operator=(const MapViewDialog&) = delete;
    ~MapViewDialog();

    HWND Handle() const noexcept { return dialog_; }
    HWND Control(int id) const noexcept { return GetDlgItem(dialog_, id); }
    // The playback buttons' tooltips (owned by the dialog, which destroys them).
    HWND ButtonTips() const noexcept { return tips_; }
    const Playback& State() const noexcept { return playback_; }

    // A new analysis: paused at its end, the trackbar over its length, the time label and picture
    // of its end, the player list refilled.
    void Refresh(const AnalysisResult& analysis);
    void EnableFilters(bool enabled);

    // For the dialog procedure thunk.
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND dialog) noexcept { dialog_ = dialog; }

private:
    void OnInit();
    void AddButtonTips();
    void OnSize(int clientWidth, int clientHeight);
    void OnCommand(int id, int code);
    void OnTrackbar(int code);
    void OnTick();
    void OnMouseMove(int x, int y);
    void Paint(HDC dc) const;
    void Close();

    void SetTrackbarToMatch();
    void ShowButtons();
    void StartPlaying(int step);
    void Draw(int seconds, bool fromScratch);
    void RepaintPicture();
    void UpdateTimeLabel(int seconds);
    void SyncCommandLog(int seconds);
    void ToggleFlag(bool& flag);
    int Row(int id) const;

    MapViewContext context_;
    const AnalysisResult* analysis_;
    HWND dialog_ = nullptr;
    HWND tips_ = nullptr;  // the playback buttons' tooltips
    Playback playback_;
    SyncMemory sync_;
    bool syncOn_ = false;
    int pictureSidePixels_ = 0;
    win::UniqueFont coordinatesFont_;
    win::UniqueFont timeFont_;
    std::unique_ptr<PlaybackTimer> timer_;
};

}  // namespace tarnwick::mapview
