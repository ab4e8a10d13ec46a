// The replay library's controls, its scan, its filters and its list (a virtual list view: the rows stay here).
#include "app/ReplayLibraryDialog.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <map>
#include <thread>

#include "app/LibraryCopy.h"
#include "app/LoadFailureText.h"
#include "collection/MatchGroups.h"
#include "replay/VisibleText.h"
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

// Posted by the scan to the dialog when rows are ready, and handled by TakeScannedRows.
constexpr UINT kRowsReadyMessage = WM_APP + 62;
// Rows arriving are taken at most this often, so that typing and scrolling keep the thread.
constexpr UINT_PTR kMoreRowsTimer = 1;
// A batch is taken at most once per 250 ms, so about four times a second.
constexpr UINT kMoreRowsMs = 250;
// The dialog's size in pixels at 96 DPI; OnInit scales it and caps it to the work area.
constexpr int kWidth = 960;
constexpr int kHeight = 600;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Labels are centred vertically, and SS_NOPREFIX shows an ampersand in a caption as itself.
constexpr DWORD kLabel = kChild | SS_CENTERIMAGE | SS_NOPREFIX;
// ES_AUTOHSCROLL lets typed text run past the visible width of the box.
constexpr DWORD kBox = kChild | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kDropList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
// A 1-by-1 placeholder; the real boxes come from LayOutLibrary.
constexpr ControlPlace kUnplaced{1, 1, 1, 1};  // the first WM_SIZE places them
// In the order of the tab key.
constexpr std::array<ControlRow, 26> kControls{{
    {kLibraryFolderLabel, L"STATIC", L"Folder:", kLabel, 0, kUnplaced},
    {kLibraryFolderEdit, L"EDIT", L"", kBox | ES_READONLY, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryFolderButton, L"BUTTON", L"Choose folder...", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, kUnplaced},
    {kLibrarySubFolders, L"BUTTON", L"Include sub-folders", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kLibrarySearchLabel, L"STATIC", L"Search:", kLabel, 0, kUnplaced},
    {kLibrarySearch, L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryPlayerLabel, L"STATIC", L"Player:", kLabel, 0, kUnplaced},
    {kLibraryPlayer, L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryFactionLabel, L"STATIC", L"Faction:", kLabel, 0, kUnplaced},
    {kLibraryFaction, WC_COMBOBOXW, L"", kDropList, 0, kUnplaced},
    {kLibraryMapLabel, L"STATIC", L"Map:", kLabel, 0, kUnplaced},
    {kLibraryMap, L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryResultLabel, L"STATIC", L"Result:", kLabel, 0, kUnplaced},
    {kLibraryResult, WC_COMBOBOXW, L"", kDropList, 0, kUnplaced},
    {kLibraryFromLabel, L"STATIC", L"From:", kLabel, 0, kUnplaced},
    {kLibraryFrom, L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryUntilLabel, L"STATIC", L"Until:", kLabel, 0, kUnplaced},
    {kLibraryUntil, L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryMinLengthLabel, L"STATIC", L"Min. length:", kLabel, 0, kUnplaced},
    {kLibraryMinLength, L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, kUnplaced},
    {kLibraryOneRowPerMatch, L"BUTTON", L"One row per match", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kLibraryCopyButton, L"BUTTON", L"Copy selected to folder...", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, kUnplaced},
    {kLibraryRulesButton, L"BUTTON", L"Check against rules...", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, kUnplaced},
    {kLibraryCount, L"STATIC", L"", kLabel, 0, kUnplaced},
    {kLibraryProgress, PROGRESS_CLASSW, L"", WS_CHILD, 0, kUnplaced},
    {kLibraryList, WC_LISTVIEWW, L"",
     kChild | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE, kUnplaced},
}};

// The drop-down lists' items; the first keeps every row.
constexpr std::array<const wchar_t*, 5> kFactionItems{L"Any", L"Americans", L"British", L"Wehrmacht", L"Panzer Elite"};
// The item at each index here matches the choice at the same index in kResultChoices; ApplyOptions
// and CurrentOptions convert by that index in both directions.
constexpr std::array<const wchar_t*, 4> kResultItems{L"Any", L"Allies probably won", L"Axis probably won", L"Unknown"};
// Unlike the result, the faction filter stores the item's text itself, and "Any" (index 0) stores
// nothing.
constexpr std::array<collection::ResultChoice, 4> kResultChoices{
    collection::ResultChoice::Any, collection::ResultChoice::AlliesWon, collection::ResultChoice::AxisWon,
    collection::ResultChoice::Unknown};

// One string serves both as the search box's cue and as the text that sets that box's width.
constexpr const wchar_t* kSearchCue = L"player, map, replay name or file name";

// What a box is meant to hold, for its width.
const wchar_t* WidestText(int id) {
    // Gives the text whose width sizes a box. For any other id it returns nullptr, and Measures
    // then measures the drop-down items or the control's own caption.
    switch (id) {
    case kLibraryPlayer:
    case kLibraryMap: return L"Verrieres Ridge";
    case kLibraryFrom:
    case kLibraryUntil: return L"YYYY-MM-DD";  // the hint, wider than any date
    case kLibraryMinLength: return L"00:00:00";
    case kLibrarySearch: return kSearchCue;  // the hint is read whole
    default: return nullptr;
    }
}

