// Main window messages, replay opening, enabling and tab switching.
#include "app/MainWindow.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <filesystem>
#include <tuple>

#include "app/AboutDialog.h"
#include "app/AnalysisDisplay.h"
#include "app/AnalysisProgress.h"
#include "app/BuildOrderView.h"
#include "app/ClassFilter.h"
#include "app/ControlIds.h"
#include "app/Controls.h"
#include "app/IdDataExport.h"
#include "app/LoadFailureText.h"
#include "app/MainMenu.h"
#include "app/MainWindowLayout.h"
#include "app/ProgramInfo.h"
#include "app/RecentReplaysMenu.h"
#include "app/ReplayFileCommands.h"
#include "app/ReplayPath.h"
#include "app/ReportSaving.h"
#include "app/StatisticsTrees.h"
#include "app/StatusTexts.h"
#include "app/TeamListView.h"
#include "app/VersionMenu.h"
#include "app/WindowPlacement.h"
#include "gamedata/ExternalIdData.h"
#include "integration/PlaybackLaunch.h"
#include "win/BitmapPicture.h"
#include "win/CommonControls.h"
#include "win/LogView.h"
#include "win/RichEdit.h"
#include "win/WideText.h"
#include "win/WindowThunk.h"
#include "replay/TextEncoding.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

namespace {

using namespace tarnwick::win;

constexpr int kInitialWidth = 815;
constexpr int kInitialHeight = 595;
constexpr int kMapPictureSide = 225;  // the picture's own size, painted as it is

bool RegisterMainClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowThunk<MainWindow>;
    windowClass.hInstance = instance;
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, 32, 32, LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, 16, 16, LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszMenuName = MAKEINTRESOURCEW(IDR_MAIN_MENU);
    windowClass.lpszClassName = kWindowClassName;
    // Tests create several main windows in one process; the class then already exists.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void InitCommonControlClasses() {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES |
                                                     ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, Dialogs& dialogs, Shell& shell)
    : instance_(instance),
      dialogs_(dialogs),
      shell_(shell),
      ownServices_(std::make_unique<SystemServices>()),
      services_(ownServices_->View()),
      programPath_(ProgramModulePath()),
      findMessage_(RegisterWindowMessageW(FINDMSGSTRINGW)) {}

MainWindow::MainWindow(HINSTANCE instance, Dialogs& dialogs, Shell& shell, Services services)
    : instance_(instance),
      dialogs_(dialogs),
      shell_(shell),
      services_(services),
      programPath_(ProgramModulePath()),
      findMessage_(RegisterWindowMessageW(FINDMSGSTRINGW)) {}

MainWindow::~MainWindow() {
    keepEveryMatch_.Stop();
    mapView_.reset();
    library_.reset();
    if (findDialog_ != nullptr) DestroyWindow(findDialog_);
    if (window_ != nullptr) DestroyWindow(window_);
}

