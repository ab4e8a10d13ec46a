// The replay library window over a folder: every file listed, sorting, searching, opening, one window.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "app/MainWindow.h"
#include "app/ReplayLibraryDialog.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using test::PumpPendingMessages;

std::string Match(std::uint32_t minutes, const std::u16string& ally, const std::u16string& axis, const std::u16string& date) {
    return test::ReplayBuilder()
        .Date(date)
        .LengthTicks(minutes * 60 * 8)
        .InternalName(u"Game of " + ally)
        .AddPlayer({.name = ally, .faction = 6})
        .AddPlayer({.name = axis, .faction = 4})
        .Build();
}

class ReplayLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        folder.Write("long.rec", Match(40, u"Able", u"Dora", u"29/10/2024 22:01"));
        folder.Write("short.rec", Match(9, u"Baker", u"Eve", u"30/10/2024 18:00"));
        folder.Write("middle.rec", Match(25, u"Charlie", u"RedBaron", u"15/10/2024 12:00"));
        folder.Write("broken.rec", "not a replay");
        for (const char* file : test::kRealReplayFiles) {
            const std::filesystem::path real = test::RealReplayPath(file);
            if (!real.empty()) std::filesystem::copy_file(real, folder.Path() / file);
        }
    }

    ReplayLibraryDialog& OpenLibraryOn(const std::filesystem::path& path) {
        SendMessageW(window.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
        ReplayLibraryDialog* library = window.Library();
        EXPECT_NE(library, nullptr);
        library->ShowFolder(path);
        WaitForScan(*library);
        return *library;
    }

    static void WaitForScan(ReplayLibraryDialog& library) {
        for (int i = 0; i < 1000 && library.Scanning(); ++i) {
            PumpPendingMessages();
            Sleep(10);
        }
        ASSERT_FALSE(library.Scanning());
    }

    static std::vector<std::wstring> Column(ReplayLibraryDialog& library, int column) {
        HWND list = library.Control(kLibraryList);
        std::vector<std::wstring> texts;
        for (int i = 0; i < ListView_GetItemCount(list); ++i) {
            wchar_t text[512]{};
            ListView_GetItemText(list, i, column, text, 512);
            texts.emplace_back(text);
        }
        return texts;
    }

    static void ClickColumn(ReplayLibraryDialog& library, int column) {
        NMLISTVIEW click{};
        click.hdr = {library.Control(kLibraryList), kLibraryList, LVN_COLUMNCLICK};
        click.iItem = -1;
        click.iSubItem = column;
        SendMessageW(library.Handle(), WM_NOTIFY, kLibraryList, reinterpret_cast<LPARAM>(&click));
    }

    std::size_t RealCount() const {
        std::size_t count = 0;
        for (const char* file : test::kRealReplayFiles) count += !test::RealReplayPath(file).empty();
        return count;
    }

    test::FakeDialogs dialogs;
    test::FakeShell shell;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
    test::TempFolder folder;
};

TEST_F(ReplayLibraryTest, ListsEveryFileSortsAsValuesAndSearches) {
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    const std::size_t files = 4 + RealCount();
    ASSERT_EQ(Column(library, 6).size(), files);
    EXPECT_EQ(Column(library, 6).back(), L"broken.rec") << "a file that is no replay comes last";
    EXPECT_EQ(Column(library, 4).back(), L"Selected file is not a Company of Heroes replay.");
    EXPECT_EQ(Column(library, 4).front().empty(), false);

    ClickColumn(library, 3);  // Length, shortest first
    std::vector<std::wstring> lengths = Column(library, 3);
    lengths.pop_back();
    EXPECT_TRUE(std::is_sorted(lengths.begin(), lengths.end())) << "hh:mm:ss sorts as its value";
    EXPECT_EQ(Column(library, 6).front(), L"short.rec");
    ClickColumn(library, 3);  // again: longest first
    lengths = Column(library, 3);
    lengths.pop_back();
    EXPECT_TRUE(std::is_sorted(lengths.rbegin(), lengths.rend()));

    ClickColumn(library, 0);  // Date, newest first: "30/10" before "29/10" before "15/10"
    const std::vector<std::wstring> byDate = Column(library, 6);
    const auto at = [&](const wchar_t* file) { return std::find(byDate.begin(), byDate.end(), file) - byDate.begin(); };
    EXPECT_LT(at(L"short.rec"), at(L"long.rec"));
    EXPECT_LT(at(L"long.rec"), at(L"middle.rec"));

    SetWindowTextW(library.Control(kLibrarySearch), L"redba");
    EXPECT_EQ(Column(library, 6), std::vector<std::wstring>{L"middle.rec"});
    EXPECT_NE(test::WindowText(library.Control(kLibraryCount)).find(L"1 file of"), std::wstring::npos);
    SetWindowTextW(library.Control(kLibrarySearch), L"");
    EXPECT_EQ(Column(library, 6).size(), files);
}