// A list column's caption, its width in pixels at 96 DPI (scaled in OnInit) and its LVCFMT
// alignment.
struct Column {
    const wchar_t* caption;
    int width;
    int format;
};
// Indexed by LibraryColumn: column-click indexes and saved widths are cast straight to and from
// that enum, so this order must match it.
constexpr std::array<Column, kLibraryColumnCount> kColumns{{
    {L"Date", 110, LVCFMT_LEFT},
    {L"Map", 110, LVCFMT_LEFT},
    {L"Match type", 85, LVCFMT_LEFT},
    {L"Length", 60, LVCFMT_RIGHT},
    {L"Players", 290, LVCFMT_LEFT},
    {L"Replay name", 120, LVCFMT_LEFT},
    {L"File", 160, LVCFMT_LEFT},
    {L"Copies", 55, LVCFMT_RIGHT},
    {L"Verdict", 0, LVCFMT_LEFT},  // opened by a rules check
    {L"Result", 125, LVCFMT_LEFT},
    {L"Cut", 80, LVCFMT_LEFT},
}};
// The Verdict column's width at 96 DPI, given to it the first time a rules check opens it.
constexpr int kVerdictWidth = 260;
// The result, the cut, the copies and the verdict beside the length, where they are seen without scrolling.
constexpr std::array<int, kLibraryColumnCount> kColumnOrder{0, 1, 2, 3, 9, 10, 7, 8, 4, 5, 6};

// Unlike ReplayFileCommands' version, text that is not valid UTF-8 becomes "?" here.
std::wstring FromUtf8(const std::string& text) { return ToWide(Utf16FromUtf8(text).value_or(u"?")); }

// "reason; reason"
std::wstring JoinedReasons(const std::vector<std::string>& reasons) {
    std::wstring text;
    // The separator goes only between reasons; an empty list gives an empty string.
    for (const std::string& reason : reasons) text += (text.empty() ? L"" : L"; ") + FromUtf8(reason);
    return text;
}

std::wstring WindowString(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // The buffer is one longer for the terminating null; the resize then drops it, and the max
    // keeps a negative length from wrapping in the size_t cast.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

// Measures the text in the font selected into `dc`; Measures selects the dialog's font first.
int TextWidth(HDC dc, const wchar_t* text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
    return size.cx;
}

// A name as every view shows it: a right-to-left override cannot turn the rest of the cell round.
std::wstring Shown(std::u16string_view name) { return ToWide(VisibleName(name)); }

// "Able (US), Baker (GB) vs Charlie (WM)", each name shown as every view shows it.
std::wstring ShownPlayers(const collection::ReplayRow& row) {
    // Only the players are copied into a fresh row, so `rows_` keeps the names as read while only
    // the shown text is made visible.
    collection::ReplayRow shown;
    shown.players = row.players;
    for (collection::RowPlayer& player : shown.players) player.name = VisibleName(player.name);
    return ToWide(collection::PlayersText(shown));
}

// Wider than the main window, centring can push it past a screen's edge.
void KeepOnScreen(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const RECT& area = monitor.rcWork;
    // Clamps the left edge between the work area's left and its right less the window's width. The
    // max wins for a window wider than the area: with an area of 0 to 1280 and a width of 1400,
    // the min gives at most -120 and the max gives 0.
    const LONG x = std::max(area.left, std::min(frame.left, area.right - (frame.right - frame.left)));
    const LONG y = std::max(area.top, std::min(frame.top, area.bottom - (frame.bottom - frame.top)));
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

// The window is created without an owner. Saved options are applied only after OnInit has made the
// controls, and a saved folder takes precedence over the `folder` argument.
ReplayLibraryDialog::ReplayLibraryDialog(LibraryContext context, const std::filesystem::path& folder)
    : context_(std::move(context)) {
    // No owner: an owned window always lies above its owner, and the main window must come in
    // front of the library when a replay is opened from it.
    CreateDialogParamW(context_.instance, MAKEINTRESOURCEW(IDD_REPLAY_LIBRARY), nullptr,
                       DialogThunk<ReplayLibraryDialog>, reinterpret_cast<LPARAM>(this));
    // `dialog_` is not assigned in this constructor; if it is still null after the call, there is
    // no window and nothing else is set up.
    if (dialog_ == nullptr) return;
    context_.modelessDialogs.Add(dialog_);
    const collection::LibraryOptions options = collection::ReadLibraryOptions(context_.settings);
    // ApplyOptions ends with ReadFilters, so the first ApplySearchAndOrder in ShowFolder already
    // uses the saved filters.
    ApplyOptions(options);
    // An empty saved folder falls back to the folder the caller gave.
    ShowFolder(options.folder.empty() ? folder : std::filesystem::path(options.folder));
}

ReplayLibraryDialog::~ReplayLibraryDialog() {
    scan_.reset();  // the scan posts nothing more to the window that goes
    context_.modelessDialogs.Remove(dialog_);
    if (dialog_ == nullptr) return;
    // The options are read from the controls while they still exist, so they must be written
    // before DestroyWindow.
    collection::WriteLibraryOptions(context_.settings, CurrentOptions());
    DestroyWindow(dialog_);
}

INT_PTR ReplayLibraryDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Returning FALSE tells the dialog manager the focus has been set, which OnInit does by
    // putting it in the search box.
    case WM_INITDIALOG: OnInit(); return FALSE;  // the focus is set: in the search box
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_GETMINMAXINFO: OnMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_NOTIFY:
        // A dialog procedure returns WM_NOTIFY results through DWLP_MSGRESULT. Custom draw's
        // CDRF_NOTIFYITEMDRAW would otherwise be lost, and with it the greyed rows.
        SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, OnNotify(*reinterpret_cast<NMHDR*>(lParam)));
        return TRUE;
    case WM_CLOSE: Close(); return TRUE;
    case WM_TIMER:
        // Timers other than the scan's are left to default handling.
        if (wParam != kMoreRowsTimer) return FALSE;
        // The timer is one-shot: it is killed at its first tick and set again by TakeScannedRows
        // after each batch, so WantMore is asked once per batch.
        KillTimer(dialog_, kMoreRowsTimer);
        if (scan_) scan_->WantMore();
        return TRUE;
    case kRowsReadyMessage: TakeScannedRows(); return TRUE;
    default: return FALSE;
    }
}