bool MainWindow::Create() {
    InitCommonControlClasses();
    richEdit_.Reset(LoadRichEdit());
    if (!RegisterMainClass(instance_) || !RegisterLogViewClass(instance_)) return false;
    CreateWindowExW(0, kWindowClassName, kWindowTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CW_USEDEFAULT, CW_USEDEFAULT, kInitialWidth, kInitialHeight, nullptr, nullptr, instance_, this);
    if (window_ == nullptr) return false;
    RestoreWindowPlace(window_, integration::ReadWindowPlace(*settings_), {kInitialWidth, kInitialHeight});
    return true;
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == findMessage_ && findMessage_ != 0) return OnFindDialog(*reinterpret_cast<FINDREPLACEW*>(lParam));
    switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_GETMINMAXINFO: OnMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_DRAWITEM: OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_CONTEXTMENU: OnContextMenu(reinterpret_cast<HWND>(wParam), lParam); return 0;
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_CTLCOLORSTATIC: return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message, wParam, lParam);
    case WM_PAINT: { PaintDc dc(window_); Paint(dc.Get()); return 0; }
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_DESTROY:
        keepEveryMatch_.Stop();
        library_.reset();  // a window of its own: it closes with the main window, keeping its options
        integration::WriteWindowPlace(*settings_, CurrentWindowPlace(window_));
        PostQuitMessage(0);
        return 0;
    case mapview::kMapViewClosedMessage: CloseMapView(); return 0;
    case kLibraryClosedMessage: library_.reset(); return 0;
    case kMatchesKeptMessage: keepEveryMatch_.TakeKept(window_, [this](const auto& kept) { OpenKeptMatch(kept); }); return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT MainWindow::OnCreate() {
    AddBitmapPicture(instance_, IDB_BANNER, 0, 0, window_);
    SetWindowLongPtrW(AddBitmapPicture(instance_, IDB_GAME_SETUP_HEADING, 10, 223, window_), GWLP_ID, kGameSetupHeading);
    // The result badges lie on the team headings; the pictures must not paint over them.
    for (const auto [bitmap, id, y] : {std::tuple{IDB_ALLIED_HEADING, kAlliedHeading, 55}, std::tuple{IDB_AXIS_HEADING, kAxisHeading, 172}}) {
        HWND heading = AddBitmapPicture(instance_, bitmap, 220, y, window_);
        SetWindowLongPtrW(heading, GWL_STYLE, GetWindowLongPtrW(heading, GWL_STYLE) | WS_CLIPSIBLINGS);
        SetWindowLongPtrW(heading, GWLP_ID, id);
    }
    RECT client{};
    GetClientRect(window_, &client);
    CreateMainControls(window_, instance_, client.right, client.bottom);
    factionPictures_ = LoadIconImageList(instance_, IDI_FACTION_FIRST, kFactionPictureCount, kFactionPictureWidth,
                                         kFactionPictureHeight);
    for (const int id : {kAlliedList, kAxisList})
        SendMessageW(Control(id), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(factionPictures_.Get()));
    mapPicture_ = std::make_unique<mapview::MapPicture>(instance_, IDB_COVER);
    ShowBandMenuItems(window_, state_.gameData.bandNames);
    recentReplays_ = integration::ReadRecentReplays(*settings_);
    ShowRecentReplays(window_, recentReplays_);
    EnableReplayControls(false);
    Button_SetCheck(Control(kShowLagCheckBox), BST_UNCHECKED);
    SelectTab(kReadmeTab);
    DragAcceptFiles(window_, TRUE);
    if (ownServices_) ownServices_->game.SetOwner(window_);
    ShowAssociationCheck(window_, services_.associations, programPath_);
    keepEveryMatch_.Start(window_, *settings_, services_.game, state_.gameData);
    return 0;
}

