// The Map View Player's controls, messages and playback; what is drawn comes from DrawMarks.
#include "mapview/win/MapViewDialog.h"

#include <commctrl.h>
#include <commdlg.h>
#include <richedit.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

#include "app/win/CommonControls.h"
#include "app/win/WideText.h"
#include "mapview/MapCoordinates.h"
#include "mapview/TimeLabel.h"
#include "replay/TextEncoding.h"

namespace tarnwick::app {
namespace {

using namespace tarnwick::win;

INT_PTR CALLBACK DialogThunk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<MapViewDialog*>(lParam)->Attach(dialog);
    }
    auto* object = reinterpret_cast<MapViewDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (object == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        object->Attach(nullptr);
        return FALSE;
    }
    try {
        return object->HandleMessage(message, wParam, lParam);
    } catch (...) {
        return FALSE;  // an exception must not unwind through user32
    }
}

struct ControlRow {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr std::array<ControlRow, 17> kControls{{
    {kTimeTrackbar, TRACKBAR_CLASSW, L"", kChild | TBS_AUTOTICKS},
    {kPlayButton, L"BUTTON", L">", kChild | BS_DEFPUSHBUTTON},
    {kFastButton, L"BUTTON", L">>", kChild | BS_PUSHBUTTON},
    {kFastestButton, L"BUTTON", L">>>", kChild | BS_PUSHBUTTON},
    {kPauseButton, L"BUTTON", L"| |", kChild | BS_PUSHBUTTON},
    {kStopButton, L"BUTTON", L"[]", kChild | BS_PUSHBUTTON},
    {kPersistentCheck, L"BUTTON", L"Persistent construction", kChild | BS_AUTOCHECKBOX | WS_DISABLED},
    {kSyncCheck, L"BUTTON", L"Sync Command Log", kChild | BS_AUTOCHECKBOX},
    {kSyncOnceButton, L"BUTTON", L"Sync once", kChild | BS_PUSHBUTTON},
    {kConstructionCheck, L"BUTTON", L"Construction", kChild | BS_AUTOCHECKBOX},
    {kSpecialAbilitiesCheck, L"BUTTON", L"Special Abilities", kChild | BS_AUTOCHECKBOX},
    {kUnitCommandsCheck, L"BUTTON", L"Unit Commands", kChild | BS_AUTOCHECKBOX},
    {kCoordinatesLabel, L"STATIC", L"", kChild},
    {kTimeLabel, L"STATIC", L"", kChild},
    {kTimeRangeList, L"COMBOBOX", L"", kChild | CBS_DROPDOWNLIST | WS_VSCROLL},
    {kMapViewPlayerFilter, L"COMBOBOX", L"", kChild | CBS_DROPDOWNLIST | WS_VSCROLL},
    {kMapViewCommandFilter, L"COMBOBOX", L"", kChild | CBS_DROPDOWNLIST | WS_VSCROLL},
}};

HFONT BoldArial(int height) {
    return CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
}

void SetText(HWND window, const NarrowText& text) { SetWindowTextW(window, WideFrom1252(text).c_str()); }

int TrackbarPosition(HWND trackbar) { return static_cast<int>(SendMessageW(trackbar, TBM_GETPOS, 0, 0)); }

}  // namespace

MapViewDialog::MapViewDialog(MapViewContext context) : context_(std::move(context)) {
    CreateDialogParamW(context_.instance, MAKEINTRESOURCEW(kMapViewDialogId), context_.owner, DialogThunk,
                       reinterpret_cast<LPARAM>(this));
    if (dialog_ != nullptr) context_.state.modelessDialogs.push_back(dialog_);
}

MapViewDialog::~MapViewDialog() {
    timer_.reset();
    auto& dialogs = context_.state.modelessDialogs;
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog_), dialogs.end());
    if (dialog_ != nullptr) DestroyWindow(dialog_);
}

INT_PTR MapViewDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: OnInit(); return TRUE;
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {kMapViewMinWidth, kMapViewMinHeight};
        return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_CLOSE: Close(); return TRUE;
    case WM_HSCROLL: OnTrackbar(LOWORD(wParam)); return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return TRUE;
    case WM_PAINT: { PaintDc dc(dialog_); Paint(dc.Get()); return TRUE; }
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return TRUE;
    case kMapViewTickMessage: OnTick(); return TRUE;
    default: return FALSE;
    }
}