// Converts pixels at 96 DPI to the screen's DPI with rounding, e.g. 110 at 144 DPI gives 165; a
// DPI of 0 or less is treated as 96.
int ReplayLibraryDialog::Scaled(int pixelsAt96) const {
    HDC dc = GetDC(dialog_);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(dialog_, dc);
    return MulDiv(pixelsAt96, dpi > 0 ? dpi : 96, 96);
}

void ReplayLibraryDialog::OnInit() {
    CreateControls(dialog_, context_.instance, kControls);
    // The controls made from the table are given the dialog's own font, so Measures and the layout
    // use one font.
    SetChildFonts(dialog_, reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0)), false);
    if (HICON icon = LoadIconW(context_.instance, MAKEINTRESOURCEW(IDI_PROGRAM)))
        SendMessageW(dialog_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    HWND list = Control(kLibraryList);
    // INFOTIP makes the list send LVN_GETINFOTIP, which FillInfoTip answers. Double buffering
    // keeps the frequent redraws during a scan from flickering.
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_INFOTIP);
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        ListView_AddColumn(list, static_cast<int>(i), kColumns[i].caption, Scaled(kColumns[i].width), kColumns[i].format);
    // Only the display order changes; each column keeps its index, and that index is what
    // LVN_GETDISPINFO and LVN_COLUMNCLICK report.
    ListView_SetColumnOrderArray(list, static_cast<int>(kColumnOrder.size()), kColumnOrder.data());
    for (const wchar_t* item : kFactionItems) ComboBox_AddString(Control(kLibraryFaction), item);
    for (const wchar_t* item : kResultItems) ComboBox_AddString(Control(kLibraryResult), item);
    // Both lists start on "Any"; ApplyOptions may choose another item afterwards.
    ComboBox_SetCurSel(Control(kLibraryFaction), 0);
    ComboBox_SetCurSel(Control(kLibraryResult), 0);
    const std::pair<int, const wchar_t*> cues[] = {
        {kLibrarySearch, kSearchCue},
        {kLibraryPlayer, L"any player"},
        {kLibraryMap, L"any map"},
        {kLibraryFrom, L"YYYY-MM-DD"},
        {kLibraryUntil, L"YYYY-MM-DD"},
        {kLibraryMinLength, L"mm:ss"},
    };
    // A wParam of TRUE keeps the cue visible while the empty box has focus, which matters for the
    // search box that gets focus first.
    for (const auto& [id, cue] : cues) SendMessageW(Control(id), EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(cue));
    // The header items exist only after the columns are added, so the arrow is drawn here and not
    // before.
    ShowSortArrow();
    // As large at every DPI as at 96, within the screen's work area.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    int width = Scaled(kWidth);
    int height = Scaled(kHeight);
    // The owner's monitor is used; if its info cannot be read, the scaled size is kept without a
    // cap.
    if (GetMonitorInfoW(MonitorFromWindow(context_.owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
        width = std::min<int>(width, monitor.rcWork.right - monitor.rcWork.left);
        height = std::min<int>(height, monitor.rcWork.bottom - monitor.rcWork.top);
    }
    // The dialog is sized first, then centred over the owner, then pulled back inside the work
    // area, because centring a larger window can push it off the screen.
    SetWindowPos(dialog_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    CenterOver(dialog_, context_.owner);
    KeepOnScreen(dialog_);
    SetFocus(Control(kLibrarySearch));
}

// Measures each control's wanted width in the dialog's font and returns the line height together
// with a lookup that owns a copy of the widths, so it outlives the DC. Unknown ids give 0, and so
// does the folder box, so a long path does not widen the layout.
LibraryMeasures ReplayLibraryDialog::Measures() const {
    HDC dc = GetDC(dialog_);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    std::map<int, int> widths;
    for (const ControlRow& row : kControls) {
        int width = 0;
        if (const wchar_t* widest = WidestText(row.id)) width = TextWidth(dc, widest);
        else if (row.id == kLibraryFaction) for (const wchar_t* item : kFactionItems) width = std::max(width, TextWidth(dc, item));
        else if (row.id == kLibraryResult) for (const wchar_t* item : kResultItems) width = std::max(width, TextWidth(dc, item));
        else if (row.id != kLibraryFolderEdit) width = TextWidth(dc, WindowString(Control(row.id)).c_str());
        widths[row.id] = width;
    }
    SelectObject(dc, previous);
    ReleaseDC(dialog_, dc);
    return {static_cast<int>(metrics.tmHeight), [widths](int id) {
                const auto it = widths.find(id);
                return it == widths.end() ? 0 : it->second;
            }};
}

// The size sent with the message is ignored; LayOut reads the client rectangle itself.
void ReplayLibraryDialog::OnSize(int, int) { LayOut(); }

void ReplayLibraryDialog::LayOut() {
    RECT client{};
    GetClientRect(dialog_, &client);
    // A minimized window has an empty client area, and laying out then would squeeze every
    // control.
    if (client.right <= 0 || client.bottom <= 0) return;  // minimized
    const LibraryMeasures measures = Measures();
    std::vector<LibraryPlace> placed = LayOutLibrary(client.right, client.bottom, measures);
    // An unchanged layout skips both the moves and the full redraw; ShowCount calls LayOut after
    // every count change, so this check keeps those calls cheap.
    if (placed == placed_) return;
    HDWP moves = BeginDeferWindowPos(static_cast<int>(placed.size()));
    for (const LibraryPlace& place : placed) {
        // Only the two drop-down lists are combo boxes, whose window height includes the list that
        // opens.
        const bool dropList = place.id == kLibraryFaction || place.id == kLibraryResult;
        // A drop-down list's height is that of its opened list; its box takes the font's height.
        const int height = dropList ? place.box.height + 8 * measures.lineHeight : place.box.height;
        // If one DeferWindowPos fails it returns null and the rest of the batch is skipped rather
        // than applied half.
        if (moves != nullptr)
            moves = DeferWindowPos(moves, Control(place.id), nullptr, place.box.x, place.box.y, std::max(place.box.width, 1),
                                   std::max(height, 1), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    if (moves != nullptr) EndDeferWindowPos(moves);
    // Controls that moved are drawn anew where they are, and the places they left are cleared.
    RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    placed_ = std::move(placed);
}

void ReplayLibraryDialog::OnMinMaxInfo(MINMAXINFO& info) const {
    TEXTMETRICW metrics{};
    HDC dc = GetDC(dialog_);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(dialog_, dc);
    // The minimum client size follows from the font height; AdjustWindowRectEx then adds the frame
    // for the current styles, since the tracking size is a window size.
    RECT frame{0, 0, LibraryMinClientWidth(metrics.tmHeight), LibraryMinClientHeight(metrics.tmHeight)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
    info.ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
}

// Restores saved state onto the controls. An unknown faction text stays on "Any", and a result
// choice that matches none leaves the current item. Column widths are applied only when their
// count matches the table, and the sort is restored only for a column in range.
void ReplayLibraryDialog::ApplyOptions(const collection::LibraryOptions& options) {
    Button_SetCheck(Control(kLibrarySubFolders), options.subFolders ? BST_CHECKED : BST_UNCHECKED);
    Button_SetCheck(Control(kLibraryOneRowPerMatch), options.oneRowPerMatch ? BST_CHECKED : BST_UNCHECKED);
    SetWindowTextW(Control(kLibraryPlayer), ToWide(options.filters.player).c_str());
    SetWindowTextW(Control(kLibraryMap), ToWide(options.filters.map).c_str());
    SetWindowTextW(Control(kLibraryFrom), ToWide(options.filters.from).c_str());
    SetWindowTextW(Control(kLibraryUntil), ToWide(options.filters.until).c_str());
    SetWindowTextW(Control(kLibraryMinLength), ToWide(options.filters.minLength).c_str());
    int faction = 0;
    for (std::size_t i = 1; i < kFactionItems.size(); ++i)
        if (ToWide(options.filters.faction) == kFactionItems[i]) faction = static_cast<int>(i);
    ComboBox_SetCurSel(Control(kLibraryFaction), faction);
    for (std::size_t i = 0; i < kResultChoices.size(); ++i)
        if (options.filters.result == kResultChoices[i]) ComboBox_SetCurSel(Control(kLibraryResult), static_cast<int>(i));
    HWND list = Control(kLibraryList);
    if (options.columnWidths.size() == kColumns.size())
        for (std::size_t i = 0; i < kColumns.size(); ++i)
            if (static_cast<LibraryColumn>(i) != LibraryColumn::Verdict)  // opened by a rules check only
                ListView_SetColumnWidth(list, static_cast<int>(i), options.columnWidths[i]);
    if (options.sortColumn >= 0 && options.sortColumn < kLibraryColumnCount) {
        sortColumn_ = static_cast<LibraryColumn>(options.sortColumn);
        descending_ = options.descending;
    }
    ShowSortArrow();
    // The controls just set are read back into the filter state, so the filters come from one
    // place: the controls.
    ReadFilters();
}

// Builds the options from the controls and the sort fields. No faction selection or "Any" leaves
// the faction empty, and a result index of -1 leaves the default choice.
collection::LibraryOptions ReplayLibraryDialog::CurrentOptions() const {
    collection::LibraryOptions options;
    options.folder = folder_.u16string();
    options.subFolders = Button_GetCheck(Control(kLibrarySubFolders)) == BST_CHECKED;
    options.oneRowPerMatch = Button_GetCheck(Control(kLibraryOneRowPerMatch)) == BST_CHECKED;
    options.filters.player = ToUtf16(WindowString(Control(kLibraryPlayer)));
    options.filters.map = ToUtf16(WindowString(Control(kLibraryMap)));
    options.filters.from = ToUtf16(WindowString(Control(kLibraryFrom)));
    options.filters.until = ToUtf16(WindowString(Control(kLibraryUntil)));
    options.filters.minLength = ToUtf16(WindowString(Control(kLibraryMinLength)));
    const int faction = ComboBox_GetCurSel(Control(kLibraryFaction));
    if (faction > 0 && static_cast<std::size_t>(faction) < kFactionItems.size())
        options.filters.faction = ToUtf16(kFactionItems[static_cast<std::size_t>(faction)]);
    const int result = ComboBox_GetCurSel(Control(kLibraryResult));
    if (result >= 0 && static_cast<std::size_t>(result) < kResultChoices.size())
        options.filters.result = kResultChoices[static_cast<std::size_t>(result)];
    // Every width is saved, Verdict's included, though ApplyOptions never applies that one back.
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        options.columnWidths.push_back(ListView_GetColumnWidth(Control(kLibraryList), static_cast<int>(i)));
    options.sortColumn = static_cast<int>(sortColumn_);
    options.descending = descending_;
    return options;
}

void ReplayLibraryDialog::ReadFilters() {
    // The search text is kept apart from the options and never saved; ReadFilterTexts parses the
    // rest, and any filter it cannot read is listed in `filter_.unread` for ShowCount.
    search_ = ToUtf16(WindowString(Control(kLibrarySearch)));
    const collection::LibraryOptions options = CurrentOptions();
    filter_ = collection::ReadFilterTexts(options.filters);
    oneRowPerMatch_ = options.oneRowPerMatch;
}

void ReplayLibraryDialog::OnCommand(int id, int code) {
    switch (id) {
    case kLibraryFolderButton: ChooseFolder(); break;
    case kLibraryCopyButton: CopySelected(); break;
    // Changing sub-folders rescans the same folder from the start.
    case kLibrarySubFolders: ShowFolder(folder_); break;
    case kLibraryOneRowPerMatch:
        ReadFilters();
        ApplySearchAndOrder();
        break;
    case kLibraryRulesButton: ChooseRules(); break;
    case kLibrarySearch:
    case kLibraryPlayer:
    case kLibraryMap:
    case kLibraryFrom:
    case kLibraryUntil:
    case kLibraryMinLength:
        // Each keystroke re-reads every filter and rebuilds and re-sorts the whole shown list.
        if (code == EN_CHANGE) {
            ReadFilters();
            ApplySearchAndOrder();
        }
        break;
    case kLibraryFaction:
    case kLibraryResult:
        if (code == CBN_SELCHANGE) {
            ReadFilters();
            ApplySearchAndOrder();
        }
        break;
    case IDOK: OpenSelected(); break;  // Enter
    // Escape and the close box only hide the window through Close.
    case IDCANCEL: Close(); break;     // Escape and the close box
    default: break;
    }
}

LRESULT ReplayLibraryDialog::OnNotify(NMHDR& header) {
    // Only the list's notifications are answered; everything else gets 0.
    if (header.idFrom != kLibraryList) return 0;
    switch (header.code) {
    case LVN_GETDISPINFOW: FillItemText(reinterpret_cast<NMLVDISPINFOW&>(header)); return 0;
    case LVN_COLUMNCLICK: SortBy(static_cast<LibraryColumn>(reinterpret_cast<NMLISTVIEW&>(header).iSubItem)); return 0;
    case LVN_GETINFOTIPW: FillInfoTip(reinterpret_cast<NMLVGETINFOTIPW&>(header)); return 0;
    case LVN_KEYDOWN:
        // A negative GetKeyState means its high bit is set, so Ctrl is down while C is pressed.
        if (reinterpret_cast<NMLVKEYDOWN&>(header).wVKey == 'C' && GetKeyState(VK_CONTROL) < 0) CopySelectedText();
        return 0;
    case NM_DBLCLK: OpenSelected(); return 0;
    case NM_CUSTOMDRAW: {
        auto& draw = reinterpret_cast<NMLVCUSTOMDRAW&>(header);
        // Asking for item notifications at prepaint is what makes the list send CDDS_ITEMPREPAINT
        // for each row.
        if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        // `dwItemSpec` is a list row number, so it is checked against `shown_` before it is mapped
        // to a row.
        if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && draw.nmcd.dwItemSpec < shown_.size() &&
            rows_[shown_[draw.nmcd.dwItemSpec]].problem)
            draw.clrText = GetSysColor(COLOR_GRAYTEXT);  // files that are no replays say why, greyed
        return CDRF_DODEFAULT;
    }
    default: return 0;
    }
}

// Stops the old scan and its timer before the rows are cleared, so no batch of the old folder
// arrives into the new list. GroupMatches on no rows empties `bestCopy_` and `breaches_` too, so
// Keeps and Flagged never index past them.
void ReplayLibraryDialog::ShowFolder(const std::filesystem::path& folder) {
    scan_.reset();
    KillTimer(dialog_, kMoreRowsTimer);
    folder_ = folder;
    rows_.clear();
    shown_.clear();  // the list's rows pointed into the rows gone: nothing of them is kept
    GroupMatches();
    SetWindowTextW(Control(kLibraryFolderEdit), folder.wstring().c_str());
    collection::ScanRequest request;
    // A folder that is gone or unreadable lists nothing rather than one row for the folder itself.
    std::error_code ec;
    // The error code absorbs a failure; with no paths the scan simply finds nothing.
    if (std::filesystem::is_directory(folder, ec)) request.paths = {folder};
    request.recursive = Button_GetCheck(Control(kLibrarySubFolders)) == BST_CHECKED;
    // hardware_concurrency may return 0, so at least one job is asked for.
    request.jobs = std::max(1u, std::thread::hardware_concurrency());
    request.cacheFile = context_.cacheFile;
    request.cacheOwner = collection::CacheFileOwner::Program;
    request.dataFile = context_.dataFile;
    // The scan is given the dialog and the message to post when rows are ready.
    scan_ = std::make_unique<LibraryScan>(std::move(request), context_.gameData, dialog_, kRowsReadyMessage);
    ShowWindow(Control(kLibraryProgress), SW_SHOW);
    // The emptied list and its count show at once, before any rows arrive.
    ApplySearchAndOrder();
}

void ReplayLibraryDialog::TakeScannedRows() {
    if (!scan_) return;
    // Finished is read before the rows are taken: rows that come after it are taken as well.
    const bool finished = scan_->Finished();
    const std::size_t firstNew = rows_.size();
    for (collection::ReplayRow& row : scan_->TakeRows()) rows_.push_back(std::move(row));
    // Matches are regrouped over all rows with each batch, because a new copy can take the
    // best-copy mark from an earlier row.
    GroupMatches();
    ShowScanProgress();
    if (finished) {
        // When the scan ends, the whole list is rebuilt and sorted once, so every row is checked
        // against the final grouping.
        scan_.reset();
        ShowWindow(Control(kLibraryProgress), SW_HIDE);
        ApplySearchAndOrder();
        return;
    }
    // Between batches the new rows are merged into the list as it stands.
    AddToOrder(firstNew);
    // The next rows come when the window has had its time for the user.
    SetTimer(dialog_, kMoreRowsTimer, kMoreRowsMs, nullptr);
}

void ReplayLibraryDialog::ShowScanProgress() {
    HWND progress = Control(kLibraryProgress);
    // The range is at least 1, so a scan that has found no files yet still gets a valid range.
    SendMessageW(progress, PBM_SETRANGE32, 0, static_cast<LPARAM>(std::max<std::size_t>(scan_->FilesFound(), 1)));
    SendMessageW(progress, PBM_SETPOS, static_cast<WPARAM>(scan_->FilesRead()), 0);
}

// Marks one best copy per match key. A later row replaces the kept one only when IsBetterCopy
// prefers it, and rows without a key always count as best. With rules loaded, `breaches_` runs
// parallel to `rows_`, and rows with a problem get an empty list because Flagged treats them as
// flagged anyway.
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

// Indexes `bestCopy_` by row, so GroupMatches must have run since `rows_` last grew.
bool ReplayLibraryDialog::Keeps(std::size_t index) const {
    return (!oneRowPerMatch_ || bestCopy_[index]) && collection::RowMatches(rows_[index], search_) &&
           collection::RowPasses(rows_[index], filter_.filter);
}

bool ReplayLibraryDialog::SortsBefore(std::size_t a, std::size_t b) const {
    const collection::ReplayRow& x = rows_[a];
    const collection::ReplayRow& y = rows_[b];
    // Files that are no replays stay at the end either way.
    if (x.problem.has_value() != y.problem.has_value()) return !x.problem.has_value();
    // A three-way comparison giving -1, 0 or 1 from `<` alone.
    const auto byValue = [](auto p, auto q) { return p < q ? -1 : (q < p ? 1 : 0); };
    int order = 0;
    switch (sortColumn_) {
    case LibraryColumn::Verdict: order = byValue(Flagged(a), Flagged(b)); break;
    case LibraryColumn::Result: order = byValue(collection::ResultOf(x), collection::ResultOf(y)); break;
    case LibraryColumn::Cut:
        order = byValue(x.cut.IsCut(), y.cut.IsCut());
        // Whole replays (false) come before cut ones (true) when ascending; among cut ones, the
        // earlier cut comes first, and whole ones tie.
        if (order == 0 && x.cut.IsCut()) order = byValue(x.cut.lastSeconds, y.cut.lastSeconds);
        break;
    default: order = collection::CompareRows(x, y, static_cast<collection::RowColumn>(sortColumn_)); break;
    }
    // Ties give false in both directions, so stable_sort keeps them in scan order.
    return descending_ ? order > 0 : order < 0;
}

// The selection is recorded by file, because row numbers change whenever the list is filtered or
// sorted.
ReplayLibraryDialog::ListSelection ReplayLibraryDialog::ReadSelection() const {
    HWND list = Control(kLibraryList);
    ListSelection selection;
    for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0 && static_cast<std::size_t>(i) < shown_.size();
         i = ListView_GetNextItem(list, i, LVNI_SELECTED))
        selection.files.insert(rows_[shown_[static_cast<std::size_t>(i)]].file);
    const int focused = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
    if (focused >= 0 && static_cast<std::size_t>(focused) < shown_.size())
        selection.focused = rows_[shown_[static_cast<std::size_t>(focused)]].file;
    return selection;
}

void ReplayLibraryDialog::ShowRows(const ListSelection& selection) {
    HWND list = Control(kLibraryList);
    // LVSICF_NOSCROLL keeps the scroll position when the count changes.
    ListView_SetItemCountEx(list, static_cast<int>(shown_.size()), LVSICF_NOSCROLL);
    // The list keeps its selection by row number; the rows moved, so it is put back by file.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (!selection.files.empty() || !selection.focused.empty()) {
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const std::filesystem::path& file = rows_[shown_[i]].file;
            UINT state = selection.files.count(file) != 0 ? LVIS_SELECTED : 0;
            if (!selection.focused.empty() && file == selection.focused) {
                state |= LVIS_FOCUSED;
                // The selection mark is the anchor for shift-click ranges, so it follows the
                // focused file.
                ListView_SetSelectionMark(list, static_cast<int>(i));
            }
            if (state != 0) ListView_SetItemState(list, static_cast<int>(i), state, state);
        }
    }
    // A virtual list holds no text, so repainting makes it ask again through LVN_GETDISPINFO.
    InvalidateRect(list, nullptr, FALSE);
    ShowCount();
}

void ReplayLibraryDialog::ApplySearchAndOrder() {
    const ListSelection selection = ReadSelection();
    shown_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (Keeps(i)) shown_.push_back(i);
    // A stable sort keeps equal rows in the order they were scanned.
    std::stable_sort(shown_.begin(), shown_.end(), [this](std::size_t a, std::size_t b) { return SortsBefore(a, b); });
    ShowRows(selection);
}

void ReplayLibraryDialog::AddToOrder(std::size_t firstNew) {
    // The copies' counts and best copies of earlier rows change as their matches' copies arrive.
    const bool others = sortColumn_ == LibraryColumn::Copies || sortColumn_ == LibraryColumn::Verdict || oneRowPerMatch_;
    if (others) return ApplySearchAndOrder();
    // Otherwise the order of the rows already shown cannot change, so only the new kept rows, in
    // index order, are merged in with the same comparison.
    const ListSelection selection = ReadSelection();
    std::vector<std::size_t> added;
    for (std::size_t i = firstNew; i < rows_.size(); ++i)
        if (Keeps(i)) added.push_back(i);
    collection::MergeSorted(shown_, std::move(added), [this](std::size_t a, std::size_t b) { return SortsBefore(a, b); });
    ShowRows(selection);
}

void ReplayLibraryDialog::ShowCount() {
    // E.g. "12 files of 40; 10 pass, 2 flagged by rules.txt, reading 40 of 55".
    std::wstring count = std::to_wstring(shown_.size()) + (shown_.size() == 1 ? L" file" : L" files");
    if (shown_.size() != rows_.size()) count += L" of " + std::to_wstring(rows_.size());
    if (rules_) {
        std::size_t flagged = 0;
        // Flagged counts rows with a problem too, so they never add to the pass count.
        for (const std::size_t i : shown_) flagged += Flagged(i) ? 1 : 0;
        count += L"; " + std::to_wstring(shown_.size() - flagged) + L" pass, " + std::to_wstring(flagged) +
                 L" flagged by " + rulesFile_.filename().wstring();
    }
    if (scan_) count += L", reading " + std::to_wstring(scan_->FilesRead()) + L" of " + std::to_wstring(scan_->FilesFound());
    // A filter that does not read keeps every row; the count says which one.
    for (const std::string& unread : filter_.unread)
        count += L"; " + FromUtf8(unread) + (unread == "from" || unread == "until" ? L" is not a date YYYY-MM-DD"
                                             : unread == "faction"                  ? L" is not a faction"
                                                                                    : L" is not a length (mm:ss)");
    SetWindowTextW(Control(kLibraryCount), count.c_str());
    // A longer count text can need a wider label.
    LayOut();  // the count keeps its whole width
}

void ReplayLibraryDialog::SortBy(LibraryColumn column) {
    // A second click on the same column turns the order round; dates start newest first.
    descending_ = column == sortColumn_ ? !descending_ : column == LibraryColumn::Date;
    sortColumn_ = column;
    ShowSortArrow();
    ApplySearchAndOrder();
}

// Clears both arrow flags on every header item and sets one on the sort column, keeping each
// item's other format bits.
void ReplayLibraryDialog::ShowSortArrow() {
    HWND header = ListView_GetHeader(Control(kLibraryList));
    for (int i = 0; i < kLibraryColumnCount; ++i) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        if (!Header_GetItem(header, i, &item)) continue;
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (i == static_cast<int>(sortColumn_)) item.fmt |= descending_ ? HDF_SORTDOWN : HDF_SORTUP;
        Header_SetItem(header, i, &item);
    }
}

