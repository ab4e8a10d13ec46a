// The Map View Player's controls, messages and playback; what is drawn comes from DrawMarks.
#include "mapview/win/MapViewDialog.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

#include "mapview/MapCoordinates.h"
#include "mapview/TimeLabel.h"
#include "replay/TextEncoding.h"
#include "win/CommonControls.h"
#include "win/ControlTable.h"
#include "win/DialogThunk.h"
#include "win/PlayerFilter.h"
#include "win/WideText.h"

namespace tarnwick::mapview {
namespace {

using namespace tarnwick::win;

// Every control is a visible child; only the style bits differ per row.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Created at 1x1: the first WM_SIZE places them.
constexpr ControlPlace kUnplaced{1, 1, 1, 1};
// kPersistentCheck starts disabled; OnCommand enables it once the time range list leaves row 0.
// The checkboxes start unchecked, matching the flags OnInit clears.
constexpr std::array<ControlRow, 17> kControls{{
    {kTimeTrackbar, TRACKBAR_CLASSW, L"", kChild | TBS_AUTOTICKS, 0, kUnplaced},
    {kPlayButton, L"BUTTON", L">", kChild | BS_DEFPUSHBUTTON, 0, kUnplaced},
    {kFastButton, L"BUTTON", L">>", kChild | BS_PUSHBUTTON, 0, kUnplaced},
    {kFastestButton, L"BUTTON", L">>>", kChild | BS_PUSHBUTTON, 0, kUnplaced},
    {kPauseButton, L"BUTTON", L"| |", kChild | BS_PUSHBUTTON, 0, kUnplaced},
    {kStopButton, L"BUTTON", L"[]", kChild | BS_PUSHBUTTON, 0, kUnplaced},
    {kPersistentCheck, L"BUTTON", L"Persistent construction", kChild | BS_AUTOCHECKBOX | WS_DISABLED, 0, kUnplaced},
    {kSyncCheck, L"BUTTON", L"Sync Command Log", kChild | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kSyncOnceButton, L"BUTTON", L"Sync once", kChild | BS_PUSHBUTTON, 0, kUnplaced},
    {kConstructionCheck, L"BUTTON", L"Construction", kChild | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kSpecialAbilitiesCheck, L"BUTTON", L"Special Abilities", kChild | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kUnitCommandsCheck, L"BUTTON", L"Unit Commands", kChild | BS_AUTOCHECKBOX, 0, kUnplaced},
    {kCoordinatesLabel, L"STATIC", L"", kChild, 0, kUnplaced},
    {kTimeLabel, L"STATIC", L"", kChild, 0, kUnplaced},
    {kTimeRangeList, L"COMBOBOX", L"", kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 0, kUnplaced},
    {kMapViewPlayerFilter, L"COMBOBOX", L"", kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 0, kUnplaced},
    {kMapViewCommandFilter, L"COMBOBOX", L"", kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 0, kUnplaced},
}};

// A positive height asks for that cell height in logical units. The caller owns the font; OnInit
// keeps it in a UniqueFont that outlives the label using it.
HFONT BoldArial(int height) {
    return CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
}

// Labels are built as Windows-1252 narrow text and widened only here, at the window boundary.
void SetText(HWND window, const NarrowText& text) { SetWindowTextW(window, WideFrom1252(text).c_str()); }

int TrackbarPosition(HWND trackbar) { return static_cast<int>(SendMessageW(trackbar, TBM_GETPOS, 0, 0)); }

}  // namespace

// The thunk receives `this` as the creation parameter. WM_INITDIALOG, and so OnInit, runs inside
// CreateDialogParamW, before the dialog is added to modelessDialogs. If creation fails, dialog_
// stays null, which the destructor checks.
MapViewDialog::MapViewDialog(MapViewContext context, const AnalysisResult& analysis)
    : context_(std::move(context)), analysis_(&analysis) {
    CreateDialogParamW(context_.instance, MAKEINTRESOURCEW(context_.templateId), context_.owner,
                       DialogThunk<MapViewDialog>, reinterpret_cast<LPARAM>(this));
    context_.modelessDialogs.Add(dialog_);
}

MapViewDialog::~MapViewDialog() {
    // The timer goes first, so no further tick can be posted to a window that is about to be
    // destroyed.
    timer_.reset();
    context_.modelessDialogs.Remove(dialog_);
    if (dialog_ != nullptr) DestroyWindow(dialog_);
}

INT_PTR MapViewDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning TRUE marks a message as handled; FALSE leaves it to the default dialog processing.
    switch (message) {
    case WM_INITDIALOG: OnInit(); return TRUE;
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {kMapViewMinWidth, kMapViewMinHeight};
        return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_CLOSE: Close(); return TRUE;
    // The trackbar is the only control here that sends WM_HSCROLL.
    case WM_HSCROLL: OnTrackbar(LOWORD(wParam)); return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return TRUE;
    case WM_PAINT: { PaintDc dc(dialog_); Paint(dc.Get()); return TRUE; }
    // WM_PRINTCLIENT carries the target DC in wParam and needs no BeginPaint.
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return TRUE;
    case kMapViewTickMessage: OnTick(); return TRUE;
    default: return FALSE;
    }
}