TEST_F(ReplayLibraryTest, DoubleClickOpensTheReplayAndASecondCtrlLOpensNoSecondWindow) {
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    SetWindowTextW(library.Control(kLibrarySearch), L"charlie");
    HWND list = library.Control(kLibraryList);
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMITEMACTIVATE click{};
    click.hdr = {list, kLibraryList, NM_DBLCLK};
    click.iItem = 0;
    SendMessageW(library.Handle(), WM_NOTIFY, kLibraryList, reinterpret_cast<LPARAM>(&click));
    PumpPendingMessages();
    ASSERT_TRUE(window.State().session.opened.has_value());
    EXPECT_EQ(window.State().session.opened->path, folder.Path() / "middle.rec");

    HWND first = library.Handle();
    SendMessageW(window.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
    EXPECT_EQ(window.Library()->Handle(), first);
    int libraries = 0;
    for (HWND w = FindWindowExW(nullptr, nullptr, nullptr, L"Replay library"); w != nullptr;
         w = FindWindowExW(nullptr, w, nullptr, L"Replay library"))
        libraries += GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId() && IsWindowVisible(w);
    EXPECT_EQ(libraries, 1);

    // Closing stops the scan at once and the window goes.
    library.ShowFolder(folder.Path());
    SendMessageW(first, WM_CLOSE, 0, 0);
    PumpPendingMessages();
    EXPECT_EQ(window.Library(), nullptr);
}

TEST_F(ReplayLibraryTest, SubFoldersWhenAskedAndAChosenFolder) {
    std::filesystem::create_directories(folder.Path() / "week 12");
    folder.Write("week 12/deep.rec", Match(12, u"Zed", u"Yan", u"01/11/2024 20:00"));
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    const std::size_t top = Column(library, 6).size();
    SendMessageW(library.Control(kLibrarySubFolders), BM_CLICK, 0, 0);
    WaitForScan(library);
    EXPECT_EQ(Column(library, 6).size(), top + 1);
    SetWindowTextW(library.Control(kLibrarySearch), L"zed");
    EXPECT_EQ(Column(library, 6), std::vector<std::wstring>{L"week 12\\deep.rec"});

    dialogs.folderToChoose = (folder.Path() / "week 12").wstring();
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryFolderButton, 0);
    WaitForScan(library);
    EXPECT_EQ(test::WindowText(library.Control(kLibraryFolderEdit)), *dialogs.folderToChoose);
    EXPECT_EQ(Column(library, 6), std::vector<std::wstring>{L"deep.rec"});
}

TEST_F(ReplayLibraryTest, CopySelectedToFolderNamesTheCopiesAfterTheirMatchOnce) {
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    SetWindowTextW(library.Control(kLibrarySearch), L"game of");  // the three synthetic replays
    HWND list = library.Control(kLibraryList);
    ASSERT_EQ(ListView_GetItemCount(list), 3);
    ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
    const test::TempFolder destination;
    dialogs.folderToChoose = destination.Path().wstring();
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryCopyButton, 0);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().rfind(L"Copied 3 replays to ", 0), 0u) << std::string(dialogs.shown.back().begin(), dialogs.shown.back().end());
    EXPECT_TRUE(std::filesystem::exists(destination.Path() / "2024-10-15 1200 Semois - Charlie vs RedBaron.rec"));

    SendMessageW(library.Handle(), WM_COMMAND, kLibraryCopyButton, 0);
    EXPECT_NE(dialogs.shown.back().find(L"Copied 0 replays to "), std::wstring::npos);
    EXPECT_NE(dialogs.shown.back().find(L"3 already there"), std::wstring::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(destination.Path()), std::filesystem::directory_iterator()), 3);
}

