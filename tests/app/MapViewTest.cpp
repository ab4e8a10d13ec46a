// The map picture after an analysis and the Map View Player in-process: opening, posted playback
// ticks, the time label, Command Log sync, at most one dialog, and closing with its timer.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "win/LogView.h"
#include "win/RichEdit.h"
#include "win/UniqueHandle.h"
#include "reports/GameTime.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixtures.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using namespace tarnwick::mapview;
using test::PumpPendingMessages;
using test::WindowTextNarrow;

// Turns the analysis's Rgb into a COLORREF, so it can be compared with GetPixel results.
COLORREF Ref(Rgb c) { return win::ToColorRef(c); }

// Counts the timers alive, and never ticks: the tests post the ticks themselves.
class CountedTimer final : public PlaybackTimer {
public:
    // Every timer the map view creates adds one to the fixture's counter.
    explicit CountedTimer(int& live) : live_(live) { ++live_; }
    // Destroying the timer takes the one back, so liveTimers counts the timers alive.
    ~CountedTimer() override { --live_; }
    // Does nothing; the test drives playback by posting kMapViewTickMessage itself.
    void TickTaken() noexcept override {}

private:
    // Refers to the fixture's liveTimers, so each timer must be gone before the fixture is.
    int& live_;
};

// The main window, plus a timer factory that counts timers, so playback moves only when a test
// posts a tick.
class MapViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        // Installed after Create and before any map view opens, so every playback timer is a
        // CountedTimer.
        window.UsePlaybackTimer([this](HWND, UINT) { return std::make_unique<CountedTimer>(liveTimers); });
        PumpPendingMessages();
    }

    void Open(const std::filesystem::path& path) {
        // Sets the path the window will open, bypassing the command line and the open dialog.
        window.State().replayPath = path.wstring();
        window.OpenReplay(false);
        PumpPendingMessages();
    }

    // Sends a control's command with notification 0, then runs whatever it posted.
    void Command(HWND target, int id) {
        SendMessageW(target, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        PumpPendingMessages();
    }

    void OpenMapView() { Command(window.Handle(), kOpenMapViewButton); }

    // Null while no Map View Player dialog is open.
    HWND Dialog() { return window.MapView() ? window.MapView()->Handle() : nullptr; }
    HWND DialogControl(int id) { return GetDlgItem(Dialog(), id); }

    // Posts one tick at a time and pumps after each, so every tick is handled before the next is
    // queued.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            PostMessageW(Dialog(), kMapViewTickMessage, 0, 0);
            PumpPendingMessages();
        }
    }

    int TrackbarPosition() { return static_cast<int>(SendMessageW(DialogControl(kTimeTrackbar), TBM_GETPOS, 0, 0)); }
    std::string TimeLabelText() { return WindowTextNarrow(DialogControl(kTimeLabel)); }

    std::string FirstVisibleLogLine() {
        HWND log = window.Control(kCommandLogView);
        // Reads the line at the top of the visible part of the Command Log.
        const std::u16string_view line = LineText(win::LogView_Lines(log), win::LogView_TopLine(log));
        // Narrows each UTF-16 unit to one char. The tests compare only the leading time, which is
        // ASCII.
        return std::string(line.begin(), line.end());
    }

    // Every pixel of the main window's map picture, painted as WM_PAINT paints it.
    std::vector<COLORREF> MainPicturePixels() {
        HDC screen = GetDC(nullptr);
        win::UniqueDc dc(CreateCompatibleDC(screen));
        win::UniqueBitmap canvas(CreateCompatibleBitmap(screen, 815, 595));
        ReleaseDC(nullptr, screen);
        win::SelectScope selection(dc.Get(), canvas.Get());
        SendMessageW(window.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kMapPictureSize; ++y)
            for (int x = 0; x < kMapPictureSize; ++x) pixels.push_back(GetPixel(dc.Get(), 570 + x, 55 + y));
        return pixels;
    }

    test::TempFolder folder;
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
    // Raised and lowered by CountedTimer, so it shows how many playback timers exist.
    int liveTimers = 0;
};

