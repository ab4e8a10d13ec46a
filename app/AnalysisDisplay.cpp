// From analysis result to controls: each part of the window filled by one small function.
#include "app/AnalysisDisplay.h"

#include <windowsx.h>

#include "app/ClassFilter.h"
#include "app/ControlIds.h"
#include "app/StatusTexts.h"
#include "app/TeamListView.h"
#include "win/CommonControls.h"
#include "win/PlayerFilter.h"
#include "win/RichEdit.h"
#include "win/WideText.h"
#include "reports/ChatLog.h"
#include "reports/CommandLogView.h"

namespace tarnwick::app {

namespace {

using namespace tarnwick::win;

void ShowLagCheckBox(HWND box, int lagCount) {
    SetWindowTextW(box, (L"Show lag messages (" + std::to_wstring(lagCount) + L")").c_str());
    Window_Enable(box, lagCount > 0);
    Button_SetCheck(box, BST_UNCHECKED);
}

WideRuns ChatView(const AnalysisResult& result) {
    if (result.chat.empty()) return {{u"No messages found.", kBlack}};
    return ChatLogRuns(result.chat, false);
}

void ShowStatus(HWND status, const AnalysisResult& result, const std::wstring& replayPath) {
    StatusBar_SetText(status, 0, WideFrom1252(ScanTimingText(result.scanElapsedMs)));
    StatusBar_SetTip(status, 0, WideFrom1252(ScanTimingTooltip(result.commandCount, result.scanElapsedMs)));
    StatusBar_SetText(status, 1, replayPath);
}

}  // namespace

int TabAfterAnalysis(const AnalysisResult& result) { return result.chat.empty() ? kCommandLogTab : kChatLogTab; }

void ShowAnalysisResult(HWND window, const AnalysisResult& result, const std::wstring& replayPath, bool batch) {
    const auto item = [window](int id) { return GetDlgItem(window, id); };
    const AnalysisViews views = BuildViews(result);
    RichEdit_SetRuns(item(kMatchInfoBox), views.headerText);
    RichEdit_SetRuns(item(kGameSettingsBox), views.settingsText);
    FillTeamList(item(kAlliedList), result.teams.allies, result.players, result.colours);
    FillTeamList(item(kAxisList), result.teams.axis, result.players, result.colours);
    FillPlayerFilter(item(kPlayerFilter), result.players);
    ComboBox_Select(item(kClassFilter), 0);
    if (!batch) {
        ShowLagCheckBox(item(kShowLagCheckBox), result.lagCount);
        RichEdit_SetRuns(item(kChatLogView), ChatView(result));
        RichEdit_SetRuns(item(kCommandLogView), CommandLogRuns(result.logEntries, kAllPlayers, std::nullopt));
    }
    ShowStatus(item(kStatusBar), result, replayPath);
}

void ShowFilteredCommandLog(HWND window, const AnalysisResult& result) {
    const int playerRow = ComboBox_Selected(GetDlgItem(window, kPlayerFilter));
    const int classRow = ComboBox_Selected(GetDlgItem(window, kClassFilter));
    RichEdit_SetRuns(GetDlgItem(window, kCommandLogView),
                     CommandLogRuns(result.logEntries, playerRow < 0 ? kAllPlayers : playerRow, ClassOfFilterRow(classRow)));
}

}  // namespace tarnwick::app
