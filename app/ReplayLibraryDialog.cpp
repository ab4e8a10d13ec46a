// The replay library's controls, its scan and its list (a virtual list view: the rows stay here).
#include "app/ReplayLibraryDialog.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <map>
#include <thread>

#include "app/LibraryCopy.h"
#include "app/LoadFailureText.h"
#include "collection/MatchGroups.h"
#include "reports/GameTime.h"
#include "win/CenterOverParent.h"
#include "win/Clipboard.h"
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
constexpr std::array<ControlRow, 12> kControls{{
    {kLibraryFolderLabel, L"STATIC", L"Folder:", kChild | SS_CENTERIMAGE, 0, kUnplaced},
    {kLibraryFolderEdit, L"EDIT", L"", kChild | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryFolderButton, L"BUTTON", L"Choose folder...", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, kUnplaced},
    {kLibrarySubFolders, L"BUTTON", L"Include sub-folders", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kLibrarySearchLabel, L"STATIC", L"Search:", kChild | SS_CENTERIMAGE, 0, kUnplaced},
    {kLibrarySearch, L"EDIT", L"", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryOneRowPerMatch, L"BUTTON", L"One row per match", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kLibraryCopyButton, L"BUTTON", L"Copy selected to folder...", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, kUnplaced},
    {kLibraryRulesButton, L"BUTTON", L"Check against rules...", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, kUnplaced},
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
constexpr std::array<Column, 9> kColumns{{
    {L"Date", 110, LVCFMT_LEFT},
    {L"Map", 110, LVCFMT_LEFT},
    {L"Match type", 85, LVCFMT_LEFT},
    {L"Length", 60, LVCFMT_RIGHT},
    {L"Players", 290, LVCFMT_LEFT},
    {L"Replay name", 120, LVCFMT_LEFT},
    {L"File", 160, LVCFMT_LEFT},
    {L"Copies", 55, LVCFMT_RIGHT},
    {L"Verdict", 0, LVCFMT_LEFT},  // opened by a rules check
}};
constexpr int kVerdictWidth = 260;
// Copies and the verdict beside the length, where they are seen without scrolling.
constexpr std::array<int, 9> kColumnOrder{0, 1, 2, 3, 7, 8, 4, 5, 6};

std::wstring FromUtf8(const std::string& text) { return ToWide(Utf16FromUtf8(text).value_or(u"?")); }

// "reason; reason"
std::wstring JoinedReasons(const std::vector<std::string>& reasons) {
    std::wstring text;
    for (const std::string& reason : reasons) text += (text.empty() ? L"" : L"; ") + FromUtf8(reason);
    return text;
}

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
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_INFOTIP);
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        ListView_AddColumn(list, static_cast<int>(i), kColumns[i].caption, kColumns[i].width, kColumns[i].format);
    ListView_SetColumnOrderArray(list, static_cast<int>(kColumnOrder.size()), kColumnOrder.data());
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
    // The search box gives way first; the buttons keep their width.
    const int buttons = 140 + 170 + 160 + 3 * margin;
    const int searchWidth = std::clamp(width - 65 - buttons - margin, 120, 300);
    int x = 65 + searchWidth + margin;
    Place(dialog_, kLibrarySearch, 65, second, searchWidth, row);
    Place(dialog_, kLibraryOneRowPerMatch, x, second, 140, row);
    x += 140 + margin;
    Place(dialog_, kLibraryCopyButton, x, second, 170, row);
    x += 170 + margin;
    Place(dialog_, kLibraryRulesButton, x, second, 160, row);
    // The count and the progress have a line of their own under the list, so neither is cut.
    const int bottom = height - margin - row;
    Place(dialog_, kLibraryCount, margin, bottom, width - 2 * margin - 220, row);
    Place(dialog_, kLibraryProgress, width - 210 - margin, bottom + 4, 210, row - 8);
    const int listTop = second + row + 8;
    Place(dialog_, kLibraryList, margin, listTop, width - 2 * margin, bottom - listTop - 6);
}

