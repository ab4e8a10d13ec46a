// What the window remembers between runs: the recent replays in the File menu and its own place.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "app/RecentReplaysMenu.h"
#include "integration/WindowPlace.h"
#include "integration/win/RegistrySettingsStore.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixtures.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/app/TestRegistryKey.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using test::FakeDialogs;
using test::PumpPendingMessages;

// The recent list and the store hold UTF-16 paths, so expected values are built in that form.
std::u16string Utf16(const std::filesystem::path& path) { return path.u16string(); }

// The settings store belongs to the fixture and outlives each window, so a second NewWindow stands
// in for the program's next run.
class RememberedSettingsTest : public testing::Test {
protected:
    std::unique_ptr<MainWindow> NewWindow() {
        auto window = std::make_unique<MainWindow>(GetModuleHandleW(nullptr), dialogs, shell);
        // The settings are attached before Create, and the window place test depends on the new
        // window reading its place from them.
        window->UseSettings(settings);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions that
        // return void.
        EXPECT_TRUE(window->Create());
        PumpPendingMessages();
        return window;
    }

    static void Open(MainWindow& window, const std::filesystem::path& path) {
        window.State().replayPath = path.wstring();
        window.OpenReplay(false);
        PumpPendingMessages();
    }

    static std::vector<std::wstring> RecentItems(const MainWindow& window) {
        // Walks by position from the menu bar to the File menu, then to its recent popup, and
        // reads each item's text by position.
        HMENU popup = GetSubMenu(GetSubMenu(GetMenu(window.Handle()), kFileMenuPosition), kRecentPopupPosition);
        std::vector<std::wstring> items;
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            wchar_t text[512]{};
            GetMenuStringW(popup, static_cast<UINT>(i), text, 512, MF_BYPOSITION);
            items.emplace_back(text);
        }
        return items;
    }

    static RECT Frame(const MainWindow& window) {
        RECT frame{};
        // GetWindowRect gives the outer frame in screen coordinates, which the stored place is
        // compared with.
        GetWindowRect(window.Handle(), &frame);
        return frame;
    }

    FakeDialogs dialogs;
    test::FakeShell shell;
    // An in-memory store, so these tests leave nothing behind on the machine.
    integration::MemorySettingsStore settings;
    test::TempFolder folder;
};

TEST_F(RememberedSettingsTest, RecentReplaysNewestFirstKeptAndAGoneOneLeavesWhenChosen) {
    const auto a = folder.Write("a.rec", test::ChatFreeMatchReplay());
    // The '&' in this name checks that the menu does not take it as a mnemonic prefix.
    const auto b = folder.Write("b & c.rec", test::ChatFreeMatchReplay());
    const auto c = folder.Write("c.rec", test::ChatFreeMatchReplay());
    {
        const auto window = NewWindow();
        EXPECT_EQ(RecentItems(*window), std::vector<std::wstring>{L"(none)"});
        // Opening a again moves it to the front rather than adding it twice, giving a, c, b.
        for (const auto& path : {a, b, c, a}) Open(*window, path);
        EXPECT_EQ(window->RecentReplays(), (integration::RecentReplays{Utf16(a), Utf16(c), Utf16(b)}));
    }
    // A new window (the next run) lists them from the settings.
    const auto window = NewWindow();
    // Each item is built from its zero-based index and its path.
    EXPECT_EQ(RecentItems(*window), (std::vector<std::wstring>{RecentReplayItemText(0, Utf16(a)),
                                                               RecentReplayItemText(1, Utf16(c)),
                                                               RecentReplayItemText(2, Utf16(b))}));
    // The menu text doubles the '&', so the menu shows a single '&' and no underlined letter.
    EXPECT_NE(RecentItems(*window)[2].find(L"b && c.rec"), std::wstring::npos) << "an & in a name is shown as itself";

    std::filesystem::remove(c);
    // Item 1 is c, whose file was just removed; choosing it fails and drops c from the list.
    SendMessageW(window->Handle(), WM_COMMAND, IDM_RECENT_FIRST + 1, 0);
    PumpPendingMessages();
    // No replay is open yet: the match information box says why.
    EXPECT_EQ(test::WindowText(window->Control(kMatchInfoBox)).rfind(L"Could not open file. (no such file)", 0), 0u);
    EXPECT_EQ(window->RecentReplays(), (integration::RecentReplays{Utf16(a), Utf16(b)}));
    EXPECT_EQ(RecentItems(*window).size(), 2u);

    // After the removal item 1 is b; opening it moves b to the front.
    SendMessageW(window->Handle(), WM_COMMAND, IDM_RECENT_FIRST + 1, 0);
    PumpPendingMessages();
    ASSERT_TRUE(window->State().session.opened.has_value());
    EXPECT_EQ(window->State().session.opened->path, b);
    // Read straight from the store, which shows the new order was saved.
    EXPECT_EQ(integration::ReadRecentReplays(settings), (integration::RecentReplays{Utf16(b), Utf16(a)}));
}

