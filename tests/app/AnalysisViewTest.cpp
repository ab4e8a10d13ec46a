// After an analysis: team lists, filters, Chat and Command Log views, status bar, and the commands
// that re-read the result (filter, lag messages, version menu, identifier export).
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <vector>

#include "app/ControlIds.h"
#include "app/Controls.h"
#include "app/MainWindow.h"
#include "app/VersionMenu.h"
#include "gamedata/IdExport.h"
#include "reports/BuildOrder.h"
#include "reports/CommandLogView.h"
#include "reports/GameTime.h"
#include "reports/ReportExport.h"
#include "win/LogView.h"
#include "win/WideText.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixtures.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/CommandBytes.h"
#include "tests/support/RealReplays.h"
#include "tests/support/TempFolder.h"
#include "version/TarnwickVersion.h"

namespace tarnwick::app {
namespace {

using test::PumpPendingMessages;
using test::ClipboardText;
using test::WindowText;

// Each test gets a newly created main window wired to fake dialogs and a fake shell, plus a
// temporary folder for replay files; dialogs and shell are declared before the window so they are
// built before it takes them.
class AnalysisViewTest : public testing::Test {
protected:
    void SetUp() override {
        // Pending messages are drained after Create so each test starts from a settled window.
        ASSERT_TRUE(window.Create());
        PumpPendingMessages();
    }

    // Sets the path in the window's state and asks it to open; the pump lets messages posted
    // during the analysis finish before the test reads any control.
    void Open(const std::filesystem::path& path) {
        window.State().replayPath = path.wstring();
        window.OpenReplay(false);
        PumpPendingMessages();
    }

    // Every call writes the same generated three-player replay to "match.rec", so opening it again
    // replaces the file and starts a fresh analysis.
    void OpenChatFreeMatch() { Open(folder.Write("match.rec", test::ChatFreeMatchReplay())); }

    void Command(int id) {
        // The high word of zero is the form a menu command takes; the pump lets any follow-up
        // messages run before the caller reads the window.
        SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        PumpPendingMessages();
    }

    std::wstring Text(int id) const { return WindowText(window.Control(id)); }

    std::wstring StatusText(int part, UINT message = SB_GETTEXTW) const {
        wchar_t text[512]{};
        // SB_GETTEXTW takes the part index alone, while SB_GETTIPTEXTW takes the part in the low
        // word and the buffer length in the high word, hence the two forms; the zeroed buffer
        // makes a part with nothing to give read as empty.
        const WPARAM wParam = message == SB_GETTEXTW ? static_cast<WPARAM>(part) : MAKEWPARAM(part, 512);
        SendMessageW(window.Control(kStatusBar), message, wParam, reinterpret_cast<LPARAM>(text));
        return text;
    }