void ReplayLibraryDialog::OnCommand(int id, int code) {
    switch (id) {
    case kLibraryFolderButton: ChooseFolder(); break;
    case kLibraryCopyButton: CopySelected(); break;
    case kLibrarySubFolders: ShowFolder(folder_); break;
    case kLibraryOneRowPerMatch: ApplySearchAndOrder(); break;
    case kLibraryRulesButton: ChooseRules(); break;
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
    case LVN_COLUMNCLICK: SortBy(static_cast<LibraryColumn>(reinterpret_cast<NMLISTVIEW&>(header).iSubItem)); return 0;
    case LVN_GETINFOTIPW: FillInfoTip(reinterpret_cast<NMLVGETINFOTIPW&>(header)); return 0;
    case LVN_KEYDOWN:
        if (reinterpret_cast<NMLVKEYDOWN&>(header).wVKey == 'C' && GetKeyState(VK_CONTROL) < 0) CopySelectedText();
        return 0;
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
    GroupMatches();
    SetWindowTextW(Control(kLibraryFolderEdit), folder.wstring().c_str());
    collection::ScanRequest request;
    // A folder that is gone or unreadable lists nothing rather than one row for the folder itself.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) request.paths = {folder};
    request.recursive = Button_GetCheck(Control(kLibrarySubFolders)) == BST_CHECKED;
    request.jobs = std::max(1u, std::thread::hardware_concurrency());
    request.cacheFile = context_.cacheFile;
    request.cacheOwner = collection::CacheFileOwner::Program;
    request.dataFile = context_.dataFile;
    scan_ = std::make_unique<LibraryScan>(std::move(request), context_.gameData, dialog_, kRowsReadyMessage);
    ShowWindow(Control(kLibraryProgress), SW_SHOW);
    ApplySearchAndOrder();
}

void ReplayLibraryDialog::TakeScannedRows() {
    if (!scan_) return;
    // Finished is read before the rows are taken: rows that come after it are taken as well.
    const bool finished = scan_->Finished();
    for (collection::ReplayRow& row : scan_->TakeRows()) rows_.push_back(std::move(row));
    GroupMatches();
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

void ReplayLibraryDialog::GroupMatches() {
    collection::AssignMatchKeys(rows_);
    std::map<std::string, std::size_t> best;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].matchKey.empty()) continue;
        const auto [it, added] = best.try_emplace(rows_[i].matchKey, i);
        if (!added && collection::IsBetterCopy(rows_[i], rows_[it->second])) it->second = i;
    }
    bestCopy_.assign(rows_.size(), true);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (!rows_[i].matchKey.empty()) bestCopy_[i] = best[rows_[i].matchKey] == i;
    breaches_.clear();
    if (!rules_) return;
    for (const collection::ReplayRow& row : rows_)
        breaches_.push_back(row.problem ? std::vector<std::string>{} : collection::RuleBreaches(*rules_, row));
}