TEST_F(ReplayLibraryTest, OneRowPerMatchAndAVerdictFromTheRules) {
    // Two more copies of "long": the same bytes, and one cut with a zero tail (the largest file).
    folder.Write("long copy.rec", Match(40, u"Able", u"Dora", u"29/10/2024 22:01"));
    folder.Write("long cut.rec", Match(40, u"Able", u"Dora", u"29/10/2024 22:01") + std::string(4096, '\0'));
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    const std::size_t files = 6 + RealCount();
    ASSERT_EQ(Column(library, 6).size(), files);
    SetWindowTextW(library.Control(kLibrarySearch), L"able");
    EXPECT_EQ(Column(library, 7), (std::vector<std::wstring>{L"3", L"3", L"3"})) << "each copy counts the others";

    SendMessageW(library.Control(kLibraryOneRowPerMatch), BM_CLICK, 0, 0);
    ASSERT_EQ(Column(library, 6).size(), 1u) << "one row for the three copies";
    SetWindowTextW(library.Control(kLibrarySearch), L"");
    EXPECT_EQ(Column(library, 6).size(), files - 2);

    const auto rules = folder.Write("league.txt", "maps = Duclair\nmin_length = 20\n");
    dialogs.rulesFileToChoose = rules.wstring();
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryRulesButton, 0);
    SetWindowTextW(library.Control(kLibrarySearch), L"baker");
    ASSERT_EQ(Column(library, 8).size(), 1u);
    EXPECT_EQ(Column(library, 8)[0], L"FLAG: no commands: not a match; map Semois is not in the pool; "
                                     L"length 09:00 is under the minimum 20:00");
    EXPECT_NE(test::WindowText(library.Control(kLibraryCount)).find(L"0 pass, 1 flagged by league.txt"),
              std::wstring::npos);
    SetWindowTextW(library.Control(kLibrarySearch), L"broken");
    EXPECT_EQ(Column(library, 8), std::vector<std::wstring>{L"FLAG: Selected file is not a Company of Heroes replay."});
    EXPECT_NE(test::WindowText(library.Control(kLibraryCount)).find(L"0 pass, 1 flagged"), std::wstring::npos)
        << "a file that is no replay never passes";
    SetWindowTextW(library.Control(kLibrarySearch), L"baker");

    // The reasons in the row's tooltip and, with Ctrl+C, as text to paste.
    NMLVGETINFOTIPW tip{};
    wchar_t tipText[1024]{};
    tip.hdr = {library.Control(kLibraryList), kLibraryList, LVN_GETINFOTIPW};
    tip.pszText = tipText;
    tip.cchTextMax = 1024;
    tip.iItem = 0;
    SendMessageW(library.Handle(), WM_NOTIFY, kLibraryList, reinterpret_cast<LPARAM>(&tip));
    EXPECT_EQ(std::wstring(tipText), L"Baker (US) vs Eve (WM)\r\nFLAG\r\n- no commands: not a match\r\n"
                                     L"- map Semois is not in the pool\r\n- length 09:00 is under the minimum 20:00");
    ListView_SetItemState(library.Control(kLibraryList), 0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(library.SelectedRowsText().rfind(L"FLAG: no commands: not a match; map Semois", 0), 0u);

    dialogs.rulesFileToChoose = (folder.Path() / "missing.txt").wstring();
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryRulesButton, 0);
    EXPECT_NE(dialogs.shown.back().find(L"no such file"), std::wstring::npos);
}

}  // namespace
}  // namespace tarnwick::app