    LVITEMW Item(int listId, int row, int column) const {
        // The buffer is static so pszText in the returned item still points at live memory; each
        // call overwrites it, so a caller must read the text before calling Item again.
        static wchar_t text[128];
        LVITEMW item{};
        // LVIF_PARAM also fetches the item's lParam, which the tests read as the player's colour.
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = row;
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 128;
        text[0] = L'\0';
        SendMessageW(window.Control(listId), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        return item;
    }

    int RowCount(int listId) const {
        return static_cast<int>(SendMessageW(window.Control(listId), LVM_GETITEMCOUNT, 0, 0));
    }

    std::wstring VersionLine() const {
        const std::wstring header = Text(kMatchInfoBox);
        const auto at = header.find(L"Version: ");
        if (at == std::wstring::npos) return {};
        // Nine is the length of "Version: "; with no line break after it, find_first_of gives npos
        // and the count wraps to a huge value, which substr clamps to the rest of the text.
        return header.substr(at + 9, header.find_first_of(L"\r\n", at) - at - 9);
    }

    test::FakeDialogs dialogs;
    test::FakeShell shell;
    // GetModuleHandleW(nullptr) gives the running test executable as the window's instance.
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
    test::TempFolder folder;
};

TEST_F(AnalysisViewTest, ChatFreeMatchSelectsTheCommandLog) {
    OpenChatFreeMatch();
    EXPECT_EQ(window.SelectedTab(), kCommandLogTab);
    EXPECT_TRUE(IsWindowVisible(window.Control(kCommandLogView)));
    EXPECT_EQ(Text(kChatLogView), L"No messages found.");
    EXPECT_EQ(Text(kShowLagCheckBox), L"Show lag messages (0)");
    // With nothing to show, the lag box reads a count of 0 and is disabled.
    EXPECT_FALSE(IsWindowEnabled(window.Control(kShowLagCheckBox)));
    const std::wstring log = Text(kCommandLogView);
    for (const wchar_t* line : {L"00:01:05 Able starts producing", L"00:01:05 Baker retreats a squad",
                                L"00:01:05 Charlie reinforces 1 soldier"})
        EXPECT_NE(log.find(line), std::wstring::npos) << testing::PrintToString(log);
}

// Names holding a line break, a NUL and an escape cannot add lines or cut them in the window.
TEST_F(AnalysisViewTest, HostileNamesShowStandInsAndAddNoLines) {
    // The names carry a CR LF followed by a forged timestamp, an embedded NUL kept by the
    // length-taking u16string constructor, and ESC and BEL characters.
    Open(folder.Write("hostile.rec", test::ChatFreeMatchReplay(u"Able\r\n00:09:99 forged", std::u16string(u"Ba\0ker", 6),
                                                                 u"\x1b]0;Charlie\x07")));
    const std::wstring log = Text(kCommandLogView);
    // Each control character should appear as its Control Pictures symbol, U+2400 plus its code,
    // so CR 0x0D shows as U+240D and NUL as U+2400.
    for (const wchar_t* line : {L"00:01:05 Able\u240D\u240A00:09:99 forged starts producing", L"00:01:05 Ba\u2400ker retreats a squad",
                                L"00:01:05 \u241B]0;Charlie\u2407 reinforces 1 soldier"})
        EXPECT_NE(log.find(line), std::wstring::npos) << testing::PrintToString(log);
    // Three entries, three lines: the view may or may not keep the last line's break.
    std::wstring lines = log;
    while (!lines.empty() && (lines.back() == L'\r' || lines.back() == L'\n')) lines.pop_back();
    // Two CRs in three lines means only the line breaks between entries remain; a CR LF from a
    // name reaching the view would make a third.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L'\r'), 2) << testing::PrintToString(log);
    // The ESC must not reach the match facts box either.
    EXPECT_EQ(Text(kMatchInfoBox).find(L'\x1b'), std::wstring::npos);
}

TEST_F(AnalysisViewTest, StatusBarProgressBarAndFilters) {
    OpenChatFreeMatch();
    const std::wstring timing = StatusText(0);
    EXPECT_TRUE(timing.starts_with(L"analysed in ")) << testing::PrintToString(timing);
    EXPECT_TRUE(timing.ends_with(L" ms")) << testing::PrintToString(timing);
    // Part 0's tip counts the commands parsed, three for this replay.
    EXPECT_EQ(StatusText(0, SB_GETTIPTEXTW).rfind(L"Parsed 3 commands in ", 0), 0u);
    EXPECT_EQ(StatusText(1), window.State().replayPath);
    // The progress bar is hidden again once analysis finishes.
    EXPECT_FALSE(IsWindowVisible(ProgressBarOf(window.Handle())));
    // Without its last tick marker the recording stops at 01:05 of its 10 minutes.
    const std::string whole = test::ChatFreeMatchReplay();
    // The bytes removed are the length of the same final marker built again, so the cut falls
    // exactly where that marker starts.
    const auto cut = folder.Write("cut.rec", whole.substr(0, whole.size() - test::TickMarkerBytes(9, 600).size()));
    Open(cut);
    // The warning takes the place of the path in part 1, with the path after a dash.
    EXPECT_EQ(StatusText(1), L"Warning: the file ends at 01:05 of the match's 10:00: it was cut short - " + cut.wstring());
    // Opening the whole replay again restores the filters that the rest of the test reads.
    OpenChatFreeMatch();

    HWND players = window.Control(kPlayerFilter);
    // Row 0 is "All Players", so each player sits at the row of its position in the match; both
    // filters start on row 0.
    const wchar_t* const rows[] = {L"All Players", L"Able", L"Baker", L"Charlie"};
    ASSERT_EQ(SendMessageW(players, CB_GETCOUNT, 0, 0), 4);
    for (int row = 0; row < 4; ++row) {
        wchar_t text[64]{};
        SendMessageW(players, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, rows[row]);
    }
    EXPECT_EQ(SendMessageW(players, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageW(window.Control(kClassFilter), CB_GETCURSEL, 0, 0), 0);
}

TEST_F(AnalysisViewTest, TeamListsHoldPictureNameAndDoctrine) {
    OpenChatFreeMatch();
    struct Row {
        int list;
        int row;
        const wchar_t* name;
        int image;
        COLORREF colour;
    };
    // Column 0 holds the picture index with the player's colour as lParam, column 1 the name,
    // column 2 the doctrine, "None" in this match, and column 3 a CPM that must not be empty.
    const Row rows[] = {{kAlliedList, 0, L"Able", 0, RGB(0, 0, 255)},
                        {kAlliedList, 1, L"Baker", 2, RGB(0, 255, 255)},
                        {kAxisList, 0, L"Charlie", 1, RGB(255, 0, 0)}};
    EXPECT_EQ(RowCount(kAlliedList), 2);
    EXPECT_EQ(RowCount(kAxisList), 1);
    for (const Row& r : rows) {
        const LVITEMW picture = Item(r.list, r.row, 0);
        EXPECT_EQ(picture.iImage, r.image) << r.name;
        EXPECT_EQ(static_cast<COLORREF>(picture.lParam), r.colour) << r.name;
        EXPECT_STREQ(Item(r.list, r.row, 1).pszText, r.name);
        EXPECT_STREQ(Item(r.list, r.row, 2).pszText, L"None") << r.name;
        EXPECT_STRNE(Item(r.list, r.row, 3).pszText, L"") << r.name << ": the CPM the statistics show";
    }
}

// Drives the list's custom-draw exchange by hand: prepaint asks for item notifications, item
// prepaint asks for subitem ones, and each subitem answers CDRF_NEWFONT, with column 0 painted in
// the player's colour and every other column in the list's own background.
TEST_F(AnalysisViewTest, TeamListCellsTakeThePlayersColourInColumnZero) {
    OpenChatFreeMatch();
    HWND list = window.Control(kAxisList);
    // Read before the loop because the non-picture columns are expected to copy it.
    const auto listBackground = static_cast<COLORREF>(SendMessageW(list, LVM_GETTEXTBKCOLOR, 0, 0));
    struct Stage {
        DWORD stage;
        int column;
        LRESULT answer;
        COLORREF textBackground;
    };
    const Stage stages[] = {{CDDS_PREPAINT, 0, CDRF_NOTIFYITEMDRAW, CLR_NONE},
                            {CDDS_ITEMPREPAINT, 0, CDRF_NOTIFYSUBITEMDRAW, CLR_NONE},
                            {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 0, CDRF_NEWFONT, RGB(255, 0, 0)},
                            {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 1, CDRF_NEWFONT, listBackground},
                            {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 2, CDRF_NEWFONT, listBackground}};
    for (const Stage& s : stages) {
        NMLVCUSTOMDRAW draw{};
        // The header names the list and its control ID as NM_CUSTOMDRAW carries them; the ID also
        // goes in wParam as WM_NOTIFY expects.
        draw.nmcd.hdr = {list, static_cast<UINT_PTR>(kAxisList), static_cast<UINT>(NM_CUSTOMDRAW)};
        draw.nmcd.dwDrawStage = s.stage;
        // Passes the row's stored colour the way a real draw would carry it.
        draw.nmcd.lItemlParam = Item(kAxisList, 0, 0).lParam;
        draw.iSubItem = s.column;
        // Starting from CLR_NONE shows which stages write the background: the two whole-list and
        // whole-item stages leave it untouched.
        draw.clrTextBk = CLR_NONE;
        const LRESULT answer = SendMessageW(window.Handle(), WM_NOTIFY, kAxisList, reinterpret_cast<LPARAM>(&draw));
        EXPECT_EQ(answer, s.answer) << s.stage << "/" << s.column;
        EXPECT_EQ(draw.clrTextBk, s.textBackground) << s.stage << "/" << s.column;
    }
}

// CB_SETCURSEL sends no selection notification, so nothing changes until the Filter button's
// command reads both combos.
TEST_F(AnalysisViewTest, FilterButtonAppliesPlayerAndClass) {
    OpenChatFreeMatch();
    struct Case {
        int playerRow;
        int classRow;
        std::vector<const wchar_t*> shown;
        std::vector<const wchar_t*> hidden;
    };
    const Case cases[] = {
        {0, 1, {L"Able starts producing"}, {L"Baker", L"Charlie"}},                  // "Production", code 1
        {2, 0, {L"Baker retreats a squad"}, {L"Able", L"Charlie"}},                   // player 2, "All Commands"
        {3, 5, {}, {L"Able", L"Baker", L"Charlie"}},                                  // "Unit Upgrades": none
        {0, 0, {L"Able starts", L"Baker retreats", L"Charlie reinforces"}, {}},
    };
    // The cases share one window in order, and the last one showing every line again proves each
    // filter replaces the one before rather than adding to it.
    for (const Case& c : cases) {
        SendMessageW(window.Control(kPlayerFilter), CB_SETCURSEL, static_cast<WPARAM>(c.playerRow), 0);
        SendMessageW(window.Control(kClassFilter), CB_SETCURSEL, static_cast<WPARAM>(c.classRow), 0);
        Command(kFilterCommandLogButton);
        const std::wstring log = Text(kCommandLogView);
        for (const wchar_t* text : c.shown) EXPECT_NE(log.find(text), std::wstring::npos) << c.playerRow << c.classRow;
        for (const wchar_t* text : c.hidden) EXPECT_EQ(log.find(text), std::wstring::npos) << c.playerRow << c.classRow;
    }
}

// Filtering refills the view; it keeps the window's font, short log or long.
TEST_F(AnalysisViewTest, FilteredCommandLogKeepsTheViewsFont) {
    OpenChatFreeMatch();
    const auto font = [this] { return SendMessageW(window.Control(kCommandLogView), WM_GETFONT, 0, 0); };
    const LRESULT before = font();
    // The view starts with the stock GUI font; both a short filtered refill and the full one must
    // keep that same handle.
    EXPECT_EQ(before, reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));
    for (const int classRow : {1, 0}) {
        SendMessageW(window.Control(kClassFilter), CB_SETCURSEL, static_cast<WPARAM>(classRow), 0);
        Command(kFilterCommandLogButton);
        EXPECT_EQ(font(), before) << classRow;
    }
}

TEST_F(AnalysisViewTest, LagBoxTogglesBackToTheSameChatLog) {
    OpenChatFreeMatch();
    const std::wstring before = Text(kChatLogView);
    Command(kShowLagCheckBox);
    Command(kShowLagCheckBox);
    // Without chat the refilled view is empty; the run itself wrote the "No messages found." line.
    EXPECT_EQ(Text(kChatLogView), L"");
    // The placeholder seen before the toggles came from the analysis itself, not from the refill.
    EXPECT_EQ(before, L"No messages found.");
}

TEST_F(AnalysisViewTest, VersionMenuReanalysesWithTheChosenBand) {
    OpenChatFreeMatch();
    // Opening detects the band, shown without a mark; choosing a band by hand adds an asterisk to
    // the version, and Auto-detect removes it again.
    EXPECT_EQ(VersionLine(), L"2.6+");
    // The menu ticks what was used: Auto-detect with the detected band, or the band chosen alone.
    const auto ticked = [this] {
        // Ticked items are collected by position and returned as command IDs in menu order, so the
        // comparisons below also check that order.
        HMENU popup = OverridePopup(GetMenu(window.Handle()));
        std::vector<UINT> commands;
        for (int position = 0; position < GetMenuItemCount(popup); ++position)
            if (GetMenuState(popup, static_cast<UINT>(position), MF_BYPOSITION) & MF_CHECKED)
                commands.push_back(GetMenuItemID(popup, position));
        return commands;
    };
    EXPECT_EQ(ticked(), (std::vector<UINT>{IDM_AUTO_DETECT_BAND, 5109}));
    struct Ticks { int command; const wchar_t* version; std::vector<UINT> ticked; };
    for (const Ticks& step : {Ticks{5103, L"2.101*", {5103}}, Ticks{IDM_AUTO_DETECT_BAND, L"2.6+", {IDM_AUTO_DETECT_BAND, 5109}},
                              Ticks{5109, L"2.6+*", {5109}}}) {
        // Each command analyses again and selects the Command Log tab as the first analysis did.
        Command(step.command);
        EXPECT_EQ(VersionLine(), step.version) << step.command;
        EXPECT_EQ(window.SelectedTab(), kCommandLogTab) << step.command;
        EXPECT_EQ(ticked(), step.ticked) << step.command;
    }
}

// With no replay open, a version command leaves the match facts at their placeholder and the
// Readme tab selected.
TEST_F(AnalysisViewTest, VersionCommandWithoutAReplayDoesNothing) {
    Command(5103);
    EXPECT_EQ(Text(kMatchInfoBox), L"No replay selected.");
    EXPECT_EQ(window.SelectedTab(), kReadmeTab);
}

// An added band name becomes a new last item, "External:" plus its name, after a separator and
// with the ID after the last built-in band; choosing it analyses with that band, marked as chosen.
TEST_F(AnalysisViewTest, ExternalBandsGetMenuItemsThatChooseThem) {
    GameData data = BuiltInGameData();
    data.bandNames.names.push_back("Patch X");
    window.UseGameData(data);
    // The version popup is reached by position: the seventh submenu of the second top-level menu.
    HMENU popup = GetSubMenu(GetSubMenu(GetMenu(window.Handle()), 1), 6);
    const int count = GetMenuItemCount(popup);
    EXPECT_EQ(GetMenuItemID(popup, count - 1), 5110u);
    EXPECT_EQ(GetMenuState(popup, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    wchar_t text[64]{};
    GetMenuStringW(popup, 5110, text, 64, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"External: Patch X");
    // Auto-detect and its separator, the ten built-in bands from their names, a separator, Patch X.
    EXPECT_EQ(count, 14);
    // Position 2 is the first built-in band, after Auto-detect and its separator.
    GetMenuStringW(popup, 2, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Parse with 1.0 - 1.2 data");
    // Position 11 is the last built-in band, whose ID the external item follows.
    EXPECT_EQ(GetMenuItemID(popup, 11), 5109u);

    OpenChatFreeMatch();
    Command(5110);
    EXPECT_EQ(VersionLine(), L"Patch X*");
}

// name becomes the instance's suffix; folderExists decides whether the target's folder exists;
// written says whether the file must appear.
struct IdExportCase {
    const char* name;
    bool folderExists;
    bool written;
};

class IdExportCommandTest : public AnalysisViewTest, public testing::WithParamInterface<IdExportCase> {};

TEST_P(IdExportCommandTest, WritesTheFileOrSaysItCouldNot) {
    const IdExportCase& c = GetParam();
    // Joining an empty part leaves the target directly in the temp folder; otherwise it sits under
    // a folder that is never created, so the write must fail.
    const std::filesystem::path target = folder.Path() / (c.folderExists ? "" : "no such folder") / "ids.txt";
    // The fake dialog answers the save prompt with this path and records the file name the window
    // suggested.
    dialogs.textFilePath = target.wstring();
    Command(IDM_EXPORT_ID_DATA);
    EXPECT_EQ(dialogs.presetTextFileName, L"tarnwick_ids.txt");
    if (c.written) {
        EXPECT_TRUE(dialogs.shown.empty());
        const GameData data = BuiltInGameData();
        // The bytes must equal the exporter's own output for the built-in data, so the command
        // adds nothing of its own.
        EXPECT_EQ(test::ReadFileBytes(target), std::string(BytesOf(ExportIdText(data.bandNames, data.externalIds))));
    } else {
        // On failure the single message box is the only report, and no partial file is left
        // behind.
        EXPECT_EQ(dialogs.shown, std::vector<std::wstring>{L"Problem writing ID data file."});
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

// The lambda names each instance after its case, giving Written and MissingFolder.
INSTANTIATE_TEST_SUITE_P(Table, IdExportCommandTest,
                         testing::Values(IdExportCase{"Written", true, true}, IdExportCase{"MissingFolder", false, false}),
                         [](const testing::TestParamInfo<IdExportCase>& info) { return std::string(info.param.name); });

TEST_F(AnalysisViewTest, CancelledIdExportDoesNothing) {
    // No path is set in the fake dialog, so the prompt counts as cancelled and neither a file nor
    // a message follows.
    Command(IDM_EXPORT_ID_DATA);
    EXPECT_TRUE(dialogs.shown.empty());
}

// File > "Save report as...": the batch report's bytes where the user chose, or the reason it failed.
TEST_F(AnalysisViewTest, SaveReportAsWritesTheBatchReportOrSaysWhy) {
    // The Save report item stays greyed until a replay is open.
    const auto greyed = [&] { return (GetMenuState(GetMenu(window.Handle()), IDM_SAVE_REPORT, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_TRUE(greyed());
    OpenChatFreeMatch();
    EXPECT_FALSE(greyed());

    const std::filesystem::path target = folder.Path() / "chosen.txt";
    dialogs.textFilePath = target.wstring();
    Command(IDM_SAVE_REPORT);
    // The suggested name is the replay's file name with ".txt" appended.
    EXPECT_EQ(dialogs.presetTextFileName, L"match.rec.txt");
    EXPECT_TRUE(dialogs.shown.empty());
    // The file holds exactly the report built from the opened log entries, CR LF line ends
    // included, as the next check's sample line shows with its trailing space.
    EXPECT_EQ(test::ReadFileBytes(target), std::string(BytesOf(BuildReportText(window.State().session.opened->analysis.logEntries))));
    EXPECT_NE(test::ReadFileBytes(target).find("00:01:05 Able starts producing \r\n"), std::string::npos);

    // A target in a missing folder makes the write fail; the message starts with a fixed sentence
    // and a blank line, with the reason after them.
    dialogs.textFilePath = (folder.Path() / "no such folder" / "r.txt").wstring();
    Command(IDM_SAVE_REPORT);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].rfind(L"Problem writing export file.\n\n", 0), 0u) << testing::PrintToString(dialogs.shown[0]);
}

TEST_F(AnalysisViewTest, RealTwoVersusTwoFillsListsAndLog) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, "nsv-2v2-duclair.rec");
    Open(std::filesystem::absolute(path));
    EXPECT_EQ(RowCount(kAlliedList) + RowCount(kAxisList), 4);
    // The player filter holds the four players plus "All Players".
    EXPECT_EQ(SendMessageW(window.Control(kPlayerFilter), CB_GETCOUNT, 0, 0), 5);
    const std::wstring log = Text(kCommandLogView);
    // Over ten line breaks only shows the log is long; the exact count is not fixed.
    EXPECT_GT(std::count(log.begin(), log.end(), L'\r'), 10);
    for (const int view : {kChatLogView, kCommandLogView})
        EXPECT_EQ(win::LogView_TopLine(window.Control(view)), 0u) << "shown from the start";
    for (int row = 0; row < RowCount(kAlliedList); ++row) EXPECT_STRNE(Item(kAlliedList, row, 1).pszText, L"");

    // Both allies left: the axis probably won, said in the match facts and on the team headings.
    EXPECT_NE(Text(kMatchInfoBox).find(L"Result: Axis probably won: ACsHouse and bjeepin420 (allies) left at 22:44 and 25:59"),
              std::wstring::npos);
    wchar_t word[32]{};
    GetWindowTextW(window.Control(kAxisResultLabel), word, 32);
    EXPECT_STREQ(word, L"probably won");
    GetWindowTextW(window.Control(kAlliedResultLabel), word, 32);
    EXPECT_STREQ(word, L"left the match");
    EXPECT_STREQ(Item(kAlliedList, 0, 3).pszText, L"13.8");
    wchar_t title[128]{};
    GetWindowTextW(window.Handle(), title, 128);
    // The title joins the product name, the built version and the replay's file name.
    EXPECT_STREQ(title, L"Tarnwick " TARNWICK_VERSION_W L" - nsv-2v2-duclair.rec");
}

// The Build Order tab lists what `tarnwick-cli build-order` lists for the chosen player, with the
// key timings above; a double-click shows the step's line in the Command Log, selected.
TEST_F(AnalysisViewTest, BuildOrderTabListsTheStepsAndFindsThemInTheLog) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, "nsv-2v2-duclair.rec");
    Open(std::filesystem::absolute(path));
    window.SelectTab(kBuildOrderTab);
    const AnalysisResult& analysis = window.State().session.opened->analysis;
    HWND players = window.Control(kBuildOrderPlayer);
    HWND list = window.Control(kBuildOrderList);
    ASSERT_EQ(SendMessageW(players, CB_GETCOUNT, 0, 0), 4);
    // The combo's row 2 is passed to BuildOrder as player 3, so rows count players from 1.
    SendMessageW(players, CB_SETCURSEL, 2, 0);  // the third player
    // CB_SETCURSEL sends no notification, so CBN_SELCHANGE is sent by hand with the combo as
    // lParam, as a user's choice would send it.
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kBuildOrderPlayer, CBN_SELCHANGE), reinterpret_cast<LPARAM>(players));
    const std::vector<BuildOrderEntry> order = BuildOrder(analysis.logEntries, analysis.tables, 3);
    ASSERT_FALSE(order.empty());
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        wchar_t line[256]{};
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
        // Each list line is the game time, a space and the step text, converted from Windows-1252
        // to wide text.
        const std::wstring expected = win::WideFrom1252(FormatGameTime(order[i].seconds) + " " + BuildOrderStepText(order[i]));
        EXPECT_EQ(std::wstring(line), expected) << i;
    }
    wchar_t timings[256]{};
    GetWindowTextW(window.Control(kBuildOrderTimings), timings, 256);
    EXPECT_TRUE(std::wstring(timings).starts_with(L"Doctrine at ")) << testing::PrintToString(std::wstring(timings));

