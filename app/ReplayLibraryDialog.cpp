// The replay library's controls, its scan and its list (a virtual list view: the rows stay here).
#include "app/ReplayLibraryDialog.h"

#include <windowsx.h>

#include <algorithm>
#include <array>

#include "app/LibraryCopy.h"
#include "app/LoadFailureText.h"
#include "reports/GameTime.h"
#include "win/CenterOverParent.h"
#include "win/CommonControls.h"
#include "win/ControlTable.h"
#include "win/DialogThunk.h"
#include "win/WideText.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {
namespace {

using namespace tarnwick::win;

constexpr UINT kRowsReadyMessage = WM_APP + 62;
constexpr int kWidth = 960;
constexpr int kHeight = 560;
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 300;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr ControlPlace kUnplaced{1, 1, 1, 1};  // the first WM_SIZE places them
constexpr std::array<ControlRow, 10> kControls{{
    {kLibraryFolderLabel, L"STATIC", L"Folder:", kChild | SS_CENTERIMAGE, 0, kUnplaced},
    {kLibraryFolderEdit, L"EDIT", L"", kChild | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryFolderButton, L"BUTTON", L"Choose folder...", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, kUnplaced},
    {kLibrarySubFolders, L"BUTTON", L"Include sub-folders", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kLibrarySearchLabel, L"STATIC", L"Search:", kChild | SS_CENTERIMAGE, 0, kUnplaced},
    {kLibrarySearch, L"EDIT", L"", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryCopyButton, L"BUTTON", L"Copy selected to folder...", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, kUnplaced},
    {kLibraryCount, L"STATIC", L"", kChild | SS_CENTERIMAGE, 0, kUnplaced},
    {kLibraryProgress, PROGRESS_CLASSW, L"", WS_CHILD, 0, kUnplaced},
    {kLibraryList, WC_LISTVIEWW, L"",
     kChild | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE, kUnplaced},
}};

struct Column {
    const wchar_t* caption;
    int width;
    int format;
};
constexpr std::array<Column, kListingColumnCount> kColumns{{
    {L"Date", 110, LVCFMT_LEFT},
    {L"Map", 110, LVCFMT_LEFT},
    {L"Match type", 85, LVCFMT_LEFT},
    {L"Length", 60, LVCFMT_RIGHT},
    {L"Players", 290, LVCFMT_LEFT},
    {L"Replay name", 120, LVCFMT_LEFT},
    {L"File", 160, LVCFMT_LEFT},
}};

void Place(HWND dialog, int id, int x, int y, int width, int height) {
    MoveWindow(GetDlgItem(dialog, id), x, y, std::max(width, 1), std::max(height, 1), TRUE);
}

// Wider than the main window, centring can push it past a screen's edge.
void KeepOnScreen(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const RECT& area = monitor.rcWork;
    const LONG x = std::max(area.left, std::min(frame.left, area.right - (frame.right - frame.left)));
    const LONG y = std::max(area.top, std::min(frame.top, area.bottom - (frame.bottom - frame.top)));
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

ReplayLibraryDialog::ReplayLibraryDialog(LibraryContext context, const std::filesystem::path& folder)
    : context_(std::move(context)) {
    CreateDialogParamW(context_.instance, MAKEINTRESOURCEW(IDD_REPLAY_LIBRARY), context_.owner,
                       DialogThunk<ReplayLibraryDialog>, reinterpret_cast<LPARAM>(this));
    if (dialog_ == nullptr) return;
    context_.modelessDialogs.Add(dialog_);
    ShowFolder(folder);
}

ReplayLibraryDialog::~ReplayLibraryDialog() {
    scan_.reset();  // the workers stop before the window they post to goes
    context_.modelessDialogs.Remove(dialog_);
    if (dialog_ != nullptr) DestroyWindow(dialog_);
}

INT_PTR ReplayLibraryDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: OnInit(); return FALSE;  // the focus is set: in the search box
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {kMinWidth, kMinHeight};
        return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_NOTIFY:
        SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, OnNotify(*reinterpret_cast<NMHDR*>(lParam)));
        return TRUE;
    case WM_CLOSE: Close(); return TRUE;
    case kRowsReadyMessage: TakeScannedRows(); return TRUE;
    default: return FALSE;
    }
}

void ReplayLibraryDialog::OnInit() {
    CreateControls(dialog_, context_.instance, kControls);
    SetChildFonts(dialog_, reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0)), false);
    HWND list = Control(kLibraryList);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        ListView_AddColumn(list, static_cast<int>(i), kColumns[i].caption, kColumns[i].width, kColumns[i].format);
    SendMessageW(Control(kLibrarySearch), EM_SETCUEBANNER, TRUE,
                 reinterpret_cast<LPARAM>(L"player, map, replay name or file name"));
    SetWindowPos(dialog_, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER);
    CenterOverParent(dialog_);
    KeepOnScreen(dialog_);
    SetFocus(Control(kLibrarySearch));
}