// Makes the text of one cell. File is shown relative to the listed folder, or as the bare file
// name when that fails or comes out empty. For a row with a problem, only File, Verdict and
// Players carry text, Players holding the reason.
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
        // A row past `breaches_` or with no breaches passes.
        if (index >= breaches_.size() || breaches_[index].empty()) return L"PASS";
        return L"FLAG: " + JoinedReasons(breaches_[index]);
    }
    if (row.problem) return column == LibraryColumn::Players ? LoadFailureText({*row.problem, {}}, row.file.wstring()) : L"";
    switch (column) {
    case LibraryColumn::Date: return WideFrom1252(row.date);
    case LibraryColumn::Map: return WideFrom1252(row.map);
    case LibraryColumn::MatchType: return WideFrom1252(row.matchType);
    case LibraryColumn::Length: return WideFrom1252(FormatGameTime(row.lengthSeconds));
    case LibraryColumn::Players: return ShownPlayers(row);
    case LibraryColumn::ReplayName: return Shown(row.replayName);
    case LibraryColumn::Copies: return std::to_wstring(row.copies);
    case LibraryColumn::Result: return ToWide(collection::ResultText(row));
    case LibraryColumn::Cut: return row.cut.IsCut() ? L"cut at " + WideFrom1252(FormatGameTime(row.cut.lastSeconds)) : L"whole";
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
    // The text is kept in the member `itemText_` during the copy; lstrcpynW cuts it to the
    // buffer's size, counting the terminating null.
    itemText_ = CellText(rows_[index], index, static_cast<LibraryColumn>(info.item.iSubItem));
    lstrcpynW(info.item.pszText, itemText_.c_str(), info.item.cchTextMax);
}

