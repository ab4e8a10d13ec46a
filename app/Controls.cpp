// The main window's control table, created by one loop, and the per-control settings after it.
#include "app/Controls.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <array>
#include <optional>

#include "app/ClassFilter.h"
#include "app/ControlIds.h"
#include "app/ReadmeText.h"
#include "win/CommonControls.h"
#include "win/ControlTable.h"
#include "win/LogView.h"
#include "win/RichEdit.h"

namespace tarnwick::app {

namespace {

using namespace tarnwick::win;

constexpr int kProgressBarId = 1;
constexpr int kStatusTimingWidth = 130;  // room for "analysed in 12345 ms"

// The controls whose place comes from the layout function rather than their row.
struct ResizableControl {
    int id;
    LayoutRect MainWindowLayout::*place;
    bool placeOnly = false;  // keeps its own size
};

constexpr DWORD kChild = WS_CHILD;
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kRichText = ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOVSCROLL;

// In creation order; a later control lies below an earlier one where they overlap.
constexpr std::array<ControlRow, 24> kControls{{
    // Owner-drawn: the window copies the CPM Graph picture into it whenever it paints.
    {kGraphArea, L"STATIC", L"", kChild | SS_OWNERDRAW, 0, {}},
    {kOpenReplayButton, L"BUTTON", L"Open replay...", kShown | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {10, 55, 200, 45}},
    {kFilterCommandLogButton, L"BUTTON", L"Filter Command Log", kChild | BS_PUSHBUTTON, 0, {20, 375, 120, 20}},
    {kShowLagCheckBox, L"BUTTON", L"Show lag messages", kShown | WS_DISABLED | BS_AUTOCHECKBOX, 0, {20, 320, 150, 20}},
    {kOpenMapViewButton, L"BUTTON", L"Open Map View Player", kShown | BS_PUSHBUTTON, 0, {570, 285, 225, 25}},
    {kMatchInfoBox, L"RichEdit20W", L"No replay selected.", kShown | kRichText, WS_EX_STATICEDGE, {10, 105, 200, 110}},
    {kGameSettingsBox, L"RichEdit20A", L"", kShown | kRichText, 0, {10, 238, 200, 42}},
    // The lists share one image list, which the window owns.
    {kAlliedList, WC_LISTVIEWW, L"Allies", kShown | LVS_REPORT | LVS_SHAREIMAGELISTS, 0, {220, 75, 340, 88}},
    {kAxisList, WC_LISTVIEWW, L"Axis", kShown | LVS_REPORT | LVS_SHAREIMAGELISTS, 0, {220, 192, 340, 88}},
    // On the right of the team headings: who probably won; drawn over the pictures.
    {kAlliedResultLabel, L"STATIC", L"", kChild | SS_CENTER | SS_CENTERIMAGE, 0, {465, 58, 90, 15}},
    {kAxisResultLabel, L"STATIC", L"", kChild | SS_CENTER | SS_CENTERIMAGE, 0, {465, 175, 90, 15}},
    // The logs draw only the lines they show; a long log costs its first screen no more than a short one.
    {kChatLogView, kLogViewClass, L"", kChild | WS_VSCROLL, WS_EX_STATICEDGE, {}},
    {kCommandLogView, kLogViewClass, L"", kChild | WS_VSCROLL, WS_EX_STATICEDGE, {}},
    {kReadmeView, L"RichEdit20A", L"", kShown | kRichText, WS_EX_STATICEDGE, {}},
    {kStatsHeaderLine, L"EDIT", L"", kChild | ES_READONLY, WS_EX_STATICEDGE, {}},
    {kAlliedTree, WC_TREEVIEWW, L"Tree View", kChild | TVS_HASLINES | TVS_HASBUTTONS | TVS_DISABLEDRAGDROP, WS_EX_STATICEDGE, {}},
    {kAxisTree, WC_TREEVIEWW, L"Tree View2", kChild | TVS_HASLINES | TVS_HASBUTTONS | TVS_DISABLEDRAGDROP, WS_EX_STATICEDGE, {}},
    {kPlayerFilter, WC_COMBOBOXW, nullptr, kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 0, {20, 325, 120, 300}},
    {kClassFilter, WC_COMBOBOXW, nullptr, kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 0, {20, 350, 120, 300}},
    {kBuildOrderPlayer, WC_COMBOBOXW, nullptr, kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 0, {20, 325, 160, 300}},
    {kBuildOrderTimings, L"EDIT", L"", kChild | ES_READONLY | ES_MULTILINE, 0, {}},
    {kBuildOrderList, WC_LISTBOXW, nullptr, kChild | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE, {}},
    // Clipping its siblings keeps the strip from painting over the views that lie on it.
    {kTabStrip, WC_TABCONTROLW, nullptr, kShown | WS_CLIPSIBLINGS, 0, {}},
    {kStatusBar, STATUSCLASSNAMEW, nullptr, kShown | SBARS_TOOLTIPS, 0, {}},
}};

// In the order of the table, so they move as they always did. The pictures and the lag box keep
// the size they took from their bitmap or their text; only their place follows the layout.
constexpr std::array<ResizableControl, 26> kResizable{{
    {kGraphArea, &MainWindowLayout::graphArea},
    {kOpenReplayButton, &MainWindowLayout::openReplayButton},
    {kFilterCommandLogButton, &MainWindowLayout::filterButton},
    {kShowLagCheckBox, &MainWindowLayout::showLag, true},
    {kOpenMapViewButton, &MainWindowLayout::openMapViewButton},
    {kMatchInfoBox, &MainWindowLayout::matchInfo},
    {kGameSettingsBox, &MainWindowLayout::gameSettings},
    {kAlliedList, &MainWindowLayout::alliedList},
    {kAxisList, &MainWindowLayout::axisList},
    {kAlliedResultLabel, &MainWindowLayout::alliedResult},
    {kAxisResultLabel, &MainWindowLayout::axisResult},
    {kChatLogView, &MainWindowLayout::chatLog},
    {kCommandLogView, &MainWindowLayout::commandLog},
    {kReadmeView, &MainWindowLayout::readme},
    {kStatsHeaderLine, &MainWindowLayout::statsHeader},
    {kAlliedTree, &MainWindowLayout::alliedTree},
    {kAxisTree, &MainWindowLayout::axisTree},
    {kPlayerFilter, &MainWindowLayout::playerFilter},
    {kClassFilter, &MainWindowLayout::classFilter},
    {kBuildOrderPlayer, &MainWindowLayout::buildOrderPlayer},
    {kBuildOrderTimings, &MainWindowLayout::buildOrderTimings},
    {kBuildOrderList, &MainWindowLayout::buildOrderList},
    {kTabStrip, &MainWindowLayout::tabStrip},
    {kAlliedHeading, &MainWindowLayout::alliedHeading, true},
    {kAxisHeading, &MainWindowLayout::axisHeading, true},
    {kGameSetupHeading, &MainWindowLayout::gameSetupHeading, true},
}};

ControlPlace PlaceOf(const ControlRow& row, const MainWindowLayout& layout) {
    for (const ResizableControl& resizable : kResizable) {
        if (resizable.id != row.id) continue;
        return layout.*resizable.place;
    }
    return row.place;
}

struct TabMembers {
    int tab;
    std::array<int, 4> controls;  // 0 ends the list
};

// Which controls each tab shows; the CPM Graph tab shows none of these.
constexpr std::array<TabMembers, 5> kTabMembers{{
    {kChatLogTab, {kChatLogView, kShowLagCheckBox, 0, 0}},
    {kCommandLogTab, {kCommandLogView, kFilterCommandLogButton, kPlayerFilter, kClassFilter}},
    {kStatisticsTab, {kStatsHeaderLine, kAlliedTree, kAxisTree, 0}},
    {kReadmeTab, {kReadmeView, 0, 0, 0}},
    {kBuildOrderTab, {kBuildOrderPlayer, kBuildOrderTimings, kBuildOrderList, 0}},
}};

void SetUpPlayerList(HWND list, Rgb background) {
    // The CPM column takes its room from the name and doctrine columns: the list keeps its width.
    ListView_AddColumn(list, 0, L"", 53, LVCFMT_CENTER);
    ListView_AddColumn(list, 1, L"Player", 120, LVCFMT_LEFT);
    ListView_AddColumn(list, 2, L"Command Tree", 125, LVCFMT_LEFT);
    ListView_AddColumn(list, 3, L"CPM", 42, LVCFMT_RIGHT);
    ListView_SetColours(list, kWhite, background);
    // A click anywhere on a row, the right button's too, selects the row for Copy.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

void SetUpTabs(HWND tabs) {
    const wchar_t* const names[] = {L"Chat Log", L"Command Log", L"Command Statistics", L"CPM Graph", L"Readme", L"Build Order"};
    int index = 0;
    for (const wchar_t* name : names) Tab_Add(tabs, index++, name);
}

void SetUpStatusBar(HWND status, HINSTANCE instance) {
    const int rightEdges[] = {kStatusTimingWidth, -1};
    StatusBar_SetParts(status, rightEdges, 2);
    CreateWindowExW(0, PROGRESS_CLASSW, nullptr, WS_CHILD, 0, 0, 0, 0, status,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kProgressBarId)), instance, nullptr);
}

}  // namespace