void ReplayLibraryDialog::OnSize(int width, int height) {
    constexpr int margin = 10;
    constexpr int row = 24;
    const int buttonWidth = 110;
    const int checkWidth = 140;
    Place(dialog_, kLibraryFolderLabel, margin, margin, 50, row);
    Place(dialog_, kLibraryFolderEdit, 65, margin, width - 65 - buttonWidth - checkWidth - 3 * margin, row);
    Place(dialog_, kLibraryFolderButton, width - buttonWidth - checkWidth - 2 * margin, margin, buttonWidth, row);
    Place(dialog_, kLibrarySubFolders, width - checkWidth - margin, margin, checkWidth, row);
    const int second = margin + row + 8;
    Place(dialog_, kLibrarySearchLabel, margin, second, 50, row);
    Place(dialog_, kLibrarySearch, 65, second, 300, row);
    Place(dialog_, kLibraryCopyButton, 375, second, 170, row);
    Place(dialog_, kLibraryCount, 555, second, width - 555 - 220 - margin, row);
    Place(dialog_, kLibraryProgress, width - 210 - margin, second + 4, 210, row - 8);
    const int listTop = second + row + 8;
    Place(dialog_, kLibraryList, margin, listTop, width - 2 * margin, height - listTop - margin);
}

void ReplayLibraryDialog::OnCommand(int id, int code) {
    switch (id) {
    case kLibraryFolderButton: ChooseFolder(); break;
    case kLibraryCopyButton: CopySelected(); break;
    case kLibrarySubFolders: ShowFolder(folder_); break;
    case kLibrarySearch:
        if (code == EN_CHANGE) ApplySearchAndOrder();
        break;
    case IDOK: OpenSelected(); break;  // Enter
    case IDCANCEL: Close(); break;     // Escape and the close box
    default: break;
    }
}

LRESULT ReplayLibraryDialog::OnNotify(NMHDR& header) {
    if (header.idFrom != kLibraryList) return 0;
    switch (header.code) {
    case LVN_GETDISPINFOW: FillItemText(reinterpret_cast<NMLVDISPINFOW&>(header)); return 0;
    case LVN_COLUMNCLICK: SortBy(static_cast<ListingColumn>(reinterpret_cast<NMLISTVIEW&>(header).iSubItem)); return 0;
    case NM_DBLCLK: OpenSelected(); return 0;
    case NM_CUSTOMDRAW: {
        auto& draw = reinterpret_cast<NMLVCUSTOMDRAW&>(header);
        if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && draw.nmcd.dwItemSpec < shown_.size() &&
            rows_[shown_[draw.nmcd.dwItemSpec]].problem)
            draw.clrText = GetSysColor(COLOR_GRAYTEXT);  // files that are no replays say why, greyed
        return CDRF_DODEFAULT;
    }
    default: return 0;
    }
}

void ReplayLibraryDialog::ShowFolder(const std::filesystem::path& folder) {
    scan_.reset();
    folder_ = folder;
    rows_.clear();
    SetWindowTextW(Control(kLibraryFolderEdit), folder.wstring().c_str());
    const bool recursive = Button_GetCheck(Control(kLibrarySubFolders)) == BST_CHECKED;
    scan_ = std::make_unique<LibraryScan>(folder, recursive, context_.gameData, dialog_, kRowsReadyMessage);
    ShowWindow(Control(kLibraryProgress), SW_SHOW);
    ApplySearchAndOrder();
}

void ReplayLibraryDialog::TakeScannedRows() {
    if (!scan_) return;
    // Finished is read before the rows are taken: rows that come after it are taken as well.
    const bool finished = scan_->Finished();
    for (ListedReplay& row : scan_->TakeRows()) rows_.push_back(std::move(row));
    ShowScanProgress();
    if (finished) {
        scan_.reset();
        ShowWindow(Control(kLibraryProgress), SW_HIDE);
    }
    ApplySearchAndOrder();
}

void ReplayLibraryDialog::ShowScanProgress() {
    HWND progress = Control(kLibraryProgress);
    SendMessageW(progress, PBM_SETRANGE32, 0, static_cast<LPARAM>(std::max<std::size_t>(scan_->FilesFound(), 1)));
    SendMessageW(progress, PBM_SETPOS, static_cast<WPARAM>(scan_->FilesRead()), 0);
}

