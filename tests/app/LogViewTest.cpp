// The Chat and Command Logs as views of their lines: whatever the log's length, the first screen,
// the end, Select all and Copy, Find and its wrap, the filters, Sync and the build-order jump act
// on the whole log at once; and a hidden log never draws over the one shown.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "mapview/MapViewLayout.h"
#include "mapview/win/PlaybackTimer.h"
#include "reports/BuildOrder.h"
#include "reports/ChatLog.h"
#include "reports/CommandLogView.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixtures.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/NamedPlayersReplay.h"
#include "tests/support/TempFolder.h"
#include "win/LogView.h"
#include "win/UniqueHandle.h"

namespace tarnwick::app {
namespace {

using test::ClipboardText;
using test::PumpPendingMessages;
using win::ToWide;

// The runs' text as a text view shows it: CR LF between lines, none after the last.
template <typename Runs>
std::wstring TextOf(const Runs& runs) {
    std::wstring text;
    for (const auto& run : runs) text += ToWide(run.text);
    if (text.ends_with(L"\r\n")) text.resize(text.size() - 2);
    return text;
}

std::vector<std::wstring> LinesOf(const std::wstring& text) {
    std::vector<std::wstring> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(L"\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::wstring::npos) return lines;
        start = end + 2;
    }
}

// Keys as the view reads them: Ctrl held in the thread's keyboard state while the key comes.
void Press(HWND view, UINT key, bool control = false) {
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(keys);
    SendMessageW(view, WM_KEYDOWN, key, 0);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
}

// Never ticks: the Map View stays where it opened.
class StillTimer final : public mapview::PlaybackTimer {
public:
    void TickTaken() noexcept override {}
};

class LogWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        window.UsePlaybackTimer([](HWND, UINT) { return std::make_unique<StillTimer>(); });
        PumpPendingMessages();
    }

    void Open(const std::string& name, const std::string& bytes) {
        window.State().replayPath = folder.Write(name, bytes).wstring();
        window.OpenReplay(false);
        PumpPendingMessages();
    }

    void Command(HWND target, int id, int code = 0) {
        SendMessageW(target, WM_COMMAND, MAKEWPARAM(id, code), 0);
        PumpPendingMessages();
    }
    void Command(int id) { Command(window.Handle(), id); }

    HWND Log() const { return window.Control(kCommandLogView); }
    const AnalysisResult& Analysis() { return window.State().session.opened->analysis; }
    // The core's text of the log: each entry's line, CR LF between them.
    std::wstring CoreLog(int player = kAllPlayers) {
        std::wstring text;
        for (const LogEntry& entry : Analysis().logEntries) {
            if (player != kAllPlayers && entry.playerNumber != player) continue;
            if (!text.empty()) text += L"\r\n";
            text += ToWide(LogLine(entry));
        }
        return text;
    }

    std::size_t Count(HWND view) const { return LineCount(win::LogView_Lines(view)); }
    std::size_t Top(HWND view) const { return win::LogView_TopLine(view); }
    std::size_t Visible(HWND view) const { return win::LogView_VisibleLines(view); }
    std::wstring Line(HWND view, std::size_t line) const { return ToWide(LineText(win::LogView_Lines(view), line)); }
    std::size_t SelectedLine(HWND view) const {
        return LineAt(win::LogView_Lines(view), win::LogView_Selection(view).start);
    }
    std::wstring Selected(HWND view) const {
        return ToWide(CopyText(win::LogView_Lines(view), win::LogView_Selection(view)));
    }

    void Find(const wchar_t* text) {
        Command(IDM_FIND);
        SetDlgItemTextW(window.FindDialog(), 0x480, text);  // the dialog's text box (edt1)
        SendMessageW(window.FindDialog(), WM_COMMAND, IDOK, 0);
        PumpPendingMessages();
    }

    const test::TempFolder folder;
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
};

struct LogLength {
    const char* name;
    int lines;
};

// 3 lines: the 2v1 without chat; longer: Able producing, then Charlie's one retreat at 00:10:00.
class LogViewTest : public LogWindow, public testing::WithParamInterface<LogLength> {
protected:
    void SetUp() override {
        LogWindow::SetUp();
        const int lines = GetParam().lines;
        Open("log.rec", lines == 3 ? test::ChatFreeMatchReplay() : test::LongCommandLogEndingLateReplay(lines - 1));
        window.SelectTab(kCommandLogTab);
        PumpPendingMessages();
        ASSERT_EQ(Count(Log()), static_cast<std::size_t>(lines));
    }
};