TEST_F(MapViewTest, PlaybackButtonsHaveTips) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    OpenMapView();
    ASSERT_NE(Dialog(), nullptr);
    HWND tips = window.MapView()->ButtonTips();
    ASSERT_NE(tips, nullptr);
    // One tip for each of five playback buttons.
    EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 5);
    wchar_t text[80]{};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = Dialog();
    // The tool is looked up by its owner dialog and the button's handle used as its id.
    tool.uId = reinterpret_cast<UINT_PTR>(window.MapView()->Control(kPauseButton));
    tool.lpszText = text;
    // wParam is the buffer size in characters, matching the 80-character text array.
    SendMessageW(tips, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, L"Pause");
}

TEST_F(MapViewTest, OpensPausedAtTheEndOnceAndClosingStopsTheTimer) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    // The match length in seconds, which is also the trackbar's end.
    const int length = window.State().session.opened->analysis.match.lengthSeconds;
    OpenMapView();
    HWND dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowTextNarrow(dialog), "Map View Player");
    EXPECT_EQ(TrackbarPosition(), length);
    // The label shows the range's start, a line break, then the shown time, formatted by
    // FormatGameTime.
    EXPECT_EQ(TimeLabelText(), "00:00:00\r\n" + std::string(BytesOf(FormatGameTime(length))));
    EXPECT_TRUE(IsWindowEnabled(DialogControl(kPlayButton)));
    EXPECT_FALSE(IsWindowEnabled(DialogControl(kPauseButton)));
    // The persistent box stays disabled until a time range is chosen; see
    // PostedTicksMoveTheTrackbarAndTheLabel.
    EXPECT_FALSE(IsWindowEnabled(DialogControl(kPersistentCheck)));
    EXPECT_EQ(SendMessageW(DialogControl(kTimeRangeList), CB_GETCOUNT, 0, 0), 7);
    EXPECT_EQ(SendMessageW(DialogControl(kMapViewCommandFilter), CB_GETCOUNT, 0, 0), 8);
    EXPECT_EQ(SendMessageW(DialogControl(kMapViewPlayerFilter), CB_GETCOUNT, 0, 0), 4);  // All Players and three
    EXPECT_EQ(liveTimers, 1);

    // A second request reuses the open dialog: one modeless dialog and still one timer.
    OpenMapView();
    EXPECT_EQ(Dialog(), dialog);
    EXPECT_EQ(window.State().modelessDialogs.Count(), 1u);
    EXPECT_EQ(liveTimers, 1);

    // Starts playback before closing, so closing also has to stop a running timer.
    Command(dialog, kPlayButton);
    Command(dialog, IDCANCEL);
    EXPECT_EQ(window.MapView(), nullptr);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(liveTimers, 0);
    EXPECT_EQ(window.State().modelessDialogs.Count(), 0u);

    // A reopened dialog starts at the end and paused again, not where the last one stopped.
    OpenMapView();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(TrackbarPosition(), length);
    EXPECT_FALSE(window.MapView()->State().playing);

    // A file that is no replay closes the replay, and with it the dialog that reads it.
    Open(folder.Write("not.rec", "not a replay"));
    EXPECT_EQ(window.MapView(), nullptr);
    EXPECT_EQ(liveTimers, 0);
}