void ReplayLibraryDialog::FillInfoTip(NMLVGETINFOTIPW& tip) const {
    // A tip with no room or for a row outside the shown list is left untouched.
    if (tip.iItem < 0 || static_cast<std::size_t>(tip.iItem) >= shown_.size() || tip.cchTextMax <= 0) return;
    const std::size_t index = shown_[static_cast<std::size_t>(tip.iItem)];
    // The whole players' text, and with a rules check every reason on a line of its own.
    std::wstring text = CellText(rows_[index], index, LibraryColumn::Players);
    if (rules_) {
        text += L"\r\n" + std::wstring(Flagged(index) ? L"FLAG" : L"PASS");
        if (index < breaches_.size())
            for (const std::string& reason : breaches_[index]) text += L"\r\n- " + FromUtf8(reason);
    }
    lstrcpynW(tip.pszText, text.c_str(), tip.cchTextMax);
}

// Without rules nothing is flagged; with rules, every row with a problem is.
bool ReplayLibraryDialog::Flagged(std::size_t index) const {
    return rules_ && (rows_[index].problem || (index < breaches_.size() && !breaches_[index].empty()));
}

// Reads, parses and checks the roster in turn; any failure shows an error and returns false with
// the earlier rules still in force. On success the Verdict column is opened, breaches are worked
// out again and the list is rebuilt.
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
    // The column is widened only while it is hidden, so a width the user chose is kept.
    if (ListView_GetColumnWidth(list, static_cast<int>(LibraryColumn::Verdict)) == 0)
        ListView_SetColumnWidth(list, static_cast<int>(LibraryColumn::Verdict), Scaled(kVerdictWidth));
    // GroupMatches rebuilds `breaches_` against the new rules.
    GroupMatches();
    ApplySearchAndOrder();
    return true;
}