void ReplayLibraryDialog::ApplySearchAndOrder() {
    const int length = GetWindowTextLengthW(Control(kLibrarySearch));
    std::wstring search(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(Control(kLibrarySearch), search.data(), length + 1);
    search.resize(static_cast<std::size_t>(length));
    const std::u16string wanted = ToUtf16(search);
    const bool oneRowPerMatch = Button_GetCheck(Control(kLibraryOneRowPerMatch)) == BST_CHECKED;
    shown_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if ((!oneRowPerMatch || bestCopy_[i]) && collection::RowMatches(rows_[i], wanted)) shown_.push_back(i);
    std::stable_sort(shown_.begin(), shown_.end(), [this](std::size_t a, std::size_t b) {
        const collection::ReplayRow& x = rows_[a];
        const collection::ReplayRow& y = rows_[b];
        // Files that are no replays stay at the end either way.
        if (x.problem.has_value() != y.problem.has_value()) return !x.problem.has_value();
        int order = 0;
        if (sortColumn_ == LibraryColumn::Verdict) {
            order = Flagged(a) == Flagged(b) ? 0 : (Flagged(a) ? 1 : -1);
        } else {
            order = collection::CompareRows(x, y, static_cast<collection::RowColumn>(sortColumn_));
        }
        return descending_ ? order > 0 : order < 0;
    });
    HWND list = Control(kLibraryList);
    ListView_SetItemCountEx(list, static_cast<int>(shown_.size()), LVSICF_NOSCROLL);
    InvalidateRect(list, nullptr, FALSE);
    std::wstring count = std::to_wstring(shown_.size()) + (shown_.size() == 1 ? L" file" : L" files");
    if (shown_.size() != rows_.size()) count += L" of " + std::to_wstring(rows_.size());
    if (rules_) {
        std::size_t flagged = 0;
        for (const std::size_t i : shown_) flagged += Flagged(i) ? 1 : 0;
        count += L"; " + std::to_wstring(shown_.size() - flagged) + L" pass, " + std::to_wstring(flagged) +
                 L" flagged by " + rulesFile_.filename().wstring();
    }
    if (scan_) count += L", reading " + std::to_wstring(scan_->FilesRead()) + L" of " + std::to_wstring(scan_->FilesFound());
    SetWindowTextW(Control(kLibraryCount), count.c_str());
}

void ReplayLibraryDialog::SortBy(LibraryColumn column) {
    // A second click on the same column turns the order round; dates start newest first.
    descending_ = column == sortColumn_ ? !descending_ : column == LibraryColumn::Date;
    sortColumn_ = column;
    ApplySearchAndOrder();
}

std::wstring ReplayLibraryDialog::CellText(const collection::ReplayRow& row, std::size_t index,
                                           LibraryColumn column) const {
    if (column == LibraryColumn::File) {
        std::error_code ec;
        const std::filesystem::path relative = std::filesystem::relative(row.file, folder_, ec);
        return (ec || relative.empty() ? row.file.filename() : relative).wstring();
    }
    if (column == LibraryColumn::Verdict) {
        if (!rules_) return {};
        if (row.problem) return L"FLAG: " + LoadFailureText({*row.problem, {}}, row.file.wstring());
        if (index >= breaches_.size() || breaches_[index].empty()) return L"PASS";
        return L"FLAG: " + JoinedReasons(breaches_[index]);
    }
    if (row.problem) return column == LibraryColumn::Players ? LoadFailureText({*row.problem, {}}, row.file.wstring()) : L"";
    switch (column) {
    case LibraryColumn::Date: return WideFrom1252(row.date);
    case LibraryColumn::Map: return WideFrom1252(row.map);
    case LibraryColumn::MatchType: return WideFrom1252(row.matchType);
    case LibraryColumn::Length: return WideFrom1252(FormatGameTime(row.lengthSeconds));
    case LibraryColumn::Players: return ToWide(collection::PlayersText(row));
    case LibraryColumn::ReplayName: return ToWide(row.replayName);
    case LibraryColumn::Copies: return std::to_wstring(row.copies);
    case LibraryColumn::File:
    case LibraryColumn::Verdict: break;
    }
    return {};
}

void ReplayLibraryDialog::FillItemText(NMLVDISPINFOW& info) const {
    if ((info.item.mask & LVIF_TEXT) == 0 || info.item.iItem < 0 ||
        static_cast<std::size_t>(info.item.iItem) >= shown_.size())
        return;
    const std::size_t index = shown_[static_cast<std::size_t>(info.item.iItem)];
    itemText_ = CellText(rows_[index], index, static_cast<LibraryColumn>(info.item.iSubItem));
    lstrcpynW(info.item.pszText, itemText_.c_str(), info.item.cchTextMax);
}

void ReplayLibraryDialog::FillInfoTip(NMLVGETINFOTIPW& tip) const {
    if (tip.iItem < 0 || static_cast<std::size_t>(tip.iItem) >= shown_.size() || tip.cchTextMax <= 0) return;
    const std::size_t index = shown_[static_cast<std::size_t>(tip.iItem)];
    const collection::ReplayRow& row = rows_[index];
    // The whole players' text, and with a rules check every reason on a line of its own.
    std::wstring text = row.problem ? CellText(row, index, LibraryColumn::Players) : ToWide(collection::PlayersText(row));
    if (rules_) {
        text += L"\r\n" + std::wstring(Flagged(index) ? L"FLAG" : L"PASS");
        if (index < breaches_.size())
            for (const std::string& reason : breaches_[index]) text += L"\r\n- " + FromUtf8(reason);
    }
    lstrcpynW(tip.pszText, text.c_str(), tip.cchTextMax);
}

bool ReplayLibraryDialog::Flagged(std::size_t index) const {
    return rules_ && (rows_[index].problem || (index < breaches_.size() && !breaches_[index].empty()));
}

bool ReplayLibraryDialog::CheckAgainstRules(const std::filesystem::path& rulesFile) {
    const Result<std::string> text = collection::ReadRulesFile(rulesFile);
    if (!text) {
        context_.dialogs.ShowError(dialog_, L"Could not open the rules file " + rulesFile.wstring() + L": " +
                                                FromUtf8(text.Failure().message) + L".");
        return false;
    }
    Result<collection::LeagueRules> rules = collection::ReadLeagueRules(*text);
    if (!rules) {
        context_.dialogs.ShowError(dialog_, rulesFile.wstring() + L", " + FromUtf8(rules.Failure().message));
        return false;
    }
    // A roster the rules name lies beside them; without it the roster rule could not be judged.
    if (const Result<> roster = collection::LoadRoster(*rules, rulesFile.parent_path()); !roster) {
        context_.dialogs.ShowError(dialog_, rulesFile.wstring() + L", " + FromUtf8(roster.Failure().message));
        return false;
    }
    rules_ = std::move(*rules);
    rulesFile_ = rulesFile;
    HWND list = Control(kLibraryList);
    if (ListView_GetColumnWidth(list, static_cast<int>(LibraryColumn::Verdict)) == 0)
        ListView_SetColumnWidth(list, static_cast<int>(LibraryColumn::Verdict), kVerdictWidth);
    GroupMatches();
    ApplySearchAndOrder();
    return true;
}

void ReplayLibraryDialog::ChooseRules() {
    if (const std::optional<std::wstring> chosen = context_.dialogs.ChooseRulesFile(dialog_))
        CheckAgainstRules(std::filesystem::path(*chosen));
}

std::wstring ReplayLibraryDialog::SelectedRowsText() const {
    HWND list = GetDlgItem(dialog_, kLibraryList);
    std::wstring text;
    for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0 && static_cast<std::size_t>(i) < shown_.size();
         i = ListView_GetNextItem(list, i, LVNI_SELECTED)) {
        const std::size_t index = shown_[static_cast<std::size_t>(i)];
        std::wstring line;
        if (rules_) line = CellText(rows_[index], index, LibraryColumn::Verdict) + L"\t";
        for (const LibraryColumn column : {LibraryColumn::File, LibraryColumn::Date, LibraryColumn::Map,
                                           LibraryColumn::MatchType, LibraryColumn::Length, LibraryColumn::Players,
                                           LibraryColumn::ReplayName, LibraryColumn::Copies})
            line += CellText(rows_[index], index, column) + (column == LibraryColumn::Copies ? L"" : L"\t");
        text += line + L"\r\n";
    }
    return text;
}

