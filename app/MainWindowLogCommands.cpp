// The main window's finding, copying and build-step jumps: what a player does with the logs' text.
#include "app/MainWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include "app/BuildOrderView.h"
#include "app/ControlIds.h"
#include "app/Controls.h"
#include "win/Clipboard.h"
#include "win/CommonControls.h"
#include "win/LogView.h"
#include "win/UniqueHandle.h"
#include "win/WideText.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

using namespace tarnwick::win;

// Ctrl+F: the system's Find dialog, for the Chat Log when it shows, else the Command Log.
void MainWindow::OpenFindDialog() {
    if (findDialog_ != nullptr) {
        SetFocus(findDialog_);
        return;
    }
    if (selectedTab_ != kChatLogTab && selectedTab_ != kCommandLogTab) SelectTab(kCommandLogTab);
    findRequest_ = FINDREPLACEW{};
    findRequest_.lStructSize = sizeof findRequest_;
    findRequest_.hwndOwner = window_;
    findRequest_.Flags = FR_DOWN | FR_HIDEWHOLEWORD;
    findRequest_.lpstrFindWhat = findText_.data();
    findRequest_.wFindWhatLen = static_cast<WORD>(findText_.size());
    findDialog_ = FindTextW(&findRequest_);
    if (findDialog_ != nullptr) state_.modelessDialogs.Add(findDialog_);
}

LRESULT MainWindow::OnFindDialog(const FINDREPLACEW& request) {
    if ((request.Flags & FR_DIALOGTERM) != 0) {
        state_.modelessDialogs.Remove(findDialog_);
        findDialog_ = nullptr;
        return 0;
    }
    if ((request.Flags & FR_FINDNEXT) != 0) FindAgain((request.Flags & FR_DOWN) != 0);
    return 0;
}

// F3 and the dialog's Find Next: the text in the log that shows, wrapping round its end.
void MainWindow::FindAgain(bool down) {
    const std::wstring text(findText_.data());
    if (text.empty()) return OpenFindDialog();
    HWND view = Control(selectedTab_ == kChatLogTab ? kChatLogView : kCommandLogView);
    if (selectedTab_ != kChatLogTab && selectedTab_ != kCommandLogTab) SelectTab(kCommandLogTab);
    const std::optional<TextRange> found = FindInLines(LogView_Lines(view), ToUtf16(text), LogView_Selection(view), down,
                                                    (findRequest_.Flags & FR_MATCHCASE) != 0);
    if (!found) return static_cast<void>(MessageBeep(MB_ICONASTERISK));
    LogView_Select(view, *found);
}

// The logs and the team lists offer Copy and Select all on a right click.
void MainWindow::OnContextMenu(HWND control, LPARAM where) {
    const int id = GetDlgCtrlID(control);
    if (id != kChatLogView && id != kCommandLogView && id != kAlliedList && id != kAxisList) return;
    contextTarget_ = control;
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (at.x == -1 && at.y == -1) {  // from the keyboard: at the control's corner
        at = {0, 0};
        ClientToScreen(control, &at);
    }
    win::UniqueMenu menu(CreatePopupMenu());
    AppendMenuW(menu.Get(), MF_STRING, IDM_COPY, L"&Copy\tCtrl+C");
    AppendMenuW(menu.Get(), MF_STRING, IDM_SELECT_ALL, L"Select &all\tCtrl+A");
    TrackPopupMenu(menu.Get(), TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
}

// The control a Copy or Select all acts on: the focused log or list, else the one last right-clicked.
HWND MainWindow::ContextTarget() const {
    HWND focus = GetFocus();
    for (const int id : {kChatLogView, kCommandLogView, kAlliedList, kAxisList})
        if (focus != nullptr && focus == Control(id)) return focus;
    return contextTarget_;
}

void MainWindow::CopyFromControl(HWND control) {
    const int id = GetDlgCtrlID(control);
    if (id == kChatLogView || id == kCommandLogView) CopyToClipboard(window_, ToWide(LogView_CopyText(control)));
    if (id == kAlliedList || id == kAxisList) {
        // Nothing selected copies nothing: the clipboard keeps what the player put there.
        const std::wstring names = ListView_SelectedTexts(control, 1);
        if (!names.empty()) CopyToClipboard(window_, names);
    }
}

void MainWindow::SelectAllIn(HWND control) {
    const int id = GetDlgCtrlID(control);
    if (id == kChatLogView || id == kCommandLogView) LogView_SelectAll(control);
    if (id == kAlliedList || id == kAxisList) ListView_SelectAll(control);
}

void MainWindow::ShowSelectedBuildOrder() {
    if (state_.session.opened) ShowBuildOrder(window_, state_.session.opened->analysis);
}

// The step's line in the Command Log: found by its place among the lines the log shows, the
// whole log shown first when the step's line is filtered out.
void MainWindow::ShowBuildStepInCommandLog() {
    if (!state_.session.opened) return;
    const AnalysisResult& analysis = state_.session.opened->analysis;
    const std::optional<Pos> position = SelectedBuildStep(window_, analysis);
    if (!position) return;
    const auto lineOf = [&]() -> std::optional<long> {
        long line = 0;
        for (const LogEntry& entry : analysis.logEntries) {
            if (logFilter_.player != kAllPlayers && logFilter_.player != entry.playerNumber) continue;
            if (logFilter_.commandClass && *logFilter_.commandClass != entry.commandClass) continue;
            if (entry.position == *position) return line;
            ++line;
        }
        return std::nullopt;
    };
    std::optional<long> line = lineOf();
    if (!line) {
        ComboBox_Select(Control(kPlayerFilter), 0);
        ComboBox_Select(Control(kClassFilter), 0);
        FilterCommandLog();
        line = lineOf();
    }
    if (!line) return;
    SelectTab(kCommandLogTab);
    LogView_SelectLine(Control(kCommandLogView), static_cast<std::size_t>(*line));
}

}  // namespace tarnwick::app
