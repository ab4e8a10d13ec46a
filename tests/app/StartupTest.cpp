// The whole start-up as tarnwick.exe runs it: batch mode returns without entering the message loop.
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

TEST(Startup, BatchOnANonReplayExitsWithZeroWithoutAMessageLoop) {
    test::TempFolder folder;
    const auto path = folder.Write("not a replay.rec", "plain text");
    // A message loop would take this marker out of the queue; batch mode must leave it there.
    constexpr UINT kMarker = WM_APP + 7;
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), kMarker, 0, 0));
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    int exports = 0;
    const std::wstring commandLine = L"tarnwick.exe \"" + path.wstring() + L"\" -x";

    const int exitCode =
        RunApplication(GetModuleHandleW(nullptr), commandLine.c_str(), dialogs, shell, [&](MainWindow&) { ++exports; });

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(exports, 1);
    EXPECT_TRUE(dialogs.shown.empty()) << "no message box, also not in batch mode";
    MSG message{};
    EXPECT_TRUE(PeekMessageW(&message, nullptr, kMarker, kMarker, PM_REMOVE));
    test::PumpPendingMessages();
}

}  // namespace
}  // namespace tarnwick::app