void ReplayLibraryDialog::ChooseRules() {
    if (const std::optional<std::wstring> chosen = context_.dialogs.ChooseRulesFile(dialog_))
        CheckAgainstRules(std::filesystem::path(*chosen));
}

// One line per selected row, CRLF-ended and tab-separated, with the verdict first when rules are
// loaded and Copies last with no trailing tab.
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
    // With nothing selected, the clipboard is left as it was.
    if (!text.empty()) CopyToClipboard(dialog_, text);
}

// Returns `rows_.size()` when no row is selected, and callers treat that as "none".
std::size_t ReplayLibraryDialog::SelectedRow() const {
    HWND list = Control(kLibraryList);
    // The focused row when it is selected (the one the user last clicked), else the first selected.
    int selected = ListView_GetNextItem(list, -1, LVNI_FOCUSED | LVNI_SELECTED);
    if (selected < 0) selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    if (selected < 0 || static_cast<std::size_t>(selected) >= shown_.size()) return rows_.size();
    return shown_[static_cast<std::size_t>(selected)];
}

namespace {

void ToFront(HWND window) {
    // A minimized window is restored first, or it would come to the front still minimized.
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
}

}  // namespace

void ReplayLibraryDialog::BringToFront() const { ToFront(dialog_); }

void ReplayLibraryDialog::OpenSelected() {
    const std::size_t index = SelectedRow();
    // Nothing happens when no row is selected or the row is a file that is no replay.
    if (index >= rows_.size() || rows_[index].problem) return;
    const std::filesystem::path file = rows_[index].file;  // the open may reach the rows through the message loop
    context_.open(file);
    // The replay is seen at once: the main window comes in front of the library.
    ToFront(context_.owner);
}

