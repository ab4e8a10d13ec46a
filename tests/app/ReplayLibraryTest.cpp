// The replay library window over a folder: every file listed, sorting, searching, filtering, opening,
// one window of its own that remembers its options; and the faults a probe found in it.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <windowsx.h>

#include <algorithm>

#include "app/LibraryScan.h"
#include "app/MainWindow.h"
#include "app/ReplayLibraryDialog.h"
#include "integration/win/RegistrySettingsStore.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/app/TestRegistryKey.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using test::PumpPendingMessages;

// Builds a synthetic replay with an allied player first and an axis player second. Length is
// counted in ticks, eight a second: 9 minutes gives 4320 ticks, which the rules test below expects
// shown as 09:00. The internal name is "Game of " plus the allied player, which the search "game
// of" matches; faction 6 shows as (US) and 4 as (WM) in the players text.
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
    // Every test starts from three synthetic replays with different lengths, dates and players,
    // one file that is no replay, and copies of whichever shared real replays are present.
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        folder.Write("long.rec", Match(40, u"Able", u"Dora", u"29/10/2024 22:01"));
        folder.Write("short.rec", Match(9, u"Baker", u"Eve", u"30/10/2024 18:00"));
        folder.Write("middle.rec", Match(25, u"Charlie", u"RedBaron", u"15/10/2024 12:00"));
        folder.Write("broken.rec", "not a replay");
        for (const char* file : test::kRealReplayFiles) {
            const std::filesystem::path real = test::RealReplayPath(file);
            // RealReplayPath gives an empty path for a real replay that is absent, so the folder
            // holds a varying number of them and the tests add RealCount() to their totals.
            if (!real.empty()) std::filesystem::copy_file(real, folder.Path() / file);
        }
    }

    // Opens the library through the same menu command the user gives, points it at the folder and
    // waits for the scan, so the list is complete when the reference is returned.
    ReplayLibraryDialog& OpenLibraryOn(const std::filesystem::path& path) {
        SendMessageW(window.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
        ReplayLibraryDialog* library = window.Library();
        EXPECT_NE(library, nullptr);
        library->ShowFolder(path);
        WaitForScan(*library);
        return *library;
    }

    // Pumps this thread's messages so the rows the scan posts reach the dialog, polling up to 1000
    // times at 10 ms, about ten seconds, before the assertion fails.
    static void WaitForScan(ReplayLibraryDialog& library) {
        for (int i = 0; i < 1000 && library.Scanning(); ++i) {
            PumpPendingMessages();
            Sleep(10);
        }
        ASSERT_FALSE(library.Scanning());
    }

    // Reads one column's text for every row in its current order; column 6 holds the file name
    // relative to the listed folder. Text longer than the 512-unit buffer is cut.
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

    // Sends the dialog the notification its list sends on a header click; iItem is -1 because a
    // column click names no row. A second click on the same column reverses the order.
    static void ClickColumn(ReplayLibraryDialog& library, int column) {
        NMLISTVIEW click{};
        click.hdr = {library.Control(kLibraryList), kLibraryList, LVN_COLUMNCLICK};
        click.iItem = -1;
        click.iSubItem = column;
        SendMessageW(library.Handle(), WM_NOTIFY, kLibraryList, reinterpret_cast<LPARAM>(&click));
    }

    // The tooltip the list asks the library for over the row.
    static std::wstring InfoTip(ReplayLibraryDialog& library, int row) {
        // The buffer starts zeroed, so a request the dialog leaves unanswered reads as an empty
        // string.
        NMLVGETINFOTIPW tip{};
        wchar_t text[1024]{};
        tip.hdr = {library.Control(kLibraryList), kLibraryList, LVN_GETINFOTIPW};
        tip.pszText = text;
        tip.cchTextMax = 1024;
        tip.iItem = row;
        SendMessageW(library.Handle(), WM_NOTIFY, kLibraryList, reinterpret_cast<LPARAM>(&tip));
        return text;
    }

    static void Click(ReplayLibraryDialog& library, int id) { SendMessageW(library.Control(id), BM_CLICK, 0, 0); }

    // ComboBox_SetCurSel sends no CBN_SELCHANGE of its own, so the helper sends the notification
    // the dialog would receive from a user's choice.
    static void Choose(ReplayLibraryDialog& library, int id, int item) {
        ComboBox_SetCurSel(library.Control(id), item);
        SendMessageW(library.Handle(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(library.Control(id)));
    }

    // Clears selection and focus on every row (index -1), then selects the row holding the file,
    // so exactly one row is selected wherever sorting has put it.
    static void Select(ReplayLibraryDialog& library, const wchar_t* file) {
        HWND list = library.Control(kLibraryList);
        ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        const std::vector<std::wstring> files = Column(library, 6);
        const auto at = std::find(files.begin(), files.end(), file);
        ASSERT_NE(at, files.end()) << "listed";
        const int row = static_cast<int>(at - files.begin());
        ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    static std::vector<std::wstring> SelectedFiles(ReplayLibraryDialog& library) {
        HWND list = library.Control(kLibraryList);
        std::vector<std::wstring> files;
        // Walks the selected rows from the top, -1 meaning start before the first row, and maps
        // each to its file name.
        for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(list, i, LVNI_SELECTED))
            files.push_back(Column(library, 6)[static_cast<std::size_t>(i)]);
        return files;
    }

    // Sends a double-click on the first selected row, then pumps so any opening posted to the main
    // window is handled before the test checks it.
    static void DoubleClickSelected(ReplayLibraryDialog& library) {
        HWND list = library.Control(kLibraryList);
        NMITEMACTIVATE click{};
        click.hdr = {list, kLibraryList, NM_DBLCLK};
        click.iItem = ListView_GetNextItem(list, -1, LVNI_SELECTED);
        SendMessageW(library.Handle(), WM_NOTIFY, kLibraryList, reinterpret_cast<LPARAM>(&click));
        PumpPendingMessages();
    }

    // Counts the real replays present the same way SetUp copies them, so expected totals match
    // whatever is installed.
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
    // Four synthetic files, broken.rec among them, plus the real ones: a file that cannot be read
    // is still listed.
    const std::size_t files = 4 + RealCount();
    ASSERT_EQ(Column(library, 6).size(), files);
    EXPECT_EQ(Column(library, 6).back(), L"broken.rec") << "a file that is no replay comes last";
    // The broken file's row shows in column 4 why it could not be read, where a readable replay
    // has text of its own.
    EXPECT_EQ(Column(library, 4).back(), L"Selected file is not a Company of Heroes replay.");
    EXPECT_EQ(Column(library, 4).front().empty(), false);

    ClickColumn(library, 3);  // Length, shortest first
    std::vector<std::wstring> lengths = Column(library, 3);
    // The broken row has no length and stays last in either direction, so it is dropped before the
    // order is checked.
    lengths.pop_back();
    EXPECT_TRUE(std::is_sorted(lengths.begin(), lengths.end())) << "hh:mm:ss sorts as its value";
    // At 9 minutes, short.rec is expected first of all files, real ones included, in
    // shortest-first order.
    EXPECT_EQ(Column(library, 6).front(), L"short.rec");
    ClickColumn(library, 3);  // again: longest first
    lengths = Column(library, 3);
    lengths.pop_back();
    EXPECT_TRUE(std::is_sorted(lengths.rbegin(), lengths.rend()));

    ClickColumn(library, 0);  // Date, newest first: "30/10" before "29/10" before "15/10"
    const std::vector<std::wstring> byDate = Column(library, 6);
    // Position of a file in the date-sorted list, for comparing where two files landed.
    const auto at = [&](const wchar_t* file) { return std::find(byDate.begin(), byDate.end(), file) - byDate.begin(); };
    EXPECT_LT(at(L"short.rec"), at(L"long.rec"));
    EXPECT_LT(at(L"long.rec"), at(L"middle.rec"));

    // Setting a single-line edit's text sends EN_CHANGE, so the list filters at once; "redba"
    // matches the axis player RedBaron regardless of case, leaving only middle.rec.
    SetWindowTextW(library.Control(kLibrarySearch), L"redba");
    EXPECT_EQ(Column(library, 6), std::vector<std::wstring>{L"middle.rec"});
    // The count line reports the rows kept out of all files.
    EXPECT_NE(test::WindowText(library.Control(kLibraryCount)).find(L"1 file of"), std::wstring::npos);
    SetWindowTextW(library.Control(kLibrarySearch), L"");
    // Emptying the search lists every file again.
    EXPECT_EQ(Column(library, 6).size(), files);
}

TEST_F(ReplayLibraryTest, DoubleClickOpensTheReplayAndASecondCtrlLOpensNoSecondWindow) {
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    SetWindowTextW(library.Control(kLibrarySearch), L"charlie");
    HWND list = library.Control(kLibraryList);
    // After the search only middle.rec is left, at row 0, which the double-click notification
    // names.
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMITEMACTIVATE click{};
    click.hdr = {list, kLibraryList, NM_DBLCLK};
    click.iItem = 0;
    SendMessageW(library.Handle(), WM_NOTIFY, kLibraryList, reinterpret_cast<LPARAM>(&click));
    PumpPendingMessages();
    ASSERT_TRUE(window.State().session.opened.has_value());
    // The opened path is the listed folder joined with the row's relative name.
    EXPECT_EQ(window.State().session.opened->path, folder.Path() / "middle.rec");

    HWND first = library.Handle();
    SendMessageW(window.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
    // A second library command gives back the window already open rather than a new one.
    EXPECT_EQ(window.Library()->Handle(), first);
    int libraries = 0;
    // Counts the visible top-level windows of this thread titled "Replay library", so a second
    // library window shown by the command would be counted.
    for (HWND w = FindWindowExW(nullptr, nullptr, nullptr, L"Replay library"); w != nullptr;
         w = FindWindowExW(nullptr, w, nullptr, L"Replay library"))
        libraries += GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId() && IsWindowVisible(w);
    EXPECT_EQ(libraries, 1);

    // Closing stops the scan at once and the window goes.
    library.ShowFolder(folder.Path());
    SendMessageW(first, WM_CLOSE, 0, 0);
    PumpPendingMessages();
    // Closing clears the main window's pointer to its library, so the next command makes a fresh
    // one.
    EXPECT_EQ(window.Library(), nullptr);
}

TEST_F(ReplayLibraryTest, SubFoldersWhenAskedAndAChosenFolder) {
    std::filesystem::create_directories(folder.Path() / "week 12");
    folder.Write("week 12/deep.rec", Match(12, u"Zed", u"Yan", u"01/11/2024 20:00"));
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    // The number of rows before subfolders are included.
    const std::size_t top = Column(library, 6).size();
    // Ticking the box starts a new scan, which adds deep.rec and nothing else.
    SendMessageW(library.Control(kLibrarySubFolders), BM_CLICK, 0, 0);
    WaitForScan(library);
    EXPECT_EQ(Column(library, 6).size(), top + 1);
    SetWindowTextW(library.Control(kLibrarySearch), L"zed");
    // A file in a subfolder is listed by its path relative to the listed folder, with a backslash
    // between parts.
    EXPECT_EQ(Column(library, 6), std::vector<std::wstring>{L"week 12\\deep.rec"});

    // The fake folder dialog returns "week 12", which becomes the listed folder: the edit shows it
    // and deep.rec's name loses its folder part.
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
    // Index -1 selects every row, here the three synthetic replays.
    ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
    const test::TempFolder destination;
    dialogs.folderToChoose = destination.Path().wstring();
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryCopyButton, 0);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().rfind(L"Copied 3 replays to ", 0), 0u) << std::string(dialogs.shown.back().begin(), dialogs.shown.back().end());
    // Each copy is named after its match: date and time as "YYYY-MM-DD hhmm", the map, then the
    // two players; middle.rec from 15/10/2024 12:00 on Semois gives this name.
    EXPECT_TRUE(std::filesystem::exists(destination.Path() / "2024-10-15 1200 Semois - Charlie vs RedBaron.rec"));

    // Copying the same selection again copies nothing, reports the three already present, and
    // leaves the destination with its three files.
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryCopyButton, 0);
    EXPECT_NE(dialogs.shown.back().find(L"Copied 0 replays to "), std::wstring::npos);
    EXPECT_NE(dialogs.shown.back().find(L"3 already there"), std::wstring::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(destination.Path()), std::filesystem::directory_iterator()), 3);
}

