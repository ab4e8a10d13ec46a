// From analysis result to controls: each part of the window filled by one small function.
#include "app/AnalysisDisplay.h"

#include <windowsx.h>

#include "app/ClassFilter.h"
#include "app/ControlIds.h"
#include "app/Controls.h"
#include "app/StatusTexts.h"
#include "app/TeamListView.h"
#include "win/CommonControls.h"
#include "win/LogView.h"
#include "win/PlayerFilter.h"
#include "win/RichEdit.h"
#include "win/WideText.h"
#include "reports/ChatLog.h"
#include "reports/CommandLogView.h"

namespace tarnwick::app {

namespace {

using namespace tarnwick::win;

// The box is as wide as its text, so a count of five digits is not cut off.
void ShowLagCheckBox(HWND box, const std::wstring& text, bool enabled) {
    // Each call sets the text, fits the box to it, sets whether it is enabled and clears the
    // check. A new replay therefore starts with lag messages hidden.
    SetWindowTextW(box, text.c_str());
    Button_FitCheckBoxToText(box);
    Window_Enable(box, enabled);
    Button_SetCheck(box, BST_UNCHECKED);
}

WideRuns ChatView(const AnalysisResult& result) {
    // A placeholder run when the chat is empty.
    if (result.chat.empty()) return {{u"No messages found.", kBlack}};
    // The first view leaves lag messages out.
    return ChatLogRuns(result.chat, false);
}

void ShowStatus(HWND status, const AnalysisResult& result, const std::wstring& replayPath) {
    // The first part shows the scan time, with the command count and time in its tooltip. The
    // second part shows the file, and its text depends on the recording cut.
    StatusBar_SetText(status, 0, WideFrom1252(ScanTimingText(result.scanElapsedMs)));
    StatusBar_SetTip(status, 0, WideFrom1252(ScanTimingTooltip(result.commandCount, result.scanElapsedMs)));
    StatusBar_SetText(status, 1, StatusFileText(replayPath, result.cut));
}

template <typename Runs>
void ShowRuns(HWND window, int id, const Runs& runs) {
    RichEdit_SetRuns(GetDlgItem(window, id), runs, MainWindowFont());
}

}  // namespace

// Opens on the chat log when there is any chat, and otherwise on the command log.
int TabAfterAnalysis(const AnalysisResult& result) { return result.chat.empty() ? kCommandLogTab : kChatLogTab; }

void ShowAnalysisResult(HWND window, const AnalysisResult& result, const std::wstring& replayPath, bool batch) {
    const auto item = [window](int id) { return GetDlgItem(window, id); };
    const AnalysisViews views = BuildViews(result);
    ShowRuns(window, kMatchInfoBox, views.headerText);
    ShowRuns(window, kGameSettingsBox, views.settingsText);
    FillTeamList(item(kAlliedList), result.teams.allies, result.players, result.colours);
    FillTeamList(item(kAxisList), result.teams.axis, result.players, result.colours);
    ShowTeamResult(item(kAlliedResultLabel), TeamResultWord(result.probableResult, Side::Allies));
    ShowTeamResult(item(kAxisResultLabel), TeamResultWord(result.probableResult, Side::Axis));
    FillPlayerFilter(item(kPlayerFilter), result.players);
    // Selects the class filter's first row. The full log below uses no class.
    ComboBox_Select(item(kClassFilter), 0);
    // A batch run leaves the lag box and both log views as they were.
    if (!batch) {
        ShowLagCheckBox(item(kShowLagCheckBox), L"Show lag messages (" + std::to_wstring(result.lagCount) + L")",
                        result.lagCount > 0);
        LogView_SetLines(item(kChatLogView), LinesFromRuns(ChatView(result)));
        // The command log starts with every player's lines and no class filter.
        LogView_SetLines(item(kCommandLogView), CommandLogLines(result.logEntries, kAllPlayers, std::nullopt));
    }
    ShowStatus(item(kStatusBar), result, replayPath);
}

void ShowFilteredCommandLog(HWND window, const AnalysisResult& result) {
    // A player filter with no selection gives a negative row, which shows all players.
    const int playerRow = ComboBox_Selected(GetDlgItem(window, kPlayerFilter));
    const int classRow = ComboBox_Selected(GetDlgItem(window, kClassFilter));
    LogView_SetLines(GetDlgItem(window, kCommandLogView),
                     CommandLogLines(result.logEntries, playerRow < 0 ? kAllPlayers : playerRow, ClassOfFilterRow(classRow)));
}

void ShowChatLog(HWND window, const AnalysisResult& result, bool showLag) {
    LogView_SetLines(GetDlgItem(window, kChatLogView), LinesFromRuns(ChatLogRuns(result.chat, showLag)));
}

void ShowMatchHeader(HWND window, const AnalysisResult& result) {
    // Builds every view again to show only the header.
    ShowRuns(window, kMatchInfoBox, BuildViews(result).headerText);
}

void ShowStatusLine(HWND window, const std::wstring& text) { StatusBar_SetText(GetDlgItem(window, kStatusBar), 1, text); }

// Empties every part that ShowAnalysisResult fills. The class filter is left with no selection
// rather than its first row.
void ShowNoReplay(HWND window, const std::wstring& message) {
    const auto item = [window](int id) { return GetDlgItem(window, id); };
    ShowRuns(window, kMatchInfoBox, WideRuns{{ToUtf16(message), kBlack}});
    ShowRuns(window, kGameSettingsBox, NarrowRuns{});
    for (const int id : {kAlliedList, kAxisList}) ListView_Clear(item(id));
    for (const int id : {kAlliedResultLabel, kAxisResultLabel}) ShowTeamResult(item(id), "");
    ComboBox_Clear(item(kPlayerFilter));
    ComboBox_Select(item(kClassFilter), -1);
    ShowLagCheckBox(item(kShowLagCheckBox), L"Show lag messages", false);
    for (const int id : {kChatLogView, kCommandLogView}) LogView_SetLines(item(id), {});
    HWND status = item(kStatusBar);
    StatusBar_SetText(status, 0, L"");
    StatusBar_SetTip(status, 0, L"");
    StatusBar_SetText(status, 1, L"");
}

}  // namespace tarnwick::app