TEST_P(LogViewTest, TheFirstScreenShowsTheStartAndTheKeysScrollAsInATextView) {
    const std::vector<std::wstring> lines = LinesOf(CoreLog());
    EXPECT_EQ(Top(Log()), 0u);
    ASSERT_GT(Visible(Log()), 0u);
    EXPECT_EQ(Line(Log(), 0), lines.front());
    Press(Log(), VK_END);
    EXPECT_EQ(Top(Log()) + Visible(Log()), lines.size()) << "the last line at the bottom";
    EXPECT_EQ(Line(Log(), lines.size() - 1), lines.back());
    Press(Log(), VK_HOME);
    EXPECT_EQ(Top(Log()), 0u);
    if (lines.size() <= 2 * Visible(Log())) return;  // the rest needs a log longer than two screens
    Press(Log(), VK_NEXT);
    EXPECT_EQ(Top(Log()), Visible(Log()));
    Press(Log(), VK_PRIOR);
    EXPECT_EQ(Top(Log()), 0u);
    Press(Log(), VK_DOWN);
    EXPECT_EQ(Top(Log()), 1u);
    SendMessageW(Log(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(Top(Log()), 4u) << "three lines a notch";
    SendMessageW(Log(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Top(Log()) + Visible(Log()), lines.size());
    SCROLLINFO bar{sizeof bar, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(Log(), SB_VERT, &bar);
    EXPECT_EQ(bar.nMax, static_cast<int>(lines.size()) - 1);
    EXPECT_EQ(bar.nPos, static_cast<int>(Top(Log())));
}

TEST_P(LogViewTest, SelectAllAndCopyTakeTheWholeLog) {
    SetFocus(Log());
    Press(Log(), 'A', true);
    Press(Log(), 'C', true);
    EXPECT_EQ(ClipboardText(), CoreLog());
    EXPECT_EQ(Top(Log()), 0u) << "selecting does not scroll";
    win::LogView_Select(Log(), {});
    Command(IDM_SELECT_ALL);  // the right-click menu's, on the focused log
    Command(IDM_COPY);
    EXPECT_EQ(ClipboardText(), CoreLog());
    EXPECT_EQ(test::WindowText(Log()), CoreLog());
}

TEST_P(LogViewTest, FindShowsTheHitAboveTheLastLineAndWrapsRound) {
    const std::size_t last = Count(Log()) - 1;
    Find(L"charlie");  // without case, as the dialog's default
    EXPECT_EQ(SelectedLine(Log()), last);
    EXPECT_EQ(Selected(Log()), L"Charlie");
    EXPECT_LE(Top(Log()), last);
    EXPECT_TRUE(last + 1 < Top(Log()) + Visible(Log()) || Top(Log()) + Visible(Log()) == Count(Log()))
        << "on screen, and not on its last line while the log goes on below";
    Command(IDM_FIND_NEXT);
    EXPECT_EQ(SelectedLine(Log()), last) << "the only hit, found again round the end";
    Find(L"00:01:05");
    EXPECT_EQ(SelectedLine(Log()), 0u) << "from the last line round to the first";
    Command(IDM_FIND_PREVIOUS);
    const std::size_t lastHit = GetParam().lines == 3 ? last : last - 1;  // the long logs end at 00:10:00
    EXPECT_EQ(SelectedLine(Log()), lastHit) << "back round the start to the last hit";
    SendMessageW(window.FindDialog(), WM_COMMAND, IDCANCEL, 0);
    PumpPendingMessages();
}

TEST_P(LogViewTest, TheFilterShowsItsLinesAndTheWholeLogComesBack) {
    SendMessageW(window.Control(kPlayerFilter), CB_SETCURSEL, 2, 0);  // Charlie, of one line
    Command(kFilterCommandLogButton);
    EXPECT_EQ(test::WindowText(Log()), CoreLog(2));
    EXPECT_EQ(Count(Log()), 1u);
    SendMessageW(window.Control(kPlayerFilter), CB_SETCURSEL, 0, 0);
    Command(kFilterCommandLogButton);
    EXPECT_EQ(test::WindowText(Log()), CoreLog());
}

TEST_P(LogViewTest, SyncShowsTheLineOfTheMapViewsTime) {
    Command(kOpenMapViewButton);
    ASSERT_NE(window.MapView(), nullptr);
    HWND dialog = window.MapView()->Handle();
    Command(dialog, kSyncOnceButton);  // paused at the match's end, 00:10:00
    // The first line of the latest second in the log up to then.
    const std::vector<std::wstring> lines = LinesOf(CoreLog());
    std::wstring latest;
    std::size_t line = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::wstring time = lines[i].substr(0, 8);
        if (time <= L"00:10:00" && time > latest) {
            latest = time;
            line = i;
        }
    }
    const bool atTop = Top(Log()) == line;
    const bool atEnd = Top(Log()) < line && Top(Log()) + Visible(Log()) == Count(Log());
    EXPECT_TRUE(atTop || atEnd) << Top(Log()) << " for line " << line;
}

TEST_P(LogViewTest, ABuildStepsDoubleClickSelectsItsLine) {
    window.SelectTab(kBuildOrderTab);
    HWND list = window.Control(kBuildOrderList);
    const auto steps = SendMessageW(list, LB_GETCOUNT, 0, 0);
    if (steps <= 0) GTEST_SKIP() << "no build steps in this log";
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(steps - 1), 0);
    Command(window.Handle(), kBuildOrderList, LBN_DBLCLK);
    EXPECT_EQ(window.SelectedTab(), kCommandLogTab);
    const std::size_t line = SelectedLine(Log());
    EXPECT_EQ(Selected(Log()), Line(Log(), line));
    EXPECT_LE(Top(Log()), line);
    EXPECT_LT(line, Top(Log()) + Visible(Log()));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LogViewTest,
                         testing::Values(LogLength{"three_lines", 3}, LogLength{"three_thousand", 3000},
                                         LogLength{"forty_five_thousand", 45000}),
                         [](const testing::TestParamInfo<LogLength>& info) { return info.param.name; });

// The pixels of a control's place on the screen, as the user sees them.
std::vector<COLORREF> ScreenPixels(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    const win::UniqueDc dc(CreateCompatibleDC(screen));
    const win::UniqueBitmap picture(CreateCompatibleBitmap(screen, width, height));
    {
        const win::SelectScope select(dc.Get(), picture.Get());
        BitBlt(dc.Get(), 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    }
    ReleaseDC(nullptr, screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<COLORREF> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    GetDIBits(dc.Get(), picture.Get(), 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

void ShowAndDraw(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpPendingMessages();
}

// A replay with chat opens on the Chat Log; what shows there is the Chat Log alone, pixel for
// pixel the same as with the Command Log gone.
TEST_F(LogWindow, TheChatLogShowsNothingOfTheCommandLogBehindIt) {
    Open("chat.rec", test::NamedPlayersReplay(test::NamedMatches().front().names));
    ASSERT_EQ(window.SelectedTab(), kChatLogTab);
    HWND chat = window.Control(kChatLogView);
    EXPECT_EQ(test::WindowText(chat), TextOf(ChatLogRuns(Analysis().chat, false)));
    ShowAndDraw(window.Handle());
    const std::vector<COLORREF> shown = ScreenPixels(chat);
    DestroyWindow(Log());
    ShowAndDraw(window.Handle());
    EXPECT_TRUE(shown == ScreenPixels(chat)) << "the hidden Command Log drew over the Chat Log";
}

TEST_F(LogWindow, TheLagToggleAddsAndRemovesItsLines) {
    Open("chat.rec", test::NamedPlayersReplay(test::NamedMatches().front().names));
    HWND chat = window.Control(kChatLogView);
    const std::size_t without = Count(chat);
    Command(kShowLagCheckBox);
    EXPECT_EQ(Count(chat), without + 1);
    EXPECT_EQ(test::WindowText(chat), TextOf(ChatLogRuns(Analysis().chat, true)));
    Command(kShowLagCheckBox);
    EXPECT_EQ(test::WindowText(chat), TextOf(ChatLogRuns(Analysis().chat, false)));
}

// After a file that is no replay, the Command Log's tab shows its filter button, not the empty Chat Log.
TEST_F(LogWindow, AFailedOpenLeavesTheCommandLogTabItsOwnControls) {
    Open("chat.rec", test::NamedPlayersReplay(test::NamedMatches().front().names));
    window.SelectTab(kCommandLogTab);
    Open("junk.rec", "junk");
    ShowAndDraw(window.Handle());
    EXPECT_FALSE(IsWindowVisible(window.Control(kChatLogView)));
    HWND button = window.Control(kFilterCommandLogButton);
    RECT place{};
    GetWindowRect(button, &place);
    POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ScreenToClient(window.Handle(), &centre);
    EXPECT_EQ(ChildWindowFromPointEx(window.Handle(), centre, CWP_SKIPINVISIBLE), button);
}

}  // namespace
}  // namespace tarnwick::app
