// The main window: owns the application state and routes each message to one named function.
#pragma once

#include <windows.h>

#include <memory>

#include "app/AppState.h"
#include "app/Dialogs.h"
#include "app/MapPicture.h"
#include "app/win/UniqueHandle.h"

namespace tarnwick::app {

class MainWindow {
public:
    MainWindow(HINSTANCE instance, Dialogs& dialogs);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow();

    // Registers the class (once per process) and creates the visible window; false when that fails.
    bool Create();

    HWND Handle() const noexcept { return window_; }
    HWND Control(int id) const noexcept { return GetDlgItem(window_, id); }
    AppState& State() noexcept { return state_; }
    int SelectedTab() const noexcept { return selectedTab_; }

    // Loads the file named by the replay path and, when it is a replay, analyses it.
    void OpenReplay(bool batch);
    void EnableReplayControls(bool enabled);
    void SelectTab(int tab);

    // For the window procedure thunk.
    void Attach(HWND window) noexcept { window_ = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnSize(int clientWidth, int clientHeight);
    void OnCommand(int id);
    LRESULT OnNotify(const NMHDR& header);
    LRESULT OnControlColour(HDC dc, HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    void OnMinMaxInfo(MINMAXINFO& info) const;
    void Paint(HDC dc) const;

    void ChooseAndOpenReplay();
    void ShowLoadFailure(const char* message);
    void ShowAnalysis();

    HINSTANCE instance_;
    Dialogs& dialogs_;
    HWND window_ = nullptr;
    win::UniqueModule richEdit_;  // outlives the window: the destructor destroys the window first
    std::unique_ptr<MapPicture> mapPicture_;
    AppState state_;
    int selectedTab_ = -1;
    bool cpmGraphShowing_ = false;
    bool showLag_ = false;
};

}  // namespace tarnwick::app