void MainWindow::OnSize(int clientWidth, int clientHeight) {
    if (Control(kTabStrip) == nullptr) return;  // WM_SIZE can come before the controls exist
    const LayoutRect oldMap = mapPlace_;
    const MainWindowLayout layout = LayOutMainWindow(clientWidth, clientHeight);
    mapPlace_ = layout.mapPicture;
    PlaceResizableControls(window_, layout);
    // Once the top band moves, every control and the map are drawn again where they now are.
    const bool topBandMoved = !(oldMap == mapPlace_);
    if (cpmGraphShowing_) DrawCpmGraphIfOpen();
    HWND status = Control(kStatusBar);
    SendMessageW(status, WM_SIZE, 0, 0);
    RECT statusClient{};
    GetClientRect(status, &statusClient);
    const LayoutRect bar = LayOutProgressBar(statusClient.right, statusClient.bottom);
    MoveWindow(ProgressBarOf(window_), bar.x, bar.y, bar.width, bar.height, TRUE);
    if (topBandMoved) RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::OnMinMaxInfo(MINMAXINFO& info) const {
    info.ptMinTrackSize = {kInitialWidth, kInitialHeight};
}

void MainWindow::OnCommand(int id, int code) {
    if (id == kBuildOrderPlayer && code == CBN_SELCHANGE) return ShowSelectedBuildOrder();
    if (id == kBuildOrderList && code == LBN_DBLCLK) return ShowBuildStepInCommandLog();
    if (id >= IDM_SHOW_TAB_FIRST && id < IDM_SHOW_TAB_FIRST + kTabCount) return SelectTab(id - IDM_SHOW_TAB_FIRST);
    if (id >= IDM_RECENT_FIRST && id < IDM_RECENT_FIRST + static_cast<int>(integration::kRecentReplayCount))
        return OpenRecentReplay(static_cast<std::size_t>(id - IDM_RECENT_FIRST));
    // The version popup first: its range grows with the bands of tarnwick.dat.
    if (const auto choice = VersionOverrideFromMenuCommand(id, state_.gameData.bandNames)) return Reanalyse(*choice);
    switch (id) {
    case IDM_OPEN_REPLAY: ChooseAndOpenReplay(); break;
    case IDM_EXIT: PostMessageW(window_, WM_CLOSE, 0, 0); break;
    case IDM_ABOUT: ShowAboutDialog(instance_, window_, shell_, dialogs_); break;
    case kFilterCommandLogButton: FilterCommandLog(); break;
    case kShowLagCheckBox: ToggleLagMessages(); break;
    case IDM_EXPORT_ID_DATA: ExportIdData(window_, dialogs_, state_.gameData); break;
    case IDM_SAVE_REPORT: SaveReportAs(window_, dialogs_, state_); break;
    case kOpenMapViewButton: OpenMapView(); break;
    case IDM_EDIT_INTERNAL_NAME: EditInternalReplayName(window_, dialogs_, services_.files, state_); break;
    case IDM_COPY_TO_PLAYBACK: CopyReplayToPlaybackFolder(window_, dialogs_, services_.game, state_, false); break;
    case IDM_COPY_AND_START_GAME: CopyReplayToPlaybackFolder(window_, dialogs_, services_.game, state_, true); break;
    case IDM_ASSOCIATE_FILES: ToggleReplayAssociation(window_, dialogs_, services_.associations, programPath_); break;
    case IDM_REANALYSE: Reanalyse(lastOverride_); break;
    case IDM_FIND: OpenFindDialog(); break;
    case IDM_REPLAY_LIBRARY: OpenLibrary(); break;
    case IDM_KEPT_MATCHES: ShowKeptMatches(); break;
    case IDM_KEEP_MATCHES:
        keepEveryMatch_.ChangeOptions(instance_, window_, dialogs_, *settings_, services_.game, state_.gameData);
        break;
    case IDM_FIND_NEXT: FindAgain(true); break;
    case IDM_FIND_PREVIOUS: FindAgain(false); break;
    case IDM_COPY: CopyFromControl(ContextTarget()); break;
    case IDM_SELECT_ALL: SelectAllIn(ContextTarget()); break;
    default: break;
    }
}

LRESULT MainWindow::OnNotify(NMHDR& header) {
    if (header.idFrom == kTabStrip && header.code == TCN_SELCHANGE) SelectTab(Tab_Selected(header.hwndFrom));
    const bool teamList = header.idFrom == kAlliedList || header.idFrom == kAxisList;
    if (teamList && header.code == NM_CUSTOMDRAW) return AnswerTeamListDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    if (teamList && header.code == LVN_KEYDOWN && GetKeyState(VK_CONTROL) < 0) {
        // The lists take Ctrl+C and Ctrl+A as the logs do; the accelerators never see a list's keys.
        const WORD key = reinterpret_cast<NMLVKEYDOWN&>(header).wVKey;
        if (key == 'C') CopyFromControl(header.hwndFrom);
        if (key == 'A') SelectAllIn(header.hwndFrom);
    }
    return 0;
}

LRESULT MainWindow::OnControlColour(HDC dc, HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = GetDlgCtrlID(control);
    if (id == kAlliedResultLabel || id == kAxisResultLabel) {
        const COLORREF badge = TeamResultColour(control);
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, badge);
        SetDCBrushColor(dc, badge);
        return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    if (GetDlgCtrlID(control) != kShowLagCheckBox) return DefWindowProcW(window_, message, wParam, lParam);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// The graph area is an owner-drawn static: it asks for its picture whenever it paints, which it
// only does while the CPM Graph tab shows it.
void MainWindow::OnDrawItem(const DRAWITEMSTRUCT& item) const {
    if (item.CtlID == kGraphArea) cpmGraph_.PaintAt(item.hDC);
}

// A file dropped from the file manager opens as if chosen in the open dialog; of several, the first.
void MainWindow::OnDropFiles(HDROP drop) {
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    const UINT copied = DragQueryFileW(drop, 0, path.data(), length + 1);
    DragFinish(drop);
    if (copied == 0) return;
    path.resize(copied);
    state_.replayPath = AbsoluteReplayPath(path);
    OpenReplay(false);
}

void MainWindow::Paint(HDC dc) const {
    if (!mapPicture_) return;
    if (mapPlace_.width == kMapPictureSide)
        mapPicture_->PaintAt(dc, mapPlace_.x, mapPlace_.y);
    else
        mapPicture_->PaintScaled(dc, mapPlace_.x, mapPlace_.y, mapPlace_.width);
}

void MainWindow::ChooseAndOpenReplay() {
    // The first open starts where the game keeps its replays.
    std::wstring startFolder;
    if (state_.replayPath.empty())
        if (const auto playback = integration::LocatePlaybackFolder(services_.game)) startFolder = ToWide(*playback);
    const std::optional<std::wstring> chosen = dialogs_.ChooseReplay(window_, state_.replayPath, startFolder);
    if (!chosen) return;
    state_.replayPath = AbsoluteReplayPath(*chosen);
    OpenReplay(false);
}

// A replay that is gone leaves the list at once; opening it anyway says why as any other open does.
void MainWindow::OpenRecentReplay(std::size_t index) {
    if (index >= recentReplays_.size()) return;
    const std::wstring path = ToWide(recentReplays_[index]);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(path), ec)) {
        recentReplays_ = integration::WithoutRecentReplay(std::move(recentReplays_), ToUtf16(path));
        integration::WriteRecentReplays(*settings_, recentReplays_);
        ShowRecentReplays(window_, recentReplays_);
    }
    state_.replayPath = path;
    OpenReplay(false);
}