// Names holding a line break, a NUL and an escape read in the Map View's filter as in the main window's.
TEST_F(MapViewTest, PlayerFilterShowsControlCharactersAsStandIns) {
    // Three player names with control characters: a CR LF, an embedded NUL kept by giving the
    // length 6, and an escape sequence.
    Open(folder.Write("hostile.rec", test::ChatFreeMatchReplay(u"Able\r\n00:09:99 forged", std::u16string(u"Ba\0ker", 6),
                                                                 u"\x1b]0;Charlie\x07")));
    OpenMapView();
    ASSERT_NE(Dialog(), nullptr);
    // Each control character shows as its Unicode Control Pictures sign, such as U+240D for CR and
    // U+2400 for NUL.
    const wchar_t* const rows[] = {L"All Players", L"Able\u240D\u240A00:09:99 forged", L"Ba\u2400ker", L"\u241B]0;Charlie\u2407"};
    const struct { const char* name; HWND filter; } filters[] = {
        {"Map View", DialogControl(kMapViewPlayerFilter)}, {"Command Log", window.Control(kPlayerFilter)}};
    for (const auto& f : filters) {
        ASSERT_EQ(SendMessageW(f.filter, CB_GETCOUNT, 0, 0), 4) << f.name;
        for (int row = 0; row < 4; ++row) {
            wchar_t text[64]{};
            SendMessageW(f.filter, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
            EXPECT_STREQ(text, rows[row]) << f.name << " row " << row;
        }
    }
}

TEST_F(MapViewTest, PostedTicksMoveTheTrackbarAndTheLabel) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    OpenMapView();
    ASSERT_NE(Dialog(), nullptr);
    // The first tick shows second 0, so three ticks end at second 2.
    Command(Dialog(), kPlayButton);  // at the end: starts again from 0
    EXPECT_FALSE(IsWindowEnabled(DialogControl(kPlayButton)));
    EXPECT_TRUE(IsWindowEnabled(DialogControl(kPauseButton)));
    Ticks(3);
    EXPECT_EQ(TrackbarPosition(), 2);
    EXPECT_EQ(TimeLabelText(), "00:00:00\r\n00:00:02");
    // While paused, posted ticks leave the position where it was.
    Command(Dialog(), kPauseButton);
    Ticks(2);
    EXPECT_EQ(TrackbarPosition(), 2);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the test sends that notification itself, with the
    // combo's handle as lParam.
    SendMessageW(DialogControl(kTimeRangeList), CB_SETCURSEL, 1, 0);
    SendMessageW(Dialog(), WM_COMMAND, MAKEWPARAM(kTimeRangeList, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(DialogControl(kTimeRangeList)));
    PumpPendingMessages();
    // Choosing range row 1 enables the persistent box, and the label's range becomes 00:00:00 to
    // 00:00:07.
    EXPECT_TRUE(IsWindowEnabled(DialogControl(kPersistentCheck)));
    EXPECT_EQ(TimeLabelText(), "00:00:00\r\n00:00:07");
}

TEST_F(MapViewTest, SyncedPlaybackScrollsTheCommandLogToTheShownTime) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, "nsv-2v2-duclair.rec");
    Open(path);
    window.SelectTab(kCommandLogTab);  // this match has chat, so the Chat Log came first
    OpenMapView();
    ASSERT_NE(Dialog(), nullptr);
    // Turns on Command Log sync, rewinds with Stop, then plays at the fastest speed.
    Command(Dialog(), kSyncCheck);
    Command(Dialog(), kStopButton);
    Command(Dialog(), kFastestButton);
    Ticks(31);  // shows 0, 10, ..., 300
    EXPECT_EQ(TrackbarPosition(), 300);
    // This match has commands in second 300: its first line is at the top.
    EXPECT_EQ(FirstVisibleLogLine().substr(0, 8), std::string(BytesOf(FormatGameTime(300))));
    // Paused, "Sync once" falls back to the latest earlier second that is in the log.
    Command(Dialog(), kPauseButton);
    Command(Dialog(), kSyncOnceButton);
    const std::string shown = FirstVisibleLogLine().substr(0, 8);
    // Times in HH:MM:SS form have the same width, so string order is time order: the line lies
    // between seconds 300 and 310.
    EXPECT_LE(shown, std::string(BytesOf(FormatGameTime(310))));
    EXPECT_GE(shown, std::string(BytesOf(FormatGameTime(300))));
}