void MapViewDialog::OnInit() {
    RECT owner{};
    GetWindowRect(context_.owner, &owner);
    const int left = owner.left + (owner.right - owner.left - kMapViewMinWidth) / 2;
    const int top = owner.top + (owner.bottom - owner.top - kMapViewMinHeight) / 2;
    SetWindowPos(dialog_, nullptr, left, top, kMapViewMinWidth, kMapViewMinHeight, SWP_NOZORDER);
    CreateControls();
    playback_ = OpenPlayback(Analysis().match.lengthSeconds);
    SetTrackbarToMatch();
    for (const std::string_view row : kCommandFilterRows) ComboBox_Add(Control(kMapViewCommandFilter), WideFrom1252(row).c_str());
    for (const std::string_view row : kTimeRangeRows) ComboBox_Add(Control(kTimeRangeList), WideFrom1252(row).c_str());
    FillPlayerFilter();
    RECT client{};
    GetClientRect(dialog_, &client);
    OnSize(client.right, client.bottom);
    ComboBox_Select(Control(kMapViewCommandFilter), 0);
    ComboBox_Select(Control(kTimeRangeList), 0);
    ShowButtons();
    context_.state.mapViewFlags = {};
    syncOn_ = false;
    SetText(Control(kTimeLabel), MakeTimeLabel(playback_.lengthSeconds, 0, playback_.lengthSeconds).text);
    timer_ = context_.startTimer(dialog_, kMapViewTickMessage);
    const auto gui = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    EnumChildWindows(dialog_, [](HWND child, LPARAM font) { SendMessageW(child, WM_SETFONT, font, TRUE); return TRUE; }, gui);
    coordinatesFont_.Reset(BoldArial(24));
    timeFont_.Reset(BoldArial(20));
    SendMessageW(Control(kCoordinatesLabel), WM_SETFONT, reinterpret_cast<WPARAM>(coordinatesFont_.Get()), TRUE);
    SendMessageW(Control(kTimeLabel), WM_SETFONT, reinterpret_cast<WPARAM>(timeFont_.Get()), TRUE);
}

void MapViewDialog::CreateControls() {
    for (const ControlRow& row : kControls)
        CreateWindowExW(0, row.className, row.text, row.style, 1, 1, 1, 1, dialog_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), context_.instance, nullptr);
}

void MapViewDialog::FillPlayerFilter() {
    HWND filter = Control(kMapViewPlayerFilter);
    ComboBox_Clear(filter);
    ComboBox_Add(filter, L"All Players");
    for (const PlayerRecord& player : Analysis().players) ComboBox_Add(filter, WideFrom1252(player.displayName).c_str());
    ComboBox_Select(filter, 0);
}