TEST_F(RememberedSettingsTest, LongPathsAreShortenedInTheMiddle) {
    const std::u16string path = u"C:\\Users\\player\\Documents\\My Games\\Company of Heroes Relaunch\\playback\\"
                                u"league\\week 12\\2p_semois.2024-10-29.22-01-12.rec";
    const std::wstring text = RecentReplayItemText(7, path);
    // The expected prefix "&8 " shows index 7 numbered from 1 with its mnemonic. The drive is kept
    // and the middle folders are replaced by "...". Each wide unit is narrowed for the failure
    // message only.
    EXPECT_EQ(text.rfind(L"&8 C:\\...\\", 0), 0u) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L"\\2p_semois.2024-10-29.22-01-12.rec"), std::wstring::npos);
    // At most 80 units, so the whole path cannot end up in the menu.
    EXPECT_LE(text.size(), 80u);
}

TEST_F(RememberedSettingsTest, TheWindowOpensWhereItWasClosed) {
    // The fields are left, top, width and height, followed by false, as the frame checks below
    // compare them.
    integration::WriteWindowPlace(settings, {60, 50, 900, 640, false});
    {
        const auto window = NewWindow();
        const RECT frame = Frame(*window);
        EXPECT_EQ(frame.left, 60);
        EXPECT_EQ(frame.top, 50);
        EXPECT_EQ(frame.right - frame.left, 900);
        EXPECT_EQ(frame.bottom - frame.top, 640);
        // The block ends right after the move, and the place read back below is the one this
        // window held when it was destroyed.
        MoveWindow(window->Handle(), 30, 20, 850, 620, TRUE);
    }
    EXPECT_EQ(integration::ReadWindowPlace(settings), (integration::WindowPlace{30, 20, 850, 620, false}));

    // Smaller than the window allows, or on a screen no longer there: never a window out of reach.
    integration::WriteWindowPlace(settings, {40, 40, 200, 100, false});
    // The window made here is destroyed at the end of this statement, before the next
    // WriteWindowPlace replaces the stored place. A stored 200 by 100 place gives way to the size
    // of 815 by 595.
    RECT frame = Frame(*NewWindow());
    EXPECT_EQ(frame.right - frame.left, 815);
    EXPECT_EQ(frame.bottom - frame.top, 595);
    // A place far beyond every screen still produces a frame whose right and bottom edges are on
    // the positive side.
    integration::WriteWindowPlace(settings, {-60000, -60000, 900, 640, false});
    frame = Frame(*NewWindow());
    EXPECT_GT(frame.right, 0);
    EXPECT_GT(frame.bottom, 0);
}

TEST(RegistrySettingsStoreTest, WritesReadsAndRemovesValuesOfItsKey) {
    const test::TestRegistryKey key;
    // The store works under a subkey of a test key.
    integration::win::RegistrySettingsStore store(HKEY_CURRENT_USER, key.Path() + L"\\Tarnwick");
    EXPECT_FALSE(store.Text(u"Recent1").has_value());
    // Removing a value that is absent still reports success.
    EXPECT_TRUE(store.Remove(u"Recent1")) << "removing what is not there is no failure";
    // U+0416 checks that a path with a character outside ASCII comes back unchanged.
    ASSERT_TRUE(store.SetText(u"Recent1", u"C:\\Playback\\\u0416.rec"));
    EXPECT_EQ(store.Text(u"Recent1"), u"C:\\Playback\\\u0416.rec");
    EXPECT_TRUE(store.Remove(u"Recent1"));
    EXPECT_FALSE(store.Text(u"Recent1").has_value());
}

}  // namespace
}  // namespace tarnwick::app