TEST_F(ReplayLibraryTest, OneRowPerMatchAndAVerdictFromTheRules) {
    // Two more copies of "long": the same bytes, and one cut with a zero tail (the largest file).
    folder.Write("long copy.rec", Match(40, u"Able", u"Dora", u"29/10/2024 22:01"));
    // Four thousand and ninety-six zero bytes are added after the same replay, so this copy is the
    // largest file of the three.
    folder.Write("long cut.rec", Match(40, u"Able", u"Dora", u"29/10/2024 22:01") + std::string(4096, '\0'));
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    // The fixture's four files, the two extra copies, and the real ones.
    const std::size_t files = 6 + RealCount();
    ASSERT_EQ(Column(library, 6).size(), files);
    SetWindowTextW(library.Control(kLibrarySearch), L"able");
    // All three copies of "long" match "able", and column 7 gives each the size of its group,
    // itself included.
    EXPECT_EQ(Column(library, 7), (std::vector<std::wstring>{L"3", L"3", L"3"})) << "each copy counts the others";

    // With one row per match the three copies fold into one row, so the whole list has two rows
    // fewer than files.
    SendMessageW(library.Control(kLibraryOneRowPerMatch), BM_CLICK, 0, 0);
    ASSERT_EQ(Column(library, 6).size(), 1u) << "one row for the three copies";
    SetWindowTextW(library.Control(kLibrarySearch), L"");
    EXPECT_EQ(Column(library, 6).size(), files - 2);

    // The rules file allows only the Duclair map and at least 20 minutes; the fake file dialog
    // returns it when the rules button is pressed.
    const auto rules = folder.Write("league.txt", "maps = Duclair\nmin_length = 20\n");
    dialogs.rulesFileToChoose = rules.wstring();
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryRulesButton, 0);
    SetWindowTextW(library.Control(kLibrarySearch), L"baker");
    ASSERT_EQ(Column(library, 8).size(), 1u);
    // short.rec breaks every rule it can: a synthetic replay has no commands, Semois is outside
    // the pool, and 9 minutes is under 20. The reasons follow "FLAG: " joined by "; ".
    EXPECT_EQ(Column(library, 8)[0], L"FLAG: no commands: not a match; map Semois is not in the pool; "
                                     L"length 09:00 is under the minimum 20:00");
    // The count line tallies the verdicts of the rows shown and names the rules file they came
    // from.
    EXPECT_NE(test::WindowText(library.Control(kLibraryCount)).find(L"0 pass, 1 flagged by league.txt"),
              std::wstring::npos);
    SetWindowTextW(library.Control(kLibrarySearch), L"broken");
    EXPECT_EQ(Column(library, 8), std::vector<std::wstring>{L"FLAG: Selected file is not a Company of Heroes replay."});
    EXPECT_NE(test::WindowText(library.Control(kLibraryCount)).find(L"0 pass, 1 flagged"), std::wstring::npos)
        << "a file that is no replay never passes";
    SetWindowTextW(library.Control(kLibrarySearch), L"baker");

    // The reasons in the row's tooltip and, with Ctrl+C, as text to paste.
    EXPECT_EQ(InfoTip(library, 0), L"Baker (US) vs Eve (WM)\r\nFLAG\r\n- no commands: not a match\r\n"
                                     L"- map Semois is not in the pool\r\n- length 09:00 is under the minimum 20:00");
    // Selects the Baker row, the only one shown, for the copy text below.
    ListView_SetItemState(library.Control(kLibraryList), 0, LVIS_SELECTED, LVIS_SELECTED);
    // The text copied for a selected row begins with its verdict and reasons.
    EXPECT_EQ(library.SelectedRowsText().rfind(L"FLAG: no commands: not a match; map Semois", 0), 0u);

    // A rules file that does not exist is reported in a message.
    dialogs.rulesFileToChoose = (folder.Path() / "missing.txt").wstring();
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryRulesButton, 0);
    EXPECT_NE(dialogs.shown.back().find(L"no such file"), std::wstring::npos);
}