// The dialog is placed at its minimum size, centred on the owner. For example, an owner at left
// 100 and 1000 wide, with a minimum width of 600, gives left = 100 + (1000 − 600) / 2 = 300.
void MapViewDialog::OnInit() {
    RECT owner{};
    GetWindowRect(context_.owner, &owner);
    const int left = owner.left + (owner.right - owner.left - kMapViewMinWidth) / 2;
    const int top = owner.top + (owner.bottom - owner.top - kMapViewMinHeight) / 2;
    SetWindowPos(dialog_, nullptr, left, top, kMapViewMinWidth, kMapViewMinHeight, SWP_NOZORDER);
    CreateControls(dialog_, context_.instance, kControls);
    // OpenPlayback must come before SetTrackbarToMatch, which reads playback_.lengthSeconds.
    playback_ = OpenPlayback(analysis_->match.lengthSeconds);
    SetTrackbarToMatch();
    for (const NarrowView row : kCommandFilterRows) ComboBox_Add(Control(kMapViewCommandFilter), WideFrom1252(row).c_str());
    for (const NarrowView row : kTimeRangeRows) ComboBox_Add(Control(kTimeRangeList), WideFrom1252(row).c_str());
    FillPlayerFilter(Control(kMapViewPlayerFilter), analysis_->players);
    RECT client{};
    GetClientRect(dialog_, &client);
    // This first explicit layout moves the 1x1 controls into place and sets pictureSidePixels_
    // before anything is painted.
    OnSize(client.right, client.bottom);
    ComboBox_Select(Control(kMapViewCommandFilter), 0);
    ComboBox_Select(Control(kTimeRangeList), 0);
    ShowButtons();
    AddButtonTips();
    // The flags belong to the owner and survive a closed dialog. Clearing them keeps them in step
    // with the unchecked checkboxes of the new window.
    context_.flags = {};
    syncOn_ = false;
    // Row 0 is cumulative, so the label reads from 00:00:00 to the match's end, in line with the
    // trackbar thumb.
    SetText(Control(kTimeLabel), MakeTimeLabel(playback_.lengthSeconds, 0, playback_.lengthSeconds).text);
    timer_ = context_.startTimer(dialog_, kMapViewTickMessage);
    // The stock font goes to every child first; the two labels then get their bold fonts, which
    // overrides it.
    SetChildFonts(dialog_, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), true);
    coordinatesFont_.Reset(BoldArial(24));
    timeFont_.Reset(BoldArial(20));
    SendMessageW(Control(kCoordinatesLabel), WM_SETFONT, reinterpret_cast<WPARAM>(coordinatesFont_.Get()), TRUE);
    SendMessageW(Control(kTimeLabel), WM_SETFONT, reinterpret_cast<WPARAM>(timeFont_.Get()), TRUE);
}