// Another replay opened under an open dialog: paused at the new match's end, and the trackbar,
// the time label and ">" all agree with that.
TEST_F(MapViewTest, AnotherReplayLeavesTheDialogPausedAtItsEnd) {
    Open(folder.Write("first.rec", test::ChatFreeMatchReplay()));
    OpenMapView();
    ASSERT_NE(Dialog(), nullptr);
    // Moves playback away from the end before the new replay arrives, so the test can see it
    // reset.
    Command(Dialog(), kStopButton);
    Command(Dialog(), kFastButton);
    Ticks(4);  // shows 0, 3, 6, 9
    ASSERT_EQ(TimeLabelText().substr(0, 10), "00:00:00\r\n");

    // A second, one-player replay replaces the first while the dialog stays open.
    Open(folder.Write("second.rec", test::ReplayBuilder().AddPlayer({u"Dora", 2, 6}).LengthTicks(8 * 754).Build()));
    const int length = window.State().session.opened->analysis.match.lengthSeconds;
    ASSERT_GT(length, 0);
    EXPECT_EQ(TrackbarPosition(), length);
    EXPECT_EQ(TimeLabelText(), "00:00:00\r\n" + std::string(BytesOf(FormatGameTime(length))));
    EXPECT_FALSE(window.MapView()->State().playing);
    EXPECT_EQ(window.MapView()->State().timeSeconds, length);
    EXPECT_TRUE(IsWindowEnabled(DialogControl(kFastButton)));
    EXPECT_FALSE(IsWindowEnabled(DialogControl(kPauseButton)));
    // Play from the new match's end starts again, and its first tick shows second 0.
    Command(Dialog(), kPlayButton);  // at the end: the new match from its start
    Ticks(1);
    EXPECT_EQ(TrackbarPosition(), 0);
}

// A freshly opened dialog stands at the end; each play speed starts the match again from 0.
TEST_F(MapViewTest, EveryPlaySpeedAtTheEndStartsFromTheBeginning) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    // Each speed gets a fresh dialog, because IDCANCEL closes it at the end of each pass.
    for (const int button : {kPlayButton, kFastButton, kFastestButton}) {
        OpenMapView();
        ASSERT_NE(Dialog(), nullptr);
        ASSERT_EQ(TrackbarPosition(), window.State().session.opened->analysis.match.lengthSeconds);
        Command(Dialog(), button);
        Ticks(2);
        EXPECT_TRUE(window.MapView()->State().playing) << button;
        // Two ticks show 0 and then one step: 3 at the speed that showed 0, 3, 6, 9, and 10 at the
        // fastest.
        EXPECT_EQ(TrackbarPosition(), window.MapView()->State().step) << button;  // showed 0, then one step
        Command(Dialog(), IDCANCEL);
    }
}

// Closing during playback puts the whole match back into the main window's picture.
TEST_F(MapViewTest, ClosingDuringPlaybackRedrawsTheWholeMatch) {
    Open(folder.Write("late.rec", test::LateMovesReplay()));
    // The whole match's picture, captured before playback draws anything.
    const std::vector<COLORREF> wholeMatch = MainPicturePixels();
    OpenMapView();
    ASSERT_NE(Dialog(), nullptr);
    Command(Dialog(), kStopButton);
    Command(Dialog(), kFastestButton);
    Ticks(3);  // the first 30 seconds: nothing on the map yet
    // Playback draws into the main window's picture, so it no longer matches the whole match.
    ASSERT_NE(MainPicturePixels(), wholeMatch) << "the playback drew its own frame";
    Command(Dialog(), IDCANCEL);
    EXPECT_EQ(window.MapView(), nullptr);
    // Closing the dialog brings back every pixel of the whole-match picture.
    EXPECT_EQ(MainPicturePixels(), wholeMatch);
}