TEST_F(ReplayLibraryTest, FiltersBesideTheSearchKeepOnlyTheRowsTheyDescribe) {
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    const std::size_t files = 4 + RealCount();
    // Each case sets one filter, checks which synthetic files remain, then clears it and checks
    // that every file is back.
    struct Case {
        const char* name;
        int control;
        const wchar_t* text;  // typed into a box, or nothing: a drop-down list's item
        int item;
        std::vector<std::wstring> synthetic;  // the synthetic replays kept, by file, sorted
    };
    // Dates read as YYYY-MM-DD. "from 2024-10-29" keeps long (29/10) and short (30/10), "until
    // 2024-10-29" keeps long and middle (15/10), so the given day counts on both bounds. A bare
    // minimum length is minutes: 25 keeps middle (25:00) and long (40:00), while 25:01 keeps only
    // long. None of these filters keeps broken.rec.
    const Case cases[] = {
        {"player", kLibraryPlayer, L"bak", 0, {L"short.rec"}},
        {"player of either side", kLibraryPlayer, L"redbaron", 0, {L"middle.rec"}},
        {"faction: all three have Wehrmacht", kLibraryFaction, nullptr, 3, {L"long.rec", L"middle.rec", L"short.rec"}},
        {"faction nobody played", kLibraryFaction, nullptr, 4, {}},
        {"map", kLibraryMap, L"semo", 0, {L"long.rec", L"middle.rec", L"short.rec"}},
        {"another map", kLibraryMap, L"duclair", 0, {}},
        {"result: nobody left any of them", kLibraryResult, nullptr, 3, {L"long.rec", L"middle.rec", L"short.rec"}},
        {"result: allies won", kLibraryResult, nullptr, 1, {}},
        {"from", kLibraryFrom, L"2024-10-29", 0, {L"long.rec", L"short.rec"}},
        {"until", kLibraryUntil, L"2024-10-29", 0, {L"long.rec", L"middle.rec"}},
        {"minimum length", kLibraryMinLength, L"25", 0, {L"long.rec", L"middle.rec"}},
        {"minimum length with seconds", kLibraryMinLength, L"25:01", 0, {L"long.rec"}},
    };
    for (const Case& c : cases) {
        // Edit boxes filter on their text; drop-down lists filter through the item chosen.
        if (c.text != nullptr) SetWindowTextW(library.Control(c.control), c.text);
        else Choose(library, c.control, c.item);
        std::vector<std::wstring> kept;
        // Only the four synthetic files are compared, since which real replays are present varies.
        for (const std::wstring& file : Column(library, 6))
            if (file == L"long.rec" || file == L"middle.rec" || file == L"short.rec" || file == L"broken.rec") kept.push_back(file);
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.synthetic) << c.name;
        // Resets the control to empty text or item 0, so the next case starts from an unfiltered
        // list.
        if (c.text != nullptr) SetWindowTextW(library.Control(c.control), L"");
        else Choose(library, c.control, 0);
        // Cleared filters must bring every file back, or the next case would start from fewer
        // rows.
        EXPECT_EQ(Column(library, 6).size(), files) << c.name << ": cleared, every file again";
    }
    // A date in another form is not read and filters nothing.
    SetWindowTextW(library.Control(kLibraryFrom), L"29/10/2024");
    EXPECT_EQ(Column(library, 6).size(), files) << "a date that does not read filters nothing";
    // The count line names the box whose text could not be read as a date.
    EXPECT_NE(test::WindowText(library.Control(kLibraryCount)).find(L"from is not a date YYYY-MM-DD"), std::wstring::npos);
}

