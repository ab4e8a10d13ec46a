// Long logs stream in from the message loop: the first screen at once, the rest chunk by chunk,
// and what reads a log's whole text sees all of it.
#include <gtest/gtest.h>

#include <windows.h>

#include <richedit.h>

#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "reports/CommandLogView.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixtures.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using test::PumpPendingMessages;
using test::ClipboardText;
using test::WindowText;

class LogStreamingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        PumpPendingMessages();
    }

    // Returns as the open does, before the message loop has added anything.
    void Open(const std::string& name, const std::string& bytes) {
        window.State().replayPath = folder.Write(name, bytes).wstring();
        window.OpenReplay(false);
    }

    void Command(int id) { SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    HWND Log() const { return window.Control(kCommandLogView); }

    // The open replay's whole Command Log as the view shows it: CR LF between lines, none after the last.
    std::wstring WholeLog() {
        std::wstring text;
        for (const WideRun& run : CommandLogRuns(window.State().session.opened->analysis.logEntries, kAllPlayers, std::nullopt))
            text += win::ToWide(run.text);
        if (text.ends_with(L"\r\n")) text.resize(text.size() - 2);
        return text;
    }

    CHARRANGE Selection() const {
        CHARRANGE range{};
        SendMessageW(Log(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        return range;
    }

    const test::TempFolder folder;
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
};

TEST_F(LogStreamingTest, TheFirstScreenShowsAtOnceAndTheRestComesWithTheMessageLoop) {
    Open("long.rec", test::LongCommandLogEndingLateReplay(3000));
    const std::wstring whole = WholeLog();
    const std::wstring first = WindowText(Log());
    EXPECT_TRUE(window.LogsStreaming());
    EXPECT_GT(SendMessageW(Log(), EM_GETLINECOUNT, 0, 0), 100) << "more than a screen";
    EXPECT_LT(first.size(), whole.size());
    EXPECT_EQ(whole.rfind(first, 0), 0u) << "the start of the log";

    // A reader's selection and place stay where they are while the rest comes in.
    const CHARRANGE reading{40, 90};
    SendMessageW(Log(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&reading));
    SendMessageW(Log(), EM_LINESCROLL, 0, 3);
    PumpPendingMessages();
    EXPECT_FALSE(window.LogsStreaming());
    EXPECT_EQ(WindowText(Log()), whole);
    EXPECT_EQ(Selection().cpMin, reading.cpMin);
    EXPECT_EQ(Selection().cpMax, reading.cpMax);
    EXPECT_EQ(SendMessageW(Log(), EM_GETFIRSTVISIBLELINE, 0, 0), 3);
}

// No chunk of the first replay lands in the second one's log, long or short, nor in a refilled log.
TEST_F(LogStreamingTest, ANewOpenOrFilterReplacesTheLogStillStreaming) {
    Open("long.rec", test::LongCommandLogEndingLateReplay(3000));
    Open("short.rec", test::ChatFreeMatchReplay());
    EXPECT_FALSE(window.LogsStreaming());
    PumpPendingMessages();
    EXPECT_EQ(WindowText(Log()), WholeLog());

    Open("long.rec", test::LongCommandLogEndingLateReplay(3000));
    Open("longer.rec", test::LongCommandLogReplay(4000));
    PumpPendingMessages();
    EXPECT_EQ(WindowText(Log()), WholeLog());

    Open("long.rec", test::LongCommandLogEndingLateReplay(3000));
    SendMessageW(window.Control(kPlayerFilter), CB_SETCURSEL, 2, 0);  // Charlie, of one line
    Command(kFilterCommandLogButton);
    PumpPendingMessages();
    EXPECT_EQ(WindowText(Log()), L"00:10:00 Charlie retreats a squad");
}

// Find, Select all and Copy act on the whole log, however much of it has come in.
TEST_F(LogStreamingTest, FindAndCopyAllSeeTheWholeLogWhileItStreams) {
    Open("long.rec", test::LongCommandLogEndingLateReplay(3000));
    ASSERT_TRUE(window.LogsStreaming());
    Command(IDM_FIND);
    SetDlgItemTextW(window.FindDialog(), 0x480, L"Charlie retreats");
    SendMessageW(window.FindDialog(), WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Selection().cpMax - Selection().cpMin, 16);
    const auto lastLine = SendMessageW(Log(), EM_GETLINECOUNT, 0, 0) - 1;
    EXPECT_EQ(SendMessageW(Log(), EM_EXLINEFROMCHAR, 0, Selection().cpMin), lastLine);
    EXPECT_EQ(SendMessageW(Log(), EM_GETLINECOUNT, 0, 0), 3001);

    Open("long.rec", test::LongCommandLogEndingLateReplay(3000));
    ASSERT_TRUE(window.LogsStreaming());
    SetFocus(Log());
    Command(IDM_SELECT_ALL);
    Command(IDM_COPY);
    EXPECT_EQ(ClipboardText(), WholeLog());
}

}  // namespace
}  // namespace tarnwick::app