void ReplayLibraryDialog::ChooseFolder() {
    if (const std::optional<std::wstring> chosen =
            context_.dialogs.ChooseFolder(dialog_, folder_.wstring(), L"Choose the folder of replays to list."))
        ShowFolder(std::filesystem::path(*chosen));
}

// Collects pointers into `rows_` for the selected replays, skipping rows with a problem; they stay
// valid because nothing in this call changes `rows_`.
void ReplayLibraryDialog::CopySelected() {
    HWND list = Control(kLibraryList);
    std::vector<const collection::ReplayRow*> chosen;
    for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0 && static_cast<std::size_t>(i) < shown_.size();
         i = ListView_GetNextItem(list, i, LVNI_SELECTED))
        if (!rows_[shown_[static_cast<std::size_t>(i)]].problem) chosen.push_back(&rows_[shown_[static_cast<std::size_t>(i)]]);
    // With no replay selected, no destination folder is asked for.
    if (chosen.empty()) return context_.dialogs.ShowInfo(dialog_, L"Select the replays to copy first.");
    const std::optional<std::wstring> destination = context_.dialogs.ChooseFolder(
        dialog_, folder_.wstring(), L"Choose the folder to copy the selected replays into");
    if (!destination) return;
    integration::DiskOrganizeFiles files;
    // CopyReplaysToFolder's result text is shown to the user.
    context_.dialogs.ShowInfo(dialog_, CopyReplaysToFolder(files, chosen, std::filesystem::path(*destination), context_.gameData));
}

// Stops the scan and its timer, then only hides the window; the owner is told through
// kLibraryClosedMessage.
void ReplayLibraryDialog::Close() {
    scan_.reset();
    KillTimer(dialog_, kMoreRowsTimer);
    ShowWindow(dialog_, SW_HIDE);
    PostMessageW(context_.owner, kLibraryClosedMessage, 0, 0);
}

}  // namespace tarnwick::app