TEST_F(ReplayLibraryTest, ResultCutAndPlayersColumnsWithNamesShownAsEveryViewShowsThem) {
    // A right-to-left override in a name would turn the rest of the cell round; the list shows a stand-in.
    // No length in its header: nothing to fall short of, so the file is whole; the others hold no ticks.
    folder.Write("override.rec", Match(0, u"Evil\u202Eeman", u"Fox", u"02/11/2024 20:00"));
    // The zeros added after the replay make this file one the Cut column reports as cut.
    folder.Write("long cut.rec", Match(40, u"Able", u"Dora", u"29/10/2024 22:01") + std::string(4096, '\0'));
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    HWND header = ListView_GetHeader(library.Control(kLibraryList));
    // Reads a header caption by column index; LibraryColumn values are used as column indexes
    // here, as in the casts below.
    const auto caption = [&](LibraryColumn column) {
        wchar_t text[64]{};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        Header_GetItem(header, static_cast<int>(column), &item);
        return std::wstring(text);
    };
    EXPECT_EQ(caption(LibraryColumn::Result), L"Result");
    EXPECT_EQ(caption(LibraryColumn::Cut), L"Cut");

    SetWindowTextW(library.Control(kLibrarySearch), L"override");
    ASSERT_EQ(Column(library, 6).size(), 1u);
    const std::wstring players = Column(library, static_cast<int>(LibraryColumn::Players))[0];
    // The right-to-left override U+202E is shown as U+FFFD, so the rest of the cell keeps its
    // order.
    EXPECT_EQ(players, L"Evil\uFFFDeman (US) vs Fox (WM)");
    EXPECT_EQ(Column(library, static_cast<int>(LibraryColumn::Result))[0], L"Unknown") << "nobody left";
    EXPECT_EQ(Column(library, static_cast<int>(LibraryColumn::Cut))[0], L"whole");
    // The players' whole text in the row's tooltip, as the cell shows it.
    EXPECT_EQ(InfoTip(library, 0), players);

    SetWindowTextW(library.Control(kLibrarySearch), L"long cut");
    ASSERT_EQ(Column(library, 6).size(), 1u);
    // The cut file's cell begins with "cut at ".
    EXPECT_EQ(Column(library, static_cast<int>(LibraryColumn::Cut))[0].rfind(L"cut at ", 0), 0u);
    SetWindowTextW(library.Control(kLibrarySearch), L"");
    // Ascending order on Cut puts whole files first.
    ClickColumn(library, static_cast<int>(LibraryColumn::Cut));  // whole files first
    const std::vector<std::wstring> cuts = Column(library, static_cast<int>(LibraryColumn::Cut));
    EXPECT_EQ(cuts.front(), L"whole");
    EXPECT_EQ(Column(library, 6).back(), L"broken.rec") << "a file that is no replay stays last";

    // The sorted column's header carries the arrow, and only it.
    for (int column = 0; column < kLibraryColumnCount; ++column) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(header, column, &item);
        // Only the sort-arrow bits of the header format are compared.
        const int arrow = item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
        EXPECT_EQ(arrow, column == static_cast<int>(LibraryColumn::Cut) ? HDF_SORTUP : 0) << column;
    }
    // A second click on Cut turns its arrow to descending.
    ClickColumn(library, static_cast<int>(LibraryColumn::Cut));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(header, static_cast<int>(LibraryColumn::Cut), &item);
    EXPECT_EQ(item.fmt & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTDOWN);
}