TEST_F(MapViewTest, MainWindowPictureShowsTheLastMarkInItsPlayersColour) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, "nsv-1v1-semois.rec");
    Open(path);
    const AnalysisResult& analysis = window.State().session.opened->analysis;
    ASSERT_FALSE(analysis.marks.empty());
    const MapMark& last = analysis.marks.back();
    // Mark colours are indexed by player; at() throws if the last mark's player has no colour.
    const COLORREF colour = Ref(MarkColours(analysis.colours, analysis.players).at(static_cast<std::size_t>(last.playerIndex)));
    HDC dc = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(window.Handle());
    // The window's DC is only the template for a compatible bitmap, released right after.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 400);
    ReleaseDC(window.Handle(), screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(window.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // A movement mark also colours the pixel up and to the left of its point (see
    // ShapesLandOnTheMapBitmap), and that pixel is the one probed.
    const int dx = last.kind == MarkKind::Movement ? -1 : 0, dy = last.kind == MarkKind::Movement ? -1 : 0;
    // Only marks of other kinds than Defenses and RallyPoint are probed.
    if (last.kind != MarkKind::Defenses && last.kind != MarkKind::RallyPoint) {
        EXPECT_EQ(GetPixel(dc, 570 + last.x + dx, 55 + last.y + dy), colour);
    }
    // The old object goes back into the DC before the bitmap is deleted, since a bitmap selected
    // into a DC must not be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(MapPicture, ShapesLandOnTheMapBitmap) {
    MapPicture picture(GetModuleHandleW(nullptr), IDB_COVER);
    // Switches the picture from the cover to the first map resource.
    picture.UseMap(IDB_MAP_FIRST);
    // Two pixels of the bare map, read before any mark is drawn, to compare with after drawing.
    const COLORREF field = GetPixel(picture.Dc(), 181, 181);
    const COLORREF bare = GetPixel(picture.Dc(), 50, 60);
    const std::vector<MapMark> marks = {
        {.timeSeconds = 1, .playerIndex = 0, .kind = MarkKind::Building, .x = 50, .y = 60},
        {.timeSeconds = 2, .playerIndex = 1, .kind = MarkKind::SpecialAbility, .x = 120, .y = 120},
        {.timeSeconds = 3, .playerIndex = 0, .kind = MarkKind::Movement, .x = 180, .y = 180},
    };
    const std::vector<Rgb> colours = {{200, 0, 0}, {0, 0, 200}};
    IdTables tables;
    MarkCursor cursor;
    // Three marks of three kinds and two players' colours. DrawMarks reports 3 for them.
    EXPECT_EQ(DrawMarks(picture, {marks, colours, tables, {}}, {0, 0, 10, 0, true}, cursor), 3);
    // Each mark's centre takes its player's colour. Points a few pixels away show white. Next to
    // the movement mark, (179, 179) is coloured but (181, 181) keeps the map.
    const struct { int x, y; COLORREF expected; } probes[] = {
        {50, 60, RGB(200, 0, 0)}, {46, 56, RGB(255, 255, 255)}, {53, 63, RGB(255, 255, 255)},
        {120, 120, RGB(0, 0, 200)}, {120, 115, RGB(255, 255, 255)},
        {179, 179, RGB(200, 0, 0)}, {180, 180, RGB(200, 0, 0)} , {181, 181, field}};
    for (const auto& p : probes) EXPECT_EQ(GetPixel(picture.Dc(), p.x, p.y), p.expected) << p.x << "," << p.y;
    // From scratch at 0 puts the bare map back.
    DrawMarks(picture, {marks, colours, tables, {}}, {0, 0, 0, 0, true}, cursor);
    // The pixel under the building mark is the bare map's again.
    EXPECT_EQ(GetPixel(picture.Dc(), 50, 60), bare);
}

}  // namespace
}  // namespace tarnwick::app