// Paused at the end of the new match, as a fresh dialog would be: the playback, the trackbar, the
// time label, the buttons and the picture all agree, and ">" starts the new match from 0.
void MapViewDialog::Refresh(const AnalysisResult& analysis) {
    analysis_ = &analysis;
    playback_ = OpenPlayback(analysis_->match.lengthSeconds);
    // Forgetting the old sync memory makes the next sync search the new log from its start.
    sync_ = {};
    SetTrackbarToMatch();
    FillPlayerFilter(Control(kMapViewPlayerFilter), analysis_->players);
    ShowButtons();
    // The drawing starts from scratch because the marks of the old analysis no longer apply.
    Draw(playback_.lengthSeconds, true);
    UpdateTimeLabel(playback_.lengthSeconds);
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

// The controls move without repainting each one. A single invalidation of the whole client area,
// with erase, then repaints everything together.
void MapViewDialog::OnSize(int clientWidth, int clientHeight) {
    const MapViewLayout layout = LayOutMapView(clientWidth, clientHeight);
    pictureSidePixels_ = layout.side;
    for (const PlacedControl& placed : layout.controls) {
        const Rect& r = placed.rect;
        MoveWindow(Control(placed.id), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    }
    InvalidateRect(dialog_, nullptr, TRUE);
}

void MapViewDialog::Paint(HDC dc) const {
    // The fixed-size picture is stretched into the square that the layout chose.
    context_.picture.PaintScaled(dc, kMapViewPictureOrigin, kMapViewPictureOrigin, pictureSidePixels_);
}

// The playback buttons show symbols only; their tips say what they do.
void MapViewDialog::AddButtonTips() {
    // The tooltip window is owned by the dialog. If it cannot be created, the buttons simply have
    // no tips.
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_, nullptr, context_.instance, nullptr);
    if (tips_ == nullptr) return;
    const struct { int id; const wchar_t* text; } buttons[] = {
        {kPlayButton, L"Play"}, {kFastButton, L"Play faster"}, {kFastestButton, L"Play fastest"},
        {kPauseButton, L"Pause"}, {kStopButton, L"Stop and show the whole match"},
    };
    for (const auto& button : buttons) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // TTF_IDISHWND makes uId the button's own window. TTF_SUBCLASS lets the tooltip watch that
        // button's mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = dialog_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(button.id));
        // The tool structure's field is non-const; the text is a string literal.
        tool.lpszText = const_cast<wchar_t*>(button.text);
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// This must run after every change to the playback state, since playback_.buttons alone decides
// which of the five buttons are enabled.
void MapViewDialog::ShowButtons() {
    const PlayButtons& b = playback_.buttons;
    const std::array<std::pair<int, bool>, 5> states{
        {{kPlayButton, b.play}, {kFastButton, b.fast}, {kFastestButton, b.fastest}, {kPauseButton, b.pause}, {kStopButton, b.stop}}};
    for (const auto& [id, enabled] : states) Window_Enable(Control(id), enabled);
}

// A negative result, meaning no selection, counts as row 0, so the drawing and time label always
// get a valid row.
int MapViewDialog::Row(int id) const { return std::max(ComboBox_Selected(Control(id)), 0); }

// The colours are recomputed on each draw from the analysis. When fromScratch is false, MapPicture
// continues a cumulative drawing from its cursor instead of clearing it.
void MapViewDialog::Draw(int seconds, bool fromScratch) {
    const AnalysisResult& analysis = *analysis_;
    const std::vector<Rgb> colours = MarkColours(analysis.colours, analysis.players);
    context_.picture.Draw({analysis.marks, colours, analysis.tables, context_.flags},
                          {Row(kMapViewPlayerFilter), Row(kMapViewCommandFilter), seconds, Row(kTimeRangeList), fromScratch});
}

// Only the picture's square is invalidated, and RDW_UPDATENOW paints it at once, so each tick
// shows before the next message is handled.
void MapViewDialog::RepaintPicture() {
    const RECT picture{kMapViewPictureOrigin, kMapViewPictureOrigin, kMapViewPictureOrigin + pictureSidePixels_,
                       kMapViewPictureOrigin + pictureSidePixels_};
    RedrawWindow(dialog_, &picture, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void MapViewDialog::OnCommand(int id, int code) {
    // A selection change in any of the three combo boxes redraws at the thumb's position from
    // scratch.
    if (code == CBN_SELCHANGE) {
        const int p = TrackbarPosition(Control(kTimeTrackbar));
        Draw(p, true);
        UpdateTimeLabel(p);
        RepaintPicture();
        // Persistent construction applies only to a time window, so the checkbox is enabled only
        // for a non-zero range row.
        if (id == kTimeRangeList) Window_Enable(Control(kPersistentCheck), Row(kTimeRangeList) != 0);
        return;
    }
    MapViewFlags& flags = context_.flags;
    switch (id) {
    case kPlayButton: StartPlaying(kNormalStep); break;
    case kFastButton: StartPlaying(kFastStep); break;
    case kFastestButton: StartPlaying(kFastestStep); break;
    case kPauseButton: Pause(playback_); ShowButtons(); break;
    case kStopButton:
        Stop(playback_);
        ShowButtons();
        // Stop leaves the thumb, the picture and the label all at 0.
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
        // Restarting the search at 0 makes the Command Log be searched from its top.
        sync_.searchStart = 0;
        syncOn_ = !syncOn_;
        // This uses the playback's time, not the label's sync time.
        SyncCommandLog(playback_.timeSeconds);
        break;
    case kSyncOnceButton:
        sync_.searchStart = 0;
        SyncCommandLog(playback_.timeSeconds);
        break;
    // IDCANCEL arrives from the Esc key and is handled like the close box.
    case IDCANCEL: Close(); break;
    default: break;
    }
}

void MapViewDialog::StartPlaying(int step) {
    // When Play returns true, the picture is redrawn from scratch at 0, and the ticks then
    // continue cumulatively from there.
    if (Play(playback_, step)) Draw(0, true);
    ShowButtons();
}

// The flag lives in the owner's MapViewFlags, so the change outlasts this dialog.
void MapViewDialog::ToggleFlag(bool& flag) {
    flag = !flag;
    Draw(TrackbarPosition(Control(kTimeTrackbar)), true);
    RepaintPicture();
}

void MapViewDialog::OnTrackbar(int code) {
    // Only dragging and the end of a move redraw; other trackbar notifications are ignored.
    if (code != TB_THUMBTRACK && code != TB_ENDTRACK) return;
    const int p = TrackbarPosition(Control(kTimeTrackbar));
    Draw(p, true);
    RepaintPicture();
    // The playback is moved only after the picture is drawn, then the label and buttons follow the
    // new position.
    MoveTo(playback_, p);
    UpdateTimeLabel(p);
    ShowButtons();
}

void MapViewDialog::OnTick() {
    // Marking the tick as taken first lets the timer post the next one while this one is
    // processed.
    if (timer_) timer_->TickTaken();
    // The label's sync still sees the playback running on the tick that passes the end.
    Playback next = playback_;
    const std::optional<int> shown = Tick(next);
    // With no time to show, the copy is dropped and playback_ stays as it was.
    if (!shown) return;
    // Ticks draw cumulatively, adding only what follows the previous tick.
    Draw(*shown, false);
    SendMessageW(Control(kTimeTrackbar), TBM_SETPOS, TRUE, *shown);
    UpdateTimeLabel(*shown);
    RepaintPicture();
    // playback_ is replaced only after the label's sync has run, which is why the copy is needed.
    playback_ = next;
    // The buttons change only when playback has stopped, which spares an update on every tick.
    if (!playback_.playing) ShowButtons();
}

// For example, at 100 s with a row of half width 30 in a 120 s match, lo = 70 and hi = min(130,
// 120) = 120. The label then reads 00:01:10 over 00:02:00, and the log syncs to 120.
void MapViewDialog::UpdateTimeLabel(int seconds) {
    const TimeLabel label = MakeTimeLabel(seconds, Row(kTimeRangeList), playback_.lengthSeconds);
    if (syncOn_) SyncCommandLog(label.syncSeconds);
    SetText(Control(kTimeLabel), label.text);
}

void MapViewDialog::SyncCommandLog(int seconds) {
    CommandLogScroller& log = context_.commandLog;
    // The lambda lets FindSyncPosition search the log without depending on the owner's class.
    const FindWord find = [&log](NarrowView text, long start) { return log.FindWord(text, start); };
    // The log scrolls only when a position is found; otherwise it stays where it is.
    if (const std::optional<long> position = FindSyncPosition(seconds, playback_.playing, sync_, find))
        log.ScrollLineToTop(*position);
}

void MapViewDialog::OnMouseMove(int x, int y) {
    const MapIdentification& map = analysis_->map;
    // For an unknown map the label keeps its last text.
    if (!map.mapKnown) return;
    SetText(Control(kCoordinatesLabel), CoordinatesText(GameCoordinatesAt(x, y, pictureSidePixels_, map.extent, map.currentMap)));
}

// Close only hides the window and tells the owner. Stopping playback and dropping the timer keeps
// ticks from arriving while hidden; the destructor destroys the window later.
void MapViewDialog::Close() {
    playback_.playing = false;
    timer_.reset();
    ShowWindow(dialog_, SW_HIDE);
    PostMessageW(context_.owner, kMapViewClosedMessage, 0, 0);
}

}  // namespace tarnwick::mapview