TEST_F(ReplayLibraryTest, RealReplaysShowTheirMapsAsTheMainWindowDoes) {
    TARNWICK_REQUIRE_REAL_REPLAY(beaux, "nsv-2v2-custom-beaux.rec");
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    SetWindowTextW(library.Control(kLibrarySearch), L"nsv-2v2-custom-beaux");
    ASSERT_EQ(Column(library, 6).size(), 1u);
    // The same real replay folder supplies both files, each searched by its own file name.
    EXPECT_EQ(Column(library, static_cast<int>(LibraryColumn::Map))[0], L"4P_BEAUX LOWLANDS_V0_2") << "a custom map by its own name";
    SetWindowTextW(library.Control(kLibrarySearch), L"nsv-2v2-duclair");
    EXPECT_EQ(Column(library, static_cast<int>(LibraryColumn::Map)), std::vector<std::wstring>{L"Duclair"})
        << "a map of the catalogue by its display name";
}

TEST_F(ReplayLibraryTest, TheSelectionStaysOnItsReplayThroughSortsAndSearches) {
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    // The selection is set by file name, not by row number.
    Select(library, L"middle.rec");
    // Each of these columns sorts the list into its own order, and middle.rec must stay selected
    // after every sort.
    for (int column : {3, 0, 4, 6, static_cast<int>(LibraryColumn::Result)}) {
        ClickColumn(library, column);
        EXPECT_EQ(SelectedFiles(library), std::vector<std::wstring>{L"middle.rec"}) << "sorted by column " << column;
    }
    SetWindowTextW(library.Control(kLibrarySearch), L"game of");
    EXPECT_EQ(SelectedFiles(library), std::vector<std::wstring>{L"middle.rec"}) << "searched";
    SetWindowTextW(library.Control(kLibraryPlayer), L"r");  // Charlie, RedBaron; also Baker
    EXPECT_EQ(SelectedFiles(library), std::vector<std::wstring>{L"middle.rec"}) << "filtered";

    // Enter opens the selected replay, not the one that came to its row number.
    SendMessageW(library.Handle(), WM_COMMAND, IDOK, 0);
    // Pumps so the opening posted to the main window is handled before the check.
    PumpPendingMessages();
    ASSERT_TRUE(window.State().session.opened.has_value());
    EXPECT_EQ(window.State().session.opened->path, folder.Path() / "middle.rec");

    // And "Copy selected to folder..." copies it alone, asking with a prompt of its own.
    const test::TempFolder destination;
    // The fake folder dialog returns this folder and records the prompt it was asked with.
    dialogs.folderToChoose = destination.Path().wstring();
    SendMessageW(library.Handle(), WM_COMMAND, kLibraryCopyButton, 0);
    ASSERT_FALSE(dialogs.folderPrompts.empty());
    EXPECT_EQ(dialogs.folderPrompts.back(), L"Choose the folder to copy the selected replays into");
    // Only the selected replay is copied, one file in the destination.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(destination.Path()), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(std::filesystem::exists(destination.Path() / "2024-10-15 1200 Semois - Charlie vs RedBaron.rec"));

    SendMessageW(library.Handle(), WM_COMMAND, kLibraryFolderButton, 0);
    // The folder button asks with its own prompt, not the copy prompt.
    EXPECT_EQ(dialogs.folderPrompts.back(), L"Choose the folder of replays to list.");
}