void CreateMainControls(HWND parent, HINSTANCE instance, int clientWidth, int clientHeight) {
    const MainWindowLayout layout = LayOutMainWindow(clientWidth, clientHeight);
    CreateControls(parent, instance, kControls, [&layout](const ControlRow& row) { return PlaceOf(row, layout); });
    auto item = [parent](int id) { return GetDlgItem(parent, id); };

    RichEdit_SetBackground(item(kMatchInfoBox), kWhite);
    RichEdit_SetBackground(item(kGameSettingsBox), Rgb{70, 70, 70});
    SetUpPlayerList(item(kAlliedList), Rgb{65, 75, 100});
    SetUpPlayerList(item(kAxisList), Rgb{120, 70, 70});
    for (const std::wstring& row : ClassFilterRowTexts()) ComboBox_Add(item(kClassFilter), row.c_str());
    SetUpTabs(item(kTabStrip));
    SetUpStatusBar(item(kStatusBar), instance);

    SetChildFonts(parent, MainWindowFont(), false);
    for (const int id : {kAlliedResultLabel, kAxisResultLabel})
        SetWindowPos(item(id), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Button_FitCheckBoxToText(item(kShowLagCheckBox));
    HWND readme = item(kReadmeView);
    RichEdit_DetectUrls(readme);
    SetWindowTextA(readme, ReadmeText().c_str());
}

// The columns keep their 2006 widths at the list's 2006 width; more room goes half to the
// players' names, half to the command trees.
void FitPlayerListColumns(HWND list, int listWidth) {
    const int extra = std::max(listWidth - 340, 0);
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(120 + extra / 2, 0));
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 2, MAKELPARAM(125 + extra - extra / 2, 0));
}

void PlaceResizableControls(HWND parent, const MainWindowLayout& layout) {
    for (const ResizableControl& resizable : kResizable) {
        HWND control = GetDlgItem(parent, resizable.id);
        const LayoutRect r = layout.*resizable.place;
        if (resizable.placeOnly)
            SetWindowPos(control, nullptr, r.x, r.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        else
            MoveWindow(control, r.x, r.y, r.width, r.height, TRUE);
    }
    FitPlayerListColumns(GetDlgItem(parent, kAlliedList), layout.alliedList.width);
    FitPlayerListColumns(GetDlgItem(parent, kAxisList), layout.axisList.width);
}

void ShowTabMembers(HWND parent, int tab) {
    for (const TabMembers& members : kTabMembers)
        for (const int id : members.controls)
            if (id != 0) Window_Show(GetDlgItem(parent, id), members.tab == tab);
}

HFONT MainWindowFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

HWND ProgressBarOf(HWND parent) { return GetDlgItem(GetDlgItem(parent, kStatusBar), kProgressBarId); }

}  // namespace tarnwick::app