void MapViewDialog::Refresh() {
    playback_.lengthSeconds = Analysis().match.lengthSeconds;
    playback_.timeSeconds = std::min(playback_.timeSeconds, playback_.lengthSeconds);
    SetTrackbarToMatch();
    FillPlayerFilter();
    RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// 0 to the match's length (the bound taken as 16 bits), a tick mark a minute, the thumb at the end.
void MapViewDialog::SetTrackbarToMatch() {
    HWND trackbar = Control(kTimeTrackbar);
    SendMessageW(trackbar, TBM_SETRANGE, FALSE, MAKELPARAM(0, playback_.lengthSeconds & 0xFFFF));
    SendMessageW(trackbar, TBM_SETTICFREQ, 60, 0);
    SendMessageW(trackbar, TBM_SETPOS, TRUE, playback_.lengthSeconds);
}

void MapViewDialog::EnableFilters(bool enabled) {
    Window_Enable(Control(kMapViewPlayerFilter), enabled);
    Window_Enable(Control(kMapViewCommandFilter), enabled);
}

void MapViewDialog::OnSize(int clientWidth, int clientHeight) {
    const MapViewLayout layout = LayOutMapView(clientWidth, clientHeight);
    side_ = layout.side;
    for (const PlacedControl& placed : layout.controls) {
        const Rect& r = placed.rect;
        MoveWindow(Control(placed.id), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    }
    InvalidateRect(dialog_, nullptr, TRUE);
}

void MapViewDialog::Paint(HDC dc) const {
    context_.picture.PaintScaled(dc, kMapViewPictureOrigin, kMapViewPictureOrigin, side_);
}

void MapViewDialog::ShowButtons() {
    const PlayButtons& b = playback_.buttons;
    const std::array<std::pair<int, bool>, 5> states{
        {{kPlayButton, b.play}, {kFastButton, b.fast}, {kFastestButton, b.fastest}, {kPauseButton, b.pause}, {kStopButton, b.stop}}};
    for (const auto& [id, enabled] : states) Window_Enable(Control(id), enabled);
}

int MapViewDialog::Row(int id) const { return std::max(ComboBox_Selected(Control(id)), 0); }

void MapViewDialog::Draw(int seconds, bool fromScratch) {
    const AnalysisResult& analysis = Analysis();
    const std::vector<Rgb> colours = MarkColours(analysis.colours, analysis.players);
    DrawMarks(context_.picture, {analysis.marks, colours, analysis.tables, context_.state.mapViewFlags},
              {Row(kMapViewPlayerFilter), Row(kMapViewCommandFilter), seconds, Row(kTimeRangeList), fromScratch},
              context_.state.markCursor);
}

void MapViewDialog::RepaintPicture() {
    const RECT picture{kMapViewPictureOrigin, kMapViewPictureOrigin, kMapViewPictureOrigin + side_,
                       kMapViewPictureOrigin + side_};
    RedrawWindow(dialog_, &picture, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void MapViewDialog::OnCommand(int id, int code) {
    if (code == CBN_SELCHANGE) {
        const int p = TrackbarPosition(Control(kTimeTrackbar));
        Draw(p, true);
        UpdateTimeLabel(p);
        RepaintPicture();
        if (id == kTimeRangeList) Window_Enable(Control(kPersistentCheck), Row(kTimeRangeList) != 0);
        return;
    }
    MapViewFlags& flags = context_.state.mapViewFlags;
    switch (id) {
    case kPlayButton:
        if (Play(playback_, kNormalStep)) Draw(0, true);
        ShowButtons();
        break;
    case kFastButton: Play(playback_, kFastStep); ShowButtons(); break;
    case kFastestButton: Play(playback_, kFastestStep); ShowButtons(); break;
    case kPauseButton: Pause(playback_); ShowButtons(); break;
    case kStopButton:
        Stop(playback_);
        ShowButtons();
        SendMessageW(Control(kTimeTrackbar), TBM_SETPOS, TRUE, 0);
        Draw(0, true);
        RepaintPicture();
        UpdateTimeLabel(0);
        break;
    case kPersistentCheck: ToggleFlag(flags.persistentConstruction); break;
    case kConstructionCheck: ToggleFlag(flags.constructionLabels); break;
    case kSpecialAbilitiesCheck: ToggleFlag(flags.specialAbilityLabels); break;
    case kUnitCommandsCheck: ToggleFlag(flags.unitCommandLabels); break;
    case kSyncCheck:
        sync_.searchStart = 0;
        syncOn_ = !syncOn_;
        SyncCommandLog(playback_.timeSeconds);
        break;
    case kSyncOnceButton:
        sync_.searchStart = 0;
        SyncCommandLog(playback_.timeSeconds);
        break;
    case IDCANCEL: Close(); break;
    default: break;
    }
}

void MapViewDialog::ToggleFlag(bool& flag) {
    flag = !flag;
    Draw(TrackbarPosition(Control(kTimeTrackbar)), true);
    RepaintPicture();
}

void MapViewDialog::OnTrackbar(int code) {
    if (code != TB_THUMBTRACK && code != TB_ENDTRACK) return;
    const int p = TrackbarPosition(Control(kTimeTrackbar));
    Draw(p, true);
    RepaintPicture();
    MoveTo(playback_, p);
    UpdateTimeLabel(p);
    ShowButtons();
}

void MapViewDialog::OnTick() {
    if (timer_) timer_->TickTaken();
    // The label's sync still sees the playback running on the tick that passes the end.
    Playback next = playback_;
    const std::optional<int> shown = Tick(next);
    if (!shown) return;
    Draw(*shown, false);
    SendMessageW(Control(kTimeTrackbar), TBM_SETPOS, TRUE, *shown);
    UpdateTimeLabel(*shown);
    RepaintPicture();
    playback_ = next;
    if (!playback_.playing) ShowButtons();
}

void MapViewDialog::UpdateTimeLabel(int seconds) {
    const TimeLabel label = MakeTimeLabel(seconds, Row(kTimeRangeList), playback_.lengthSeconds);
    if (syncOn_) SyncCommandLog(label.syncSeconds);
    SetText(Control(kTimeLabel), label.text);
}

void MapViewDialog::SyncCommandLog(int seconds) {
    HWND log = GetDlgItem(context_.owner, context_.commandLogId);
    const FindWord find = [log](std::string_view text, long start) -> std::optional<long> {
        const std::wstring wide = WideFrom1252(text);
        FINDTEXTEXW search{};
        search.chrg = {start, -1};
        search.lpstrText = wide.c_str();
        const auto found = SendMessageW(log, EM_FINDTEXTEXW, FR_DOWN | FR_WHOLEWORD, reinterpret_cast<LPARAM>(&search));
        if (found < 0) return std::nullopt;
        return static_cast<long>(found);
    };
    const std::optional<long> position = FindSyncPosition(seconds, playback_.playing, sync_, find);
    if (!position) return;
    // The matched line's own top from the view, so it lands at the top whatever the view's font.
    const auto line = SendMessageW(log, EM_LINEFROMCHAR, static_cast<WPARAM>(*position), 0);
    const auto lineStart = SendMessageW(log, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    POINTL at{};
    SendMessageW(log, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), lineStart);
    POINT scroll{};
    SendMessageW(log, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
    scroll = {0, scroll.y + at.y};
    SendMessageW(log, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
}

void MapViewDialog::OnMouseMove(int x, int y) {
    const MapIdentification& map = Analysis().map;
    if (!map.mapKnown) return;
    SetText(Control(kCoordinatesLabel), CoordinatesText(GameCoordinatesAt(x, y, side_, map.extent, map.currentMap)));
}

void MapViewDialog::Close() {
    playback_.playing = false;
    timer_.reset();
    ShowWindow(dialog_, SW_HIDE);
    PostMessageW(context_.owner, kMapViewClosedMessage, 0, 0);
}

}  // namespace tarnwick::app