void ReplayLibraryDialog::CopySelectedText() const {
    const std::wstring text = SelectedRowsText();
    if (!text.empty()) CopyToClipboard(dialog_, text);
}

void ReplayLibraryDialog::OpenSelected() {
    const int selected = ListView_GetNextItem(Control(kLibraryList), -1, LVNI_SELECTED);
    if (selected < 0 || static_cast<std::size_t>(selected) >= shown_.size()) return;
    const collection::ReplayRow& row = rows_[shown_[static_cast<std::size_t>(selected)]];
    if (row.problem) return;
    context_.open(row.file);
}

void ReplayLibraryDialog::ChooseFolder() {
    if (const std::optional<std::wstring> chosen = context_.dialogs.ChooseFolder(dialog_, folder_.wstring()))
        ShowFolder(std::filesystem::path(*chosen));
}

void ReplayLibraryDialog::CopySelected() {
    HWND list = Control(kLibraryList);
    std::vector<const collection::ReplayRow*> chosen;
    for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0 && static_cast<std::size_t>(i) < shown_.size();
         i = ListView_GetNextItem(list, i, LVNI_SELECTED))
        if (!rows_[shown_[static_cast<std::size_t>(i)]].problem) chosen.push_back(&rows_[shown_[static_cast<std::size_t>(i)]]);
    if (chosen.empty()) return context_.dialogs.ShowInfo(dialog_, L"Select the replays to copy first.");
    const std::optional<std::wstring> destination = context_.dialogs.ChooseFolder(dialog_, folder_.wstring());
    if (!destination) return;
    integration::DiskOrganizeFiles files;
    context_.dialogs.ShowInfo(dialog_, CopyReplaysToFolder(files, chosen, std::filesystem::path(*destination), context_.gameData));
}

void ReplayLibraryDialog::Close() {
    scan_.reset();
    ShowWindow(dialog_, SW_HIDE);
    PostMessageW(context_.owner, kLibraryClosedMessage, 0, 0);
}

}  // namespace tarnwick::app
