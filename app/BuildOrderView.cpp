// The Build Order tab's controls, filled from the core's build order.
#include "app/BuildOrderView.h"

#include "app/ControlIds.h"
#include "replay/VisibleText.h"
#include "reports/BuildOrder.h"
#include "reports/GameTime.h"
#include "win/CommonControls.h"
#include "win/WideText.h"

namespace tarnwick::app {
namespace {

using namespace tarnwick::win;

// Rows count from 0 and player numbers from 1, so row 0 is player 1; OrderOf and ShowBuildOrder
// treat a number of 0 or less as no player selected.
int SelectedPlayerNumber(HWND window) { return ComboBox_Selected(GetDlgItem(window, kBuildOrderPlayer)) + 1; }

// The order is worked out again from the log on each call, so the list rows and SelectedBuildStep
// index the same order as long as the result and the box's selection stay unchanged.
std::vector<BuildOrderEntry> OrderOf(HWND window, const AnalysisResult& result) {
    const int player = SelectedPlayerNumber(window);
    if (player <= 0) return {};
    return BuildOrder(result.logEntries, result.tables, player);
}

}  // namespace

// With no players the box selects row -1, so ShowBuildOrder then finds no player and shows an
// empty list and an empty timings box.
void FillBuildOrder(HWND window, const AnalysisResult& result) {
    HWND players = GetDlgItem(window, kBuildOrderPlayer);
    ComboBox_Clear(players);
    for (const PlayerRecord& player : result.players) ComboBox_Add(players, ToWide(VisibleName(player.name)).c_str());
    ComboBox_Select(players, result.players.empty() ? -1 : 0);
    ShowBuildOrder(window, result);
}

void ShowBuildOrder(HWND window, const AnalysisResult& result) {
    HWND list = GetDlgItem(window, kBuildOrderList);
    // Redrawing is held off while the list is emptied and refilled, then turned back on and the
    // list invalidated, so it paints once with the new rows.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    const std::vector<BuildOrderEntry> order = OrderOf(window, result);
    for (const BuildOrderEntry& step : order) {
        // Each row is the step's game time, a space, then the step's text, widened from
        // Windows-1252.
        const std::wstring line = WideFrom1252(FormatGameTime(step.seconds) + " " + BuildOrderStepText(step));
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    // Without a selected player the timings box is emptied rather than filled from the empty
    // order.
    const NarrowText timings = SelectedPlayerNumber(window) > 0 ? KeyTimingsText(FindKeyTimings(order)) : NarrowText{};
    SetWindowTextW(GetDlgItem(window, kBuildOrderTimings), WideFrom1252(timings).c_str());
}

void ClearBuildOrder(HWND window) {
    ComboBox_Clear(GetDlgItem(window, kBuildOrderPlayer));
    SendMessageW(GetDlgItem(window, kBuildOrderList), LB_RESETCONTENT, 0, 0);
    SetWindowTextW(GetDlgItem(window, kBuildOrderTimings), L"");
}

// Row i of the list is entry i of the order worked out here; no selection (a negative index) or a
// row past the order's end gives nothing.
std::optional<Pos> SelectedBuildStep(HWND window, const AnalysisResult& result) {
    const auto row = SendMessageW(GetDlgItem(window, kBuildOrderList), LB_GETCURSEL, 0, 0);
    const std::vector<BuildOrderEntry> order = OrderOf(window, result);
    if (row < 0 || static_cast<std::size_t>(row) >= order.size()) return std::nullopt;
    return order[static_cast<std::size_t>(row)].position;
}

}  // namespace tarnwick::app