void MainWindow::RememberOpenedReplay() {
    recentReplays_ = integration::WithRecentReplayFirst(std::move(recentReplays_), ToUtf16(state_.replayPath));
    integration::WriteRecentReplays(*settings_, recentReplays_);
    ShowRecentReplays(window_, recentReplays_);
}

void MainWindow::UseGameData(GameData gameData) {
    state_.gameData = std::move(gameData);
    ShowBandMenuItems(window_, state_.gameData.bandNames);
}

void MainWindow::OpenReplay(bool batch) {
    const Result<> loaded = state_.session.Load(std::filesystem::path(state_.replayPath));
    if (!loaded) return ShowLoadFailure(loaded.Failure());
    lastOverride_ = {};
    Analyse(AnalysisOptions{}, batch);
    EnableReplayControls(true);
    // A batch run is a script's, not the player's choice.
    if (!batch) RememberOpenedReplay();
    SetWindowTextW(window_, WindowTitleFor(state_.replayPath).c_str());
    // Each control that changed asked to be drawn again; the banner, headings, tabs and buttons did not.
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The run is synchronous; the progress bar says that the window is busy meanwhile.
void MainWindow::Analyse(const AnalysisOptions& options, bool batch) {
    AnalysisProgress progress(ProgressBarOf(window_));
    const AnalysisResult& result = state_.session.Analyse(options, state_.gameData);
    const int playerCount = static_cast<int>(result.players.size());
    progress.SetTotalSteps(AnalysisProgressSteps(playerCount));
    progress.Step(playerCount + 1);  // the player entries, then the identifier tables
    showLag_ = false;
    ShowAnalysisResult(window_, result, state_.replayPath, batch);
    TickBandInUse(GetMenu(window_), options.overrideBand, result.tablesBand);
    progress.Step(playerCount);  // the team lists
    DrawMatchMap();
    if (mapView_) mapView_->Refresh(result);
    if (batch) return;
    // The tabs behind the first one are filled when they are first shown: the open shows sooner.
    tabsToFill_.set();
    cpmGraph_.Clear();
    logFilter_ = {};
    SelectTab(TabAfterAnalysis(result));
}

// Nothing is shown for a replay that is no longer open: every view is as before the first one,
// and the match information box says why.
void MainWindow::CloseReplay(const std::wstring& message) {
    // The Map View reads the open analysis on every tick; without one it closes.
    mapView_.reset();
    state_.session.Close();
    showLag_ = false;
    tabsToFill_.reset();
    ShowNoReplay(window_, message);
    ClearStatistics(window_);
    ClearBuildOrder(window_);
    cpmGraph_.Clear();
    Window_Show(Control(kGraphArea), false);
    mapPicture_->UseMap(IDB_COVER);
    EnableReplayControls(false);
    SetWindowTextW(window_, WindowTitleFor({}).c_str());
    InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::DrawCpmGraphIfOpen() {
    if (state_.session.opened) cpmGraph_.Draw(Control(kGraphArea), state_.session.opened->analysis);
}

// The whole match, every player and kind, on the analysed map.
void MainWindow::DrawMatchMap() {
    const AnalysisResult& analysis = state_.session.opened->analysis;
    if (analysis.map.mapKnown)
        mapPicture_->UseMap(analysis.map.currentMap.bitmapId);
    else
        mapPicture_->UseField(analysis.map.currentMap);
    const std::vector<Rgb> colours = MarkColours(analysis.colours, analysis.players);
    mapPicture_->Draw({analysis.marks, colours, analysis.tables, state_.mapViewFlags},
                      {0, 0, analysis.match.lengthSeconds, 0, true});
    const RECT picture{mapPlace_.x, mapPlace_.y, mapPlace_.x + mapPlace_.width, mapPlace_.y + mapPlace_.height};
    InvalidateRect(window_, &picture, FALSE);
}

void MainWindow::OpenMapView() {
    if (mapView_ || !state_.session.opened) return;
    const mapview::MapViewContext context{instance_, IDD_MAP_VIEW, window_, state_.mapViewFlags, *mapPicture_,
                                          state_.modelessDialogs, *this, timerStarter_};
    mapView_ = std::make_unique<mapview::MapViewDialog>(context, state_.session.opened->analysis);
    if (mapView_->Handle() == nullptr) mapView_.reset();
}

// One library at a time: a second Ctrl+L brings the open one forward. It starts in the game's
// playback folder, or beside the open replay when the game is not found.
void MainWindow::OpenLibrary(const std::optional<std::filesystem::path>& shown) {
    if (library_) {
        if (shown) library_->ShowFolder(*shown);
        library_->BringToFront();
        return;
    }
    std::filesystem::path folder;
    if (shown) folder = *shown;
    else if (const auto playback = integration::LocatePlaybackFolder(services_.game)) folder = ToWide(*playback);
    else if (!state_.replayPath.empty()) folder = std::filesystem::path(state_.replayPath).parent_path();
    const LibraryContext context{instance_,
                                 window_,
                                 state_.modelessDialogs,
                                 dialogs_,
                                 state_.gameData,
                                 ExternalIdDataPath(std::filesystem::path(state_.programFolder)),
                                 LibraryCacheFile(),
                                 [this](const std::filesystem::path& replay) {
                                     state_.replayPath = replay.wstring();
                                     OpenReplay(false);
                                 },
                                 *settings_};
    library_ = std::make_unique<ReplayLibraryDialog>(context, folder);
    if (library_->Handle() == nullptr) library_.reset();
    else if (shown && library_->Folder() != *shown) library_->ShowFolder(*shown);  // over the remembered folder
}

void MainWindow::ShowKeptMatches() {
    if (keepEveryMatch_.Options().archiveFolder.empty())
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(IDM_KEEP_MATCHES, 0), 0);
    const std::u16string& archive = keepEveryMatch_.Options().archiveFolder;
    if (!archive.empty()) OpenLibrary(std::filesystem::path(ToWide(archive)));
}

void MainWindow::OpenKeptMatch(const std::filesystem::path& replay) {
    state_.replayPath = replay.wstring();
    OpenReplay(false);
}

std::optional<long> MainWindow::FindWord(NarrowView word, long start) {
    const std::optional<std::uint32_t> found = FindWholeWord(LogView_Lines(Control(kCommandLogView)),
                                                             FromWindows1252(word), static_cast<std::uint32_t>(std::max(0L, start)));
    if (!found) return std::nullopt;
    return static_cast<long>(*found);
}

void MainWindow::ScrollLineToTop(long position) {
    HWND log = Control(kCommandLogView);
    LogView_ScrollLineToTop(log, LineAt(LogView_Lines(log), static_cast<std::uint32_t>(std::max(0L, position))));
}

void MainWindow::CloseMapView() {
    // Posted by the dialog, so that it is not destroyed inside its own message handler.
    mapView_.reset();
    // The dialog drew its playback into the shared picture; the window shows the whole match again.
    if (state_.session.opened) DrawMatchMap();
    InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::Reanalyse(const VersionOverride& choice) {
    if (!state_.session.opened) return;  // the popup is greyed then; a command sent anyway finds no replay
    lastOverride_ = choice;
    Analyse(AnalysisOptions{choice.active, choice.band}, false);
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void MainWindow::FilterCommandLog() {
    if (!state_.session.opened) return;
    ShowFilteredCommandLog(window_, state_.session.opened->analysis);
    const int playerRow = ComboBox_Selected(Control(kPlayerFilter));
    logFilter_ = {playerRow < 0 ? kAllPlayers : playerRow, ClassOfFilterRow(ComboBox_Selected(Control(kClassFilter)))};
}

void MainWindow::ToggleLagMessages() {
    if (!state_.session.opened) return;
    showLag_ = !showLag_;
    ShowChatLog(window_, state_.session.opened->analysis, showLag_);
}

// A file that is no replay closes the open one. A file that could not be read leaves the open
// replay whole and usable, with its own path, and says why in a box; without an open replay the
// match information box says it.
void MainWindow::ShowLoadFailure(const Problem& problem) {
    const std::wstring message = LoadFailureText(problem, state_.replayPath);
    if (ReplaySession::ClosesReplay(problem) || !state_.session.opened) return CloseReplay(message);
    state_.replayPath = state_.session.opened->path.wstring();
    ShowError(message);
}

void MainWindow::EnableReplayControls(bool enabled) {
    for (const int id : {kFilterCommandLogButton, kPlayerFilter, kClassFilter, kOpenMapViewButton, kBuildOrderPlayer})
        Window_Enable(Control(id), enabled);
    if (mapView_) mapView_->EnableFilters(enabled);
    EnableReplayMenuItems(window_, enabled);
}

void MainWindow::SelectTab(int tab) {
    FillTabIfOwed(tab);  // before it shows, so that its first paint is of the open replay
    Tab_Select(Control(kTabStrip), tab);
    selectedTab_ = tab;
    ShowTabMembers(window_, tab);
    cpmGraphShowing_ = tab == kCpmGraphTab;
    // The graph area stays hidden until a replay has been analysed.
    Window_Show(Control(kGraphArea), cpmGraphShowing_ && state_.session.opened.has_value());
    if (!cpmGraphShowing_) return;
    DrawCpmGraphIfOpen();
    InvalidateRect(window_, nullptr, TRUE);
}

// The CPM graph needs no mark: it is drawn each time its tab shows.
void MainWindow::FillTabIfOwed(int tab) {
    if (tab < 0 || tab >= kTabCount || !tabsToFill_.test(static_cast<std::size_t>(tab)) || !state_.session.opened) return;
    tabsToFill_.reset(static_cast<std::size_t>(tab));
    const AnalysisResult& result = state_.session.opened->analysis;
    if (tab == kStatisticsTab) ShowStatistics(window_, BuildViews(result).statistics);
    if (tab == kBuildOrderTab) FillBuildOrder(window_, result);
}

}  // namespace tarnwick::app