    // A log filtered to another player is shown whole again to find the step.
    SendMessageW(window.Control(kPlayerFilter), CB_SETCURSEL, 1, 0);
    Command(kFilterCommandLogButton);
    // A middle step is chosen so the view has to scroll to show it, which the final check expects.
    const std::size_t step = order.size() / 2;
    SendMessageW(list, LB_SETCURSEL, step, 0);
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kBuildOrderList, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(window.SelectedTab(), kCommandLogTab);
    HWND log = window.Control(kCommandLogView);
    // The selection's text is taken from the view's lines and compared with the report line of the
    // entry at the step's position.
    const std::wstring selected = win::ToWide(CopyText(win::LogView_Lines(log), win::LogView_Selection(log)));
    const auto entry = std::find_if(analysis.logEntries.begin(), analysis.logEntries.end(),
                                    [&](const LogEntry& e) { return e.position == order[step].position; });
    ASSERT_NE(entry, analysis.logEntries.end());
    EXPECT_EQ(selected, win::WideFrom1252(ReportLogLine(*entry)));
    EXPECT_GT(win::LogView_TopLine(log), 0u) << "scrolled to the step";
}

// Copy and Select all of the right-click menu, on a log and a team list.
TEST_F(AnalysisViewTest, CopyTakesTheSelectedLinesOrNames) {
    OpenChatFreeMatch();
    HWND log = window.Control(kCommandLogView);
    SetFocus(log);
    win::LogView_Select(log, {0, LineRange(win::LogView_Lines(log), 1).end});
    Command(IDM_COPY);
    EXPECT_EQ(ClipboardText(), L"00:01:05 Able starts producing \r\n00:01:05 Baker retreats a squad")
        << testing::PrintToString(ClipboardText());
    win::LogView_Select(log, {3, 3});  // nothing selected: the line of the caret
    Command(IDM_COPY);
    EXPECT_EQ(ClipboardText().rfind(L"00:01:05 Able starts producing", 0), 0u) << testing::PrintToString(ClipboardText());

    HWND allies = window.Control(kAlliedList);
    SetFocus(allies);
    // Select all and Copy act on the focused control, so with the list focused they take its
    // names, joined by CR LF.
    Command(IDM_SELECT_ALL);
    Command(IDM_COPY);
    EXPECT_EQ(ClipboardText(), L"Able\r\nBaker");

    // Rows are selected whole; with none selected, Copy leaves the clipboard alone.
    EXPECT_TRUE(SendMessageW(allies, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
    LVITEMW none{};
    none.stateMask = LVIS_SELECTED;
    // Index -1 applies the state to every item, and a zero state under the selected mask clears
    // every selection.
    SendMessageW(allies, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    Command(IDM_COPY);
    EXPECT_EQ(ClipboardText(), L"Able\r\nBaker");

    // Ctrl+A and Ctrl+C typed in the list.
    BYTE keys[256]{};
    GetKeyboardState(keys);
    // 0x80 is the bit that marks a key as down, so the list's key handling reads Ctrl as held
    // without real input; the state is reset after Ctrl+C so later code does not see Ctrl held.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(allies, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(SendMessageW(allies, LVM_GETSELECTEDCOUNT, 0, 0), 2);
    // Emptying the clipboard first means the names found afterwards were put there by Ctrl+C.
    OpenClipboard(window.Handle());
    EmptyClipboard();
    CloseClipboard();
    SendMessageW(allies, WM_KEYDOWN, 'C', 0);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(ClipboardText(), L"Able\r\nBaker");
}

// Ctrl+F's dialog finds the text in the Command Log and selects it; F3 finds the next, wrapping
// round the end; Shift+F3 goes back.
TEST_F(AnalysisViewTest, FindSelectsTheTextAndF3TheNext) {
    // "00:01:05" begins each of the three lines, so every find selects those eight characters on
    // some line.
    OpenChatFreeMatch();
    HWND log = window.Control(kCommandLogView);
    Command(IDM_FIND);
    HWND dialog = window.FindDialog();
    ASSERT_NE(dialog, nullptr);
    SetDlgItemTextW(dialog, 0x480, L"00:01:05");  // the dialog's text box (edt1)
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);     // "Find Next"
    const auto selectedLine = [log] {
        const TextRange selection = win::LogView_Selection(log);
        EXPECT_EQ(selection.end - selection.start, 8u);
        return LineAt(win::LogView_Lines(log), selection.start);
    };
    EXPECT_EQ(selectedLine(), 0u);
    for (const std::size_t line : {1u, 2u, 0u}) {
        Command(IDM_FIND_NEXT);
        EXPECT_EQ(selectedLine(), line);
    }
    Command(IDM_FIND_PREVIOUS);
    EXPECT_EQ(selectedLine(), 2u) << "back round the start";
    // Cancel closes the modeless dialog, and after the pump the window no longer holds it.
    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    PumpPendingMessages();
    EXPECT_EQ(window.FindDialog(), nullptr);
}

TEST_F(AnalysisViewTest, ShortcutsChooseTabsAndAnalyseAgain) {
    OpenChatFreeMatch();
    for (int tab = 0; tab < kTabCount; ++tab) {
        // IDM_SHOW_TAB_FIRST plus a tab's index selects that tab, for each of the kTabCount tabs.
        Command(IDM_SHOW_TAB_FIRST + tab);
        EXPECT_EQ(window.SelectedTab(), tab);
    }
    // Analysing again selects the Command Log tab whatever tab was showing.
    Command(IDM_REANALYSE);
    EXPECT_EQ(window.SelectedTab(), kCommandLogTab) << "as after the first analysis";
}

// A map without a picture of its own is drawn as a plain field of the map's shape, and every mark
// lies on it; the picture shows no part of the cover.
TEST_F(AnalysisViewTest, CustomMapIsAFieldWithEveryMarkOnIt) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, "nsv-2v2-custom-beaux.rec");
    Open(std::filesystem::absolute(path));
    const AnalysisResult& analysis = window.State().session.opened->analysis;
    ASSERT_FALSE(analysis.map.mapKnown);
    const MapEntry& field = analysis.map.currentMap;
    // The field keeps the map's proportions inside the square picture, so a map wider than high
    // leaves margins above and below.
    EXPECT_GT(field.yMargin, 0) << "416 x 256: wider than high";
    ASSERT_FALSE(analysis.marks.empty());
    // Each mark must lie within the margins on both axes, counting the near edge and excluding the
    // far one.
    for (const MapMark& mark : analysis.marks) {
        EXPECT_GE(mark.x, field.xMargin);
        EXPECT_LT(mark.x, kMapPictureSize - field.xMargin);
        EXPECT_GE(mark.y, field.yMargin);
        EXPECT_LT(mark.y, kMapPictureSize - field.yMargin);
    }
}

}  // namespace
}  // namespace tarnwick::app