TEST_F(ReplayLibraryTest, AReplayOpenedFromTheLibraryBringsTheMainWindowInFront) {
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    // A null owner makes the library a top-level window of its own.
    EXPECT_EQ(GetWindow(library.Handle(), GW_OWNER), nullptr) << "a window of its own, not held above the main window";
    // The library is brought to the top first, so the test shows that opening a replay moves the
    // main window above it.
    SetForegroundWindow(library.Handle());
    SetWindowPos(library.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Select(library, L"short.rec");
    DoubleClickSelected(library);
    ASSERT_TRUE(window.State().session.opened.has_value());
    EXPECT_EQ(window.State().session.opened->path, folder.Path() / "short.rec");
    // Of the two, the main window comes first from the top of the z-order.
    HWND first = nullptr;
    // Walks the z-order from the topmost window down and stops at whichever of the two windows
    // comes first.
    for (HWND w = GetTopWindow(nullptr); w != nullptr && first == nullptr; w = GetWindow(w, GW_HWNDNEXT))
        if (w == window.Handle() || w == library.Handle()) first = w;
    EXPECT_EQ(first, window.Handle());
    EXPECT_TRUE(IsWindowVisible(library.Handle())) << "the library stays open behind it";

    // Ctrl+L brings the library back in front.
    SendMessageW(window.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
    // The same walk after the library command finds the library on top.
    first = nullptr;
    for (HWND w = GetTopWindow(nullptr); w != nullptr && first == nullptr; w = GetWindow(w, GW_HWNDNEXT))
        if (w == window.Handle() || w == library.Handle()) first = w;
    EXPECT_EQ(first, library.Handle());
}

TEST_F(ReplayLibraryTest, OptionsAreRememberedAcrossACloseAndTheNextRun) {
    // A temporary registry key holds the settings, kept under a "Tarnwick" subkey.
    const test::TestRegistryKey key;
    integration::win::RegistrySettingsStore settings(HKEY_CURRENT_USER, key.Path() + L"\\Tarnwick");
    std::filesystem::create_directories(folder.Path() / "week 12");
    folder.Write("week 12/deep.rec", Match(12, u"Zed", u"Yan", u"01/11/2024 20:00"));
    int lengthWidth = 0;
    {
        // The first run's window lives in this block and is destroyed at its end together with its
        // library.
        MainWindow first(GetModuleHandleW(nullptr), dialogs, shell);
        first.UseSettings(settings);
        ASSERT_TRUE(first.Create());
        SendMessageW(first.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
        ReplayLibraryDialog& library = *first.Library();
        library.ShowFolder(folder.Path());
        WaitForScan(library);
        Click(library, kLibrarySubFolders);
        WaitForScan(library);
        Click(library, kLibraryOneRowPerMatch);
        SetWindowTextW(library.Control(kLibraryPlayer), L"zed");
        SetWindowTextW(library.Control(kLibraryMap), L"Semois");
        SetWindowTextW(library.Control(kLibraryFrom), L"2024-11-01");
        SetWindowTextW(library.Control(kLibraryUntil), L"2024-11-30");
        SetWindowTextW(library.Control(kLibraryMinLength), L"10:00");
        Choose(library, kLibraryFaction, 1);
        Choose(library, kLibraryResult, 3);
        // The list may not keep the exact width given, so the width it reports is what the next
        // run must restore.
        ListView_SetColumnWidth(library.Control(kLibraryList), 3, 77);
        lengthWidth = ListView_GetColumnWidth(library.Control(kLibraryList), 3);
        ClickColumn(library, 3);
        // The first click sorts shortest first, the second longest first.
        ClickColumn(library, 3);  // longest first
        // Under all these filters only deep.rec is left.
        EXPECT_EQ(Column(library, 6), std::vector<std::wstring>{L"week 12\\deep.rec"});
        SendMessageW(library.Handle(), WM_CLOSE, 0, 0);
        PumpPendingMessages();
        // Closing clears the library pointer even with options set.
        ASSERT_EQ(first.Library(), nullptr);

        // Reopened in the same run.
        SendMessageW(first.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
        ASSERT_NE(first.Library(), nullptr);
        // Reopened in the same run, the library shows the player filter it was left with.
        EXPECT_EQ(test::WindowText(first.Library()->Control(kLibraryPlayer)), L"zed");
        WaitForScan(*first.Library());
    }
    // The next run: a new main window over the same settings; the library closed with the old one.
    MainWindow next(GetModuleHandleW(nullptr), dialogs, shell);
    // The next window reads the same settings store the first one wrote.
    next.UseSettings(settings);
    ASSERT_TRUE(next.Create());
    SendMessageW(next.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
    // No folder is shown to this library: it must open on the remembered folder by itself.
    ReplayLibraryDialog& library = *next.Library();
    WaitForScan(library);
    EXPECT_EQ(test::WindowText(library.Control(kLibraryFolderEdit)), folder.Path().wstring());
    EXPECT_EQ(Button_GetCheck(library.Control(kLibrarySubFolders)), BST_CHECKED);
    EXPECT_EQ(Button_GetCheck(library.Control(kLibraryOneRowPerMatch)), BST_CHECKED);
    EXPECT_EQ(test::WindowText(library.Control(kLibraryPlayer)), L"zed");
    EXPECT_EQ(test::WindowText(library.Control(kLibraryMap)), L"Semois");
    EXPECT_EQ(test::WindowText(library.Control(kLibraryFrom)), L"2024-11-01");
    EXPECT_EQ(test::WindowText(library.Control(kLibraryUntil)), L"2024-11-30");
    EXPECT_EQ(test::WindowText(library.Control(kLibraryMinLength)), L"10:00");
    EXPECT_EQ(ComboBox_GetCurSel(library.Control(kLibraryFaction)), 1);
    EXPECT_EQ(ComboBox_GetCurSel(library.Control(kLibraryResult)), 3);
    // Compared with the width the list reported in the first run, not with the 77 that was asked.
    EXPECT_EQ(ListView_GetColumnWidth(library.Control(kLibraryList), 3), lengthWidth);
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(ListView_GetHeader(library.Control(kLibraryList)), 3, &item);
    EXPECT_EQ(item.fmt & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTDOWN) << "sorted by length, longest first";
    EXPECT_EQ(Column(library, 6), std::vector<std::wstring>{L"week 12\\deep.rec"}) << "filtered as it was left";
}

TEST_F(ReplayLibraryTest, EveryControlInsideTheWindowNoneOverAnotherEveryTextWhole) {
    ReplayLibraryDialog& library = OpenLibraryOn(folder.Path());
    SetWindowTextW(library.Control(kLibraryFrom), L"not a date");  // a long count line
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE sizes[] = {{100, 100}, {960, 600}, {work.right - work.left, work.bottom - work.top}};  // the least, default, the screen
    for (const SIZE& size : sizes) {
        // Resizes without moving or changing z-order; pumping lets the library lay its controls
        // out for the new size.
        SetWindowPos(library.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE);
        PumpPendingMessages();
        RECT client{};
        GetClientRect(library.Handle(), &client);
        std::vector<std::pair<HWND, RECT>> controls;
        for (HWND child = GetWindow(library.Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            // Hidden controls are skipped, so only what is on screen is checked and counted.
            if (!IsWindowVisible(child)) continue;
            RECT box{};
            GetWindowRect(child, &box);
            // Converting two points turns the rectangle's corners from screen coordinates into the
            // library's client coordinates.
            MapWindowPoints(nullptr, library.Handle(), reinterpret_cast<POINT*>(&box), 2);
            const int id = GetDlgCtrlID(child);
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= client.right && box.bottom <= client.bottom)
                << "control " << id << " leaves the window at " << size.cx << "x" << size.cy;
            // Each control is compared with every control checked before it, so every pair is
            // tested once.
            for (const auto& [other, otherBox] : controls) {
                RECT both{};
                EXPECT_FALSE(IntersectRect(&both, &box, &otherBox))
                    << "control " << id << " over " << GetDlgCtrlID(other) << " at " << size.cx << "x" << size.cy;
            }
            controls.emplace_back(child, box);
            wchar_t className[32]{};
            GetClassNameW(child, className, 32);
            const std::wstring text = test::WindowText(child);
            // Only static and button texts are measured; other kinds, and controls without text,
            // are skipped.
            if (text.empty() || (lstrcmpiW(className, L"Static") != 0 && lstrcmpiW(className, L"Button") != 0)) continue;
            HDC dc = GetDC(child);
            // GetDC gives the default font, so the control's own font is selected to measure the
            // text as drawn, and the old font is put back before the DC is released.
            const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
            SelectObject(dc, previous);
            ReleaseDC(child, dc);
            EXPECT_LE(extent.cx, box.right - box.left) << "the text of control " << id << " is cut at " << size.cx << "x" << size.cy;
            EXPECT_LE(extent.cy, box.bottom - box.top) << "control " << id;
        }
        // The count of visible controls must be the same at every size.
        EXPECT_EQ(controls.size(), 25u) << "every control but the hidden progress";
    }
}

// The scan posts its message once and then waits for the window to ask: the window's queue is never
// filled by a scan, so keys typed meanwhile come first.
TEST_F(ReplayLibraryTest, TheScanPostsAgainOnlyWhenTheWindowAsks) {
    // Forty more replays make 44 readable and unreadable files with the fixture's four, enough for
    // rows to arrive in more than one batch.
    for (int i = 0; i < 40; ++i) folder.Write("more " + std::to_string(i) + ".rec", Match(10 + i, u"Able", u"Dora", u"29/10/2024 22:01"));
    // A message-only window, parented to HWND_MESSAGE, receives the scan's posts without appearing
    // on screen.
    HWND listener = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(listener, nullptr);
    // A registered message number serves as the scan's ready message to the listener.
    const UINT kReady = RegisterWindowMessageW(L"TarnwickTestRowsReady");
    // A scan of the folder on two jobs, posting kReady to the listener.
    LibraryScan scan({.paths = {folder.Path()}, .jobs = 2}, BuiltInGameData(), listener, kReady);
    int messages = 0;
    std::size_t rows = 0;
    MSG message{};
    // Polls for up to ten seconds until the scan finishes, taking rows on each message but never
    // calling WantMore.
    for (int i = 0; i < 1000 && !scan.Finished(); ++i) {
        while (PeekMessageW(&message, listener, kReady, kReady, PM_REMOVE)) {
            if (message.message != kReady) continue;  // a WM_QUIT left by an earlier test's main window
            ++messages;
            rows += scan.TakeRows().size();  // taken, but no more asked for
        }
        Sleep(10);
    }
    ASSERT_TRUE(scan.Finished());
    while (PeekMessageW(&message, listener, kReady, kReady, PM_REMOVE)) messages += message.message == kReady ? 1 : 0;
    // Messages left after the scan finished are drained and counted too, and the total is still
    // one.
    EXPECT_EQ(messages, 1) << "one message until the window asks for more";
    scan.WantMore();
    // Asking for more posts at once, because rows are still waiting to be taken.
    EXPECT_TRUE(PeekMessageW(&message, listener, kReady, kReady, PM_REMOVE) && message.message == kReady)
        << "asked: the rest waits";
    rows += scan.TakeRows().size();
    // Forty added files plus the fixture's four give 44, plus the real ones; the two takes
    // together return every row once.
    EXPECT_EQ(rows, 44u + RealCount());
    DestroyWindow(listener);
}

// Closing the library, or choosing another folder, while the scan reads does not wait for the scan
// (nor for a cache it is loading): the scan stops on its own and posts nothing to a closed window.
TEST_F(ReplayLibraryTest, ClosingWhileTheScanReadsNeitherWaitsNorHearsFromIt) {
    // Sixty added files plus the fixture's four give 64.
    for (int i = 0; i < 60; ++i) folder.Write("more " + std::to_string(i) + ".rec", Match(10 + i, u"Able", u"Dora", u"29/10/2024 22:01"));
    SendMessageW(window.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
    ASSERT_NE(window.Library(), nullptr);
    window.Library()->ShowFolder(folder.Path());
    // A second ShowFolder starts a new scan over the same folder while the first is still reading.
    window.Library()->ShowFolder(folder.Path());  // the first scan left behind
    // Closed while the second scan reads.
    SendMessageW(window.Library()->Handle(), WM_CLOSE, 0, 0);
    PumpPendingMessages();
    // Closing ends the library at once, without waiting for either scan.
    EXPECT_EQ(window.Library(), nullptr);
    SendMessageW(window.Handle(), WM_COMMAND, IDM_REPLAY_LIBRARY, 0);
    ASSERT_NE(window.Library(), nullptr);
    ReplayLibraryDialog& library = *window.Library();
    // A fresh library over the same folder must list each file exactly once, so no rows from the
    // abandoned scans reach it.
    library.ShowFolder(folder.Path());
    WaitForScan(library);
    EXPECT_EQ(Column(library, 6).size(), 64u + RealCount()) << "each file once";
}

}  // namespace
}  // namespace tarnwick::app