void ReplayLibraryDialog::ApplySearchAndOrder() {
    const int length = GetWindowTextLengthW(Control(kLibrarySearch));
    std::wstring search(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(Control(kLibrarySearch), search.data(), length + 1);
    search.resize(static_cast<std::size_t>(length));
    const std::u16string wanted = ToUtf16(search);
    shown_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (ListingMatches(rows_[i], wanted)) shown_.push_back(i);
    std::stable_sort(shown_.begin(), shown_.end(), [this](std::size_t a, std::size_t b) {
        const ListedReplay& x = rows_[a];
        const ListedReplay& y = rows_[b];
        // Files that are no replays stay at the end either way.
        if (x.problem.has_value() != y.problem.has_value()) return !x.problem.has_value();
        const int order = CompareListings(x, y, sortColumn_);
        return descending_ ? order > 0 : order < 0;
    });
    HWND list = Control(kLibraryList);
    ListView_SetItemCountEx(list, static_cast<int>(shown_.size()), LVSICF_NOSCROLL);
    InvalidateRect(list, nullptr, FALSE);
    std::wstring count = std::to_wstring(shown_.size()) + (shown_.size() == 1 ? L" file" : L" files");
    if (shown_.size() != rows_.size()) count += L" of " + std::to_wstring(rows_.size());
    if (scan_) count += L", reading " + std::to_wstring(scan_->FilesRead()) + L" of " + std::to_wstring(scan_->FilesFound());
    SetWindowTextW(Control(kLibraryCount), count.c_str());
}

void ReplayLibraryDialog::SortBy(ListingColumn column) {
    // A second click on the same column turns the order round; dates start newest first.
    descending_ = column == sortColumn_ ? !descending_ : column == ListingColumn::Date;
    sortColumn_ = column;
    ApplySearchAndOrder();
}

void ReplayLibraryDialog::FillItemText(NMLVDISPINFOW& info) const {
    if ((info.item.mask & LVIF_TEXT) == 0 || info.item.iItem < 0 ||
        static_cast<std::size_t>(info.item.iItem) >= shown_.size())
        return;
    const ListedReplay& row = rows_[shown_[static_cast<std::size_t>(info.item.iItem)]];
    const auto column = static_cast<ListingColumn>(info.item.iSubItem);
    itemText_.clear();
    if (column == ListingColumn::File) {
        std::error_code ec;
        const std::filesystem::path relative = std::filesystem::relative(row.file, folder_, ec);
        itemText_ = (ec || relative.empty() ? row.file.filename() : relative).wstring();
    } else if (row.problem) {
        if (column == ListingColumn::Players) itemText_ = LoadFailureText({*row.problem, {}}, row.file.wstring());
    } else {
        switch (column) {
        case ListingColumn::Date: itemText_ = WideFrom1252(row.date); break;
        case ListingColumn::Map: itemText_ = WideFrom1252(row.map); break;
        case ListingColumn::MatchType: itemText_ = WideFrom1252(row.matchType); break;
        case ListingColumn::Length: itemText_ = WideFrom1252(FormatGameTime(row.lengthSeconds)); break;
        case ListingColumn::Players: itemText_ = ToWide(ListedPlayersText(row)); break;
        case ListingColumn::ReplayName: itemText_ = ToWide(row.replayName); break;
        case ListingColumn::File: break;
        }
    }
    lstrcpynW(info.item.pszText, itemText_.c_str(), info.item.cchTextMax);
}

void ReplayLibraryDialog::OpenSelected() {
    const int selected = ListView_GetNextItem(Control(kLibraryList), -1, LVNI_SELECTED);
    if (selected < 0 || static_cast<std::size_t>(selected) >= shown_.size()) return;
    const ListedReplay& row = rows_[shown_[static_cast<std::size_t>(selected)]];
    if (row.problem) return;
    context_.open(row.file);
}

void ReplayLibraryDialog::ChooseFolder() {
    if (const std::optional<std::wstring> chosen = context_.dialogs.ChooseFolder(dialog_, folder_.wstring()))
        ShowFolder(std::filesystem::path(*chosen));
}

void ReplayLibraryDialog::CopySelected() {
    HWND list = Control(kLibraryList);
    std::vector<const ListedReplay*> chosen;
    for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0 && static_cast<std::size_t>(i) < shown_.size();
         i = ListView_GetNextItem(list, i, LVNI_SELECTED))
        if (!rows_[shown_[static_cast<std::size_t>(i)]].problem) chosen.push_back(&rows_[shown_[static_cast<std::size_t>(i)]]);
    if (chosen.empty()) return context_.dialogs.ShowInfo(dialog_, L"Select the replays to copy first.");
    const std::optional<std::wstring> destination = context_.dialogs.ChooseFolder(dialog_, folder_.wstring());
    if (!destination) return;
    integration::DiskOrganizeFiles files;
    context_.dialogs.ShowInfo(dialog_, CopyReplaysToFolder(files, chosen, std::filesystem::path(*destination)));
}

void ReplayLibraryDialog::Close() {
    scan_.reset();
    ShowWindow(dialog_, SW_HIDE);
    PostMessageW(context_.owner, kLibraryClosedMessage, 0, 0);
}

}  // namespace tarnwick::app
