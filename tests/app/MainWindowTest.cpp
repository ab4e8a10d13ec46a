// The real main window in-process: its controls, and opening files the way a user's command line does.
#include <gtest/gtest.h>

#include <algorithm>

#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "app/MainWindowLayout.h"
#include "mapview/win/MapPicture.h"
#include "app/Startup.h"
#include "win/CommandLineWords.h"
#include "win/CommonControls.h"
#include "win/UniqueHandle.h"
#include "replay/ReplayFile.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixtures.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"
#include "version/TarnwickVersion.h"

namespace tarnwick::app {
namespace {

using mapview::MapPicture;

using test::FakeDialogs;
using test::PumpPendingMessages;
using test::TreeItemText;
using test::WindowText;

// Each test gets a freshly created main window. SetUp resizes it to its base client size, so every
// test starts from the same layout.
class MainWindowTest : public testing::Test {
protected:
    // Create must succeed before anything else can run; ASSERT_TRUE stops the test there if it
    // does not.
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        // Runs the messages queued by creation before the first frame is read, so the rectangle is
        // the one the window settled on.
        PumpPendingMessages();
        // Kept from before the resize, because HasClassTitleAndMinimumSize checks the size the
        // window chose for itself.
        GetWindowRect(window.Handle(), &firstFrame);
        // The cases below look at the places the controls take at the smallest size.
        RECT client{};
        // The frame minus the client area is the border and menu thickness. With a 1200-wide frame
        // around a 1184-wide client, that is 16 pixels, and the new frame is 16 +
        // kBaseClientWidth.
        GetClientRect(window.Handle(), &client);
        // Keeps the position, z order and activation, so only the size changes.
        SetWindowPos(window.Handle(), nullptr, 0, 0,
                     firstFrame.right - firstFrame.left - client.right + kBaseClientWidth,
                     firstFrame.bottom - firstFrame.top - client.bottom + kBaseClientHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Lets the resize and layout messages run before a test measures any control.
        PumpPendingMessages();
    }

    // Goes through the same splitting and grammar as tarnwick.exe's own command line.
    std::optional<int> StartWith(const std::wstring& arguments) {
        // The program path comes first and is quoted because it holds blanks. The replay arguments
        // follow it as the user would type them.
        const std::wstring commandLine = L"\"C:\\Program Files\\Tarnwick\\tarnwick.exe\" " + arguments;
        // The export callback only counts how often a batch export would run. The optional exit
        // code comes back only when the command line asks the program to end, as the -x switch
        // does; plain opens return none.
        const auto exitCode = OpenFromCommandLine(window, ParseCommandLine(win::SplitCommandLine(commandLine.c_str())),
                                                  [this](MainWindow&) { ++exports; });
        // Lets anything the open posted finish before the test reads the controls.
        PumpPendingMessages();
        return exitCode;
    }

    // Wraps the path in double quotes so a path with blanks stays one command-line word.
    static std::wstring Quoted(const std::filesystem::path& path) { return L"\"" + path.wstring() + L"\""; }

    // Returns a control's rectangle in the main window's client coordinates, the coordinates the
    // layout tables use.
    RECT PlaceOf(int id) const {
        RECT r{};
        GetWindowRect(window.Control(id), &r);
        // Converts both corners of the RECT at once (two POINTs) from screen coordinates to the
        // main window's client area.
        MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // The main window's map picture shows the cover, as before any replay.
    void ExpectCoverPicture() {
        // The screen DC is only the template for a compatible memory DC and bitmap, so it is
        // released as soon as they exist.
        HDC screen = GetDC(nullptr);
        win::UniqueDc dc(CreateCompatibleDC(screen));
        win::UniqueBitmap canvas(CreateCompatibleBitmap(screen, 815, 595));
        ReleaseDC(nullptr, screen);
        win::SelectScope selection(dc.Get(), canvas.Get());
        // Paints the client area into the test's own bitmap, so the check does not depend on what
        // is on screen.
        SendMessageW(window.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
        // Loads the cover resource on its own as the reference to compare against.
        const MapPicture cover(GetModuleHandleW(nullptr), IDB_COVER);
        // The window draws the picture with its top left at (570, 55), so probe (112, 112) reads
        // window pixel (682, 167) against cover pixel (112, 112). The farthest probe, 224, lands
        // at x = 794, inside the 815-wide canvas.
        for (const POINT p : {POINT{0, 0}, POINT{112, 112}, POINT{224, 224}, POINT{60, 170}})
            EXPECT_EQ(GetPixel(dc.Get(), 570 + p.x, 55 + p.y), GetPixel(cover.Dc(), p.x, p.y)) << p.x;
    }

    // With MF_BYCOMMAND the item is found by its command id, including items inside the drop-down
    // menus of the menu bar.
    bool MenuItemGreyed(UINT id) const {
        return (GetMenuState(GetMenu(window.Handle()), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    // Records the messages the window shows and supplies its choices; the window keeps using it,
    // so it must be declared before the window.
    FakeDialogs dialogs;
    test::FakeShell shell;
    // Members are built in declaration order, so dialogs and shell already exist when the window
    // takes them.
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
    // A temporary folder holding the files each test writes.
    test::TempFolder folder;
    // Counts calls of the export callback passed in StartWith.
    int exports = 0;
    RECT firstFrame{};
};

// The window class name and the title with the version, the first size it takes, and the smallest
// size it allows.
TEST_F(MainWindowTest, HasClassTitleAndMinimumSize) {
    wchar_t className[32]{};
    GetClassNameW(window.Handle(), className, 32);
    EXPECT_STREQ(className, L"tarnwick");
    EXPECT_EQ(WindowText(window.Handle()), L"Tarnwick " TARNWICK_VERSION_W);
    // The first start takes three quarters of the screen's work area, never less than the smallest size.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // On a 1920 × 1040 work area the first frame is 1440 × 780. On a work area smaller than the
    // minimum, the width stays 815.
    EXPECT_EQ(firstFrame.right - firstFrame.left, std::max<LONG>((work.right - work.left) * 3 / 4, 815));
    EXPECT_EQ(firstFrame.bottom - firstFrame.top, std::max<LONG>((work.bottom - work.top) * 3 / 4, 595));
    MINMAXINFO info{};
    // Sends the message directly with a zeroed MINMAXINFO, so only the window's own answer fills
    // ptMinTrackSize.
    SendMessageW(window.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 815);
    EXPECT_EQ(info.ptMinTrackSize.y, 595);
}

// Each row gives a control's window class, its client rectangle at the base size set in SetUp, and
// its starting text.
TEST_F(MainWindowTest, ControlsHaveTheirClassPlaceAndText) {
    struct Case {
        int id;
        const wchar_t* className;
        RECT place;
        const wchar_t* text;
    };
    // The game settings box is an ANSI rich edit, while the match information box is a Unicode
    // one.
    const Case cases[] = {
        {kOpenReplayButton, L"Button", {10, 55, 210, 100}, L"Open replay..."},
        {kMatchInfoBox, L"RichEdit20W", {10, 105, 210, 215}, L"No replay selected."},
        {kGameSettingsBox, L"RichEdit20A", {10, 238, 210, 280}, L""},
        {kOpenMapViewButton, L"Button", {570, 285, 795, 310}, L"Open Map View Player"},
        {kAlliedList, L"SysListView32", {220, 75, 560, 163}, L"Allies"},
        {kAxisList, L"SysListView32", {220, 192, 560, 280}, L"Axis"},
    };
    for (const Case& c : cases) {
        HWND control = window.Control(c.id);
        // A missing control would make every later check meaningless, so the loop stops there.
        ASSERT_NE(control, nullptr) << c.id;
        wchar_t className[64]{};
        GetClassNameW(control, className, 64);
        // Compared without regard to case, so only the letters of the class name must match.
        EXPECT_EQ(_wcsicmp(className, c.className), 0) << c.id;
        const RECT place = PlaceOf(c.id);
        EXPECT_EQ(place.left, c.place.left) << c.id;
        EXPECT_EQ(place.top, c.place.top) << c.id;
        EXPECT_EQ(place.right, c.place.right) << c.id;
        EXPECT_EQ(place.bottom, c.place.bottom) << c.id;
        EXPECT_EQ(WindowText(control), c.text) << c.id;
    }
}

// The filter boxes show their longest choice whole (the class filter's "Building Construction" was cut to "Building Constru").
TEST_F(MainWindowTest, FilterBoxesShowTheirLongestChoiceWhole) {
    // rcItem from GetComboBoxInfo is the area the selected text is drawn in, which is the width
    // each choice must fit.
    HWND combo = window.Control(kClassFilter);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    HDC dc = GetDC(combo);
    // A fresh DC carries the system font, so the combo's own font is selected first or the widths
    // would be measured wrongly.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(combo, WM_GETFONT, 0, 0)));
    const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    // At least two choices, so the loop measures a filled list and not an empty one.
    ASSERT_GT(count, 1);
    for (int item = 0; item < count; ++item) {
        wchar_t text[128]{};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        SIZE extent{};
        GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &extent);
        EXPECT_LE(extent.cx, info.rcItem.right - info.rcItem.left) << text;
    }
    // Puts the DC's original font back before releasing it.
    SelectObject(dc, old);
    ReleaseDC(combo, dc);
}

TEST_F(MainWindowTest, InformationBoxesHaveTheirBackgrounds) {
    // EM_SETBKGNDCOLOR answers with the colour it replaces; setting it back leaves the box as it was.
    struct Case {
        int id;
        COLORREF background;
    };
    // The match box is expected to be white and the settings box dark grey.
    for (const Case& c : {Case{kMatchInfoBox, RGB(255, 255, 255)}, Case{kGameSettingsBox, RGB(70, 70, 70)}}) {
        HWND box = window.Control(c.id);
        // With a wParam of 0 the given colour is used rather than the system window colour. RGB(1,
        // 2, 3) is only a probe, and the return value is the colour the box had before.
        const auto previous = static_cast<COLORREF>(SendMessageW(box, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3)));
        SendMessageW(box, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(previous));
        EXPECT_EQ(previous, c.background) << c.id;
    }
}

// Before any replay, the README tab is the one shown, and every control that needs a replay is
// disabled.
TEST_F(MainWindowTest, StartsOnTheReadmeTabWithReplayControlsDisabled) {
    EXPECT_EQ(window.SelectedTab(), kReadmeTab);
    EXPECT_TRUE(IsWindowVisible(window.Control(kReadmeView)));
    EXPECT_FALSE(IsWindowVisible(window.Control(kChatLogView)));
    const std::wstring readme = WindowText(window.Control(kReadmeView));
    // rfind with a start position of 0 matches only at the beginning, so this is a prefix test.
    EXPECT_EQ(readme.rfind(L"Welcome to Tarnwick!", 0), 0u);
    // It says where the names and the README lie, and points at nothing that is not shipped.
    for (const wchar_t* says : {L"version " TARNWICK_VERSION_W, L"tarnwick.dat beside tarnwick.exe",
                                L"README.txt beside tarnwick.exe", L"README.txt in the same folder"})
        EXPECT_NE(readme.find(says), std::wstring::npos) << says;
    // None of these strings may appear anywhere in the README text.
    for (const wchar_t* stale : {L"readme_external", L"example.org", L"http"})
        EXPECT_EQ(readme.find(stale), std::wstring::npos) << stale;
    EXPECT_FALSE(IsWindowEnabled(window.Control(kOpenMapViewButton)));
    EXPECT_TRUE(MenuItemGreyed(IDM_EDIT_INTERNAL_NAME));
    EXPECT_TRUE(MenuItemGreyed(IDM_COPY_AND_START_GAME));
    // Opening a replay stays possible, since nothing else can be done first.
    EXPECT_FALSE(MenuItemGreyed(IDM_OPEN_REPLAY));
}

// Each row picks a tab, then checks one control that must be shown and one belonging to another
// tab that must be hidden.
TEST_F(MainWindowTest, TabsShowTheirOwnControls) {
    struct Case {
        int tab;
        int shown;
        int hidden;
    };
    const Case cases[] = {{kChatLogTab, kChatLogView, kReadmeView},
                          {kCommandLogTab, kClassFilter, kChatLogView},
                          {kStatisticsTab, kAxisTree, kCommandLogView},
                          {kCpmGraphTab, kTabStrip, kAlliedTree},
                          {kReadmeTab, kReadmeView, kStatsHeaderLine}};
    for (const Case& c : cases) {
        window.SelectTab(c.tab);
        EXPECT_TRUE(IsWindowVisible(window.Control(c.shown))) << c.tab;
        EXPECT_FALSE(IsWindowVisible(window.Control(c.hidden))) << c.tab;
    }
    // Even on its own tab, the graph area stays hidden while no analysis exists.
    window.SelectTab(kCpmGraphTab);
    EXPECT_FALSE(IsWindowVisible(window.Control(kGraphArea))) << "nothing analysed yet";
}

TEST_F(MainWindowTest, PaintsTheCoverPictureWhereTheMapGoes) {
    // WM_PRINTCLIENT runs the same painting as WM_PAINT, into a DC the test owns.
    ExpectCoverPicture();
}

// One row of the table driving OpenFromCommandLineTest: the file to create, an optional extra
// word, and what the window must show afterwards.
struct OpenCase {
    const char* name;
    // Each kind is one way opening can end: a missing path, a folder, contents that are not a
    // replay, a cut-off replay, an oversized sparse file, a locked file, or a whole replay.
    enum class File { Missing, Folder, Empty, Short, LateSignature, NotAReplay, CutReplay, Replay, Sparse, Locked } file;
    const wchar_t* switchWord;  // appended after the path, or null
    // Only the start of the match information box is compared, since a successful open goes on
    // with the match's details.
    const wchar_t* expectedStart;
    // Whether the Map View button is enabled and the Edit internal name item is available once the
    // open has finished.
    bool controlsEnabled;
};

// Runs on the main window fixture once for each OpenCase row below.
class OpenFromCommandLineTest : public MainWindowTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFromCommandLineTest, WritesTheMatchInformationBox) {
    const OpenCase& c = GetParam();
    // The folder and file names hold blanks, so Quoted must keep the path as one word.
    std::filesystem::create_directories(folder.Path() / "my replays");
    const std::string name = "my replays\\match one.rec";  // blanks: the path must arrive quoted
    std::filesystem::path path = folder.Path() / name;
    // A complete two-player replay. Some rows write it whole, cut it short, or pad it past the
    // size limit.
    const std::string replay = test::ReplayBuilder().AddPlayer({u"Alice", 0, 6}).AddPlayer({u"Bob", 2, 4}).Build();
    switch (c.file) {
        case OpenCase::File::Missing: break;
        case OpenCase::File::Folder: std::filesystem::create_directories(path); break;
        case OpenCase::File::Empty: path = folder.Write(name, ""); break;
        case OpenCase::File::Short: path = folder.Write(name, "COH__RE"); break;
        // The signature comes after 33 zero bytes, so it is not at the start of the file and must
        // not be accepted there.
        case OpenCase::File::LateSignature: path = folder.Write(name, std::string(33, '\0') + "COH__REC"); break;
        case OpenCase::File::NotAReplay: path = folder.Write(name, "not a replay at all"); break;
        // Keeps the first three fifths of the bytes: 1000 bytes become 600. The table expects this
        // cut replay to open anyway.
        case OpenCase::File::CutReplay: path = folder.Write(name, replay.substr(0, replay.size() * 3 / 5)); break;
        case OpenCase::File::Replay: path = folder.Write(name, replay); break;
        case OpenCase::File::Sparse:  // refused by its size, before a byte is read
            path = folder.Write(name, replay);
            // Resizing past kMaxReplayBytes leaves the file sparse, so its size alone exceeds the
            // limit.
            std::filesystem::resize_file(path, kMaxReplayBytes + 1);
            break;
        case OpenCase::File::Locked: path = folder.Write(name, replay); break;
    }
    // Another program holding the file without sharing it.
    win::UniqueKernelHandle lock;
    if (c.file == OpenCase::File::Locked) {
        // A share mode of 0 refuses every other open, including reads, for as long as the handle
        // stays open.
        const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        // The handle lives until the end of the test, so the window's open runs into the sharing
        // refusal.
        lock.Reset(held);
    }

    std::wstring arguments = Quoted(path);
    // The extra word follows the quoted path, as the batch switch does on a real command line.
    if (c.switchWord != nullptr) arguments += std::wstring(L" ") + c.switchWord;
    const std::optional<int> exitCode = StartWith(arguments);

    // On failure the whole box text is printed.
    EXPECT_EQ(WindowText(window.Control(kMatchInfoBox)).rfind(c.expectedStart, 0), 0u)
        << testing::PrintToString(WindowText(window.Control(kMatchInfoBox)));
    // Every row, success or failure, expects replayPath to hold the path that was given.
    EXPECT_EQ(window.State().replayPath, path.wstring());
    EXPECT_EQ(IsWindowEnabled(window.Control(kOpenMapViewButton)) != FALSE, c.controlsEnabled);
    EXPECT_EQ(MenuItemGreyed(IDM_EDIT_INTERNAL_NAME), !c.controlsEnabled);
    // No row uses the lower-case batch switch, so the window never ends the run and no export is
    // counted.
    EXPECT_FALSE(exitCode.has_value());
    EXPECT_EQ(exports, 0);
}

// Each row's name becomes the test's suffix. The last row shows that only the lower-case switch
// counts: with -X a good replay stays unopened and the box still reads No replay selected.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenFromCommandLineTest,
    testing::Values(
        OpenCase{"Missing", OpenCase::File::Missing, nullptr, L"Could not open file. (no such file)", false},
        OpenCase{"Folder", OpenCase::File::Folder, nullptr, L"Could not open file. (a folder, not a file)", false},
        OpenCase{"Locked", OpenCase::File::Locked, nullptr, L"Could not open file. (locked by another program)", false},
        OpenCase{"Empty", OpenCase::File::Empty, nullptr, L"Selected file is not a Company of Heroes replay.", false},
        OpenCase{"Short", OpenCase::File::Short, nullptr, L"Selected file is not a Company of Heroes replay.", false},
        OpenCase{"LateSignature", OpenCase::File::LateSignature, nullptr,
                 L"Selected file is not a Company of Heroes replay.", false},
        OpenCase{"NotAReplay", OpenCase::File::NotAReplay, nullptr, L"Selected file is not a Company of Heroes replay.", false},
        OpenCase{"CutReplay", OpenCase::File::CutReplay, nullptr, L"Name: ", true},
        OpenCase{"SparsePastTheSizeLimit", OpenCase::File::Sparse, nullptr,
                 L"Could not open file. (too large: a replay has at most 256 MB)", false},
        OpenCase{"Replay", OpenCase::File::Replay, nullptr, L"Name: ", true},
        OpenCase{"UpperCaseSwitchOpensNothing", OpenCase::File::Replay, L"-X", L"No replay selected.", false}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// A file that could not be read leaves the open replay whole and usable, and says why in a box.
TEST_F(MainWindowTest, AFileThatCannotBeReadKeepsTheOpenReplayWhole) {
    // Opens a good replay first, so there is an open replay for the later failure to leave alone.
    const auto replay = folder.Write("a.rec", test::ChatFreeMatchReplay());
    StartWith(Quoted(replay));
    const std::wstring header = WindowText(window.Control(kMatchInfoBox));
    EXPECT_EQ(header.rfind(L"Name: ", 0), 0u);
    EXPECT_FALSE(WindowText(window.Control(kGameSettingsBox)).empty());
    EXPECT_TRUE(IsWindowEnabled(window.Control(kOpenMapViewButton)));

    StartWith(Quoted(folder.Path() / "missing.rec"));
    // A failure on top of an open replay is reported through the dialogs object, exactly once,
    // rather than in the information box.
    EXPECT_EQ(dialogs.shown, std::vector<std::wstring>{L"Could not open file. (no such file)"});
    // The header is compared in full to the one saved before the failed open.
    EXPECT_EQ(WindowText(window.Control(kMatchInfoBox)), header);
    for (const int id : {kOpenMapViewButton, kFilterCommandLogButton, kPlayerFilter, kClassFilter})
        EXPECT_TRUE(IsWindowEnabled(window.Control(id))) << id;
    EXPECT_FALSE(MenuItemGreyed(IDM_EDIT_INTERNAL_NAME));
    // replayPath goes back to the open replay, and the status bar's second part shows it too.
    EXPECT_EQ(window.State().replayPath, replay.wstring()) << "the path is the open replay's again";
    EXPECT_EQ(test::StatusBarText(window.Control(kStatusBar), 1), replay.wstring());
    // The earlier session's analysis is kept, together with its path.
    ASSERT_TRUE(window.State().session.opened.has_value()) << "the last good file stays";
    EXPECT_EQ(window.State().session.opened->path, replay);
}

// A file that is no replay closes the open one: every view is empty again, as before the first.
TEST_F(MainWindowTest, AFileThatIsNoReplayEmptiesEveryView) {
    StartWith(Quoted(folder.Write("a.rec", test::ChatFreeMatchReplay())));
    // The same command the Open Map View Player button sends, so there is a dialog for the
    // rejected file to close.
    SendMessageW(window.Handle(), WM_COMMAND, kOpenMapViewButton, 0);
    ASSERT_NE(window.MapView(), nullptr);

    // Readable bytes that are no replay, unlike the missing file in the test above, so the open
    // replay is dropped.
    StartWith(Quoted(folder.Write("junk.rec", "junk")));
    EXPECT_FALSE(window.State().session.opened.has_value()) << "no analysis is kept beside rejected bytes";
    EXPECT_EQ(window.MapView(), nullptr);
    EXPECT_EQ(WindowText(window.Control(kMatchInfoBox)), L"Selected file is not a Company of Heroes replay.");
    for (const int id : {kGameSettingsBox, kChatLogView, kCommandLogView, kStatsHeaderLine})
        EXPECT_EQ(WindowText(window.Control(id)), L"") << id;
    // Both team lists, both statistics trees and the player filter are left empty.
    for (const int id : {kAlliedList, kAxisList}) EXPECT_EQ(ListView_GetItemCount(window.Control(id)), 0) << id;
    for (const int id : {kAlliedTree, kAxisTree}) EXPECT_EQ(TreeView_GetCount(window.Control(id)), 0u) << id;
    EXPECT_EQ(SendMessageW(window.Control(kPlayerFilter), CB_GETCOUNT, 0, 0), 0);
    // The lag box loses its count and goes back to its plain, disabled label.
    EXPECT_EQ(WindowText(window.Control(kShowLagCheckBox)), L"Show lag messages");
    EXPECT_FALSE(IsWindowEnabled(window.Control(kShowLagCheckBox)));
    for (const int part : {0, 1}) EXPECT_EQ(test::StatusBarText(window.Control(kStatusBar), part), L"") << part;
    EXPECT_TRUE(MenuItemGreyed(IDM_EDIT_INTERNAL_NAME));
    // The map area shows the cover again, as it does at start.
    ExpectCoverPicture();
}

// The logs keep the window's font however often they are filled: once a refilled rich edit
// showed the large bold system font.
TEST_F(MainWindowTest, TheLogsKeepTheWindowFontAfterThreeOpensAndAFilter) {
    // 2000 commands make a long command log, so each open refills the rich edits with a lot of
    // text.
    const auto replay = folder.Write("long.rec", test::LongCommandLogReplay(2000));
    // The stock GUI font, which the logs are expected to report through WM_GETFONT.
    const auto font = reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
    for (int open = 1; open <= 3; ++open) StartWith(Quoted(replay));
    // Makes sure the refill really happened before checking fonts: more than 50,000 characters of
    // command log.
    ASSERT_GT(SendMessageW(window.Control(kCommandLogView), WM_GETTEXTLENGTH, 0, 0), 50000);
    // The first pass checks after the three opens, then filters; the second checks after that
    // filter.
    for (const char* step : {"after three opens", "after a filter"}) {
        for (const int id : {kChatLogView, kCommandLogView})
            EXPECT_EQ(SendMessageW(window.Control(id), WM_GETFONT, 0, 0), font) << step << " " << id;
        SendMessageW(window.Handle(), WM_COMMAND, kFilterCommandLogButton, 0);
    }
}

// "Show lag messages (N)" is never cut off, whatever the count.
TEST_F(MainWindowTest, TheLagBoxIsAsWideAsItsText) {
    StartWith(Quoted(folder.Write("a.rec", test::ChatFreeMatchReplay())));
    HWND box = window.Control(kShowLagCheckBox);
    ASSERT_EQ(WindowText(box), L"Show lag messages (0)");
    const RECT place = PlaceOf(kShowLagCheckBox);
    // The box is exactly as wide as the width Button_CheckBoxWidthForText reports for its text.
    EXPECT_EQ(place.right - place.left, win::Button_CheckBoxWidthForText(box));
    // The width the box needs for its text, measured apart from the toolkit's own rule.
    win::UniqueDc dc(CreateCompatibleDC(nullptr));
    // Measures with the box's own font, selected into a memory DC.
    win::SelectScope font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    SIZE extent{}, digit{};
    // A five-digit count; the string is 25 characters long.
    GetTextExtentPoint32W(dc.Get(), L"Show lag messages (10959)", 25, &extent);
    // One digit's width is the unit for the allowance around the text.
    GetTextExtentPoint32W(dc.Get(), L"0", 1, &digit);
    SetWindowTextW(box, L"Show lag messages (10959)");
    // Refits the box after the text changes, as the window would after a new lag count.
    win::Button_FitCheckBoxToText(box);
    const RECT wide = PlaceOf(kShowLagCheckBox);
    // The box, the text, and Wine's gap and margins of about two digits; not much more.
    EXPECT_GE(wide.right - wide.left, extent.cx + GetSystemMetrics(SM_CXMENUCHECK) + 2 * digit.cx);
    EXPECT_LE(wide.right - wide.left, extent.cx + GetSystemMetrics(SM_CXMENUCHECK) + 6 * digit.cx);
}

// A file whose commands cannot fit its length: bounded CPM figures, and the statistics say so.
TEST_F(MainWindowTest, ImpossibleCpmFiguresAreBoundedAndMarked) {
    // 2,000 commands of one player in 65 seconds: far more than a command a tick.
    StartWith(Quoted(folder.Write("dense.rec", test::LongCommandLogReplay(2000))));
    // The statistics tab's header line and trees are filled from the same analysis.
    window.SelectTab(kStatisticsTab);
    const std::wstring summary = WindowText(window.Control(kStatsHeaderLine));
    EXPECT_NE(summary.find(L"these figures cannot be right"), std::wstring::npos) << testing::PrintToString(summary);
    HWND tree = window.Control(kAlliedTree);
    // The root's first child is the first player's item.
    const HTREEITEM player = TreeView_GetChild(tree, TreeView_GetRoot(tree));
    ASSERT_NE(player, nullptr);
    const std::wstring text = TreeItemText(tree, player);
    // 2000 commands in 65 seconds would be about 1846 per minute; the tree shows 480.0 instead.
    EXPECT_NE(text.find(L"(480.0 CPM)"), std::wstring::npos) << testing::PrintToString(text);
}

TEST_F(MainWindowTest, BatchSwitchOpensExportsAndEnds) {
    const auto path = folder.Write("junk.rec", "junk");
    // The lower-case -x switch; the word after it does not stop the run.
    const std::optional<int> exitCode = StartWith(Quoted(path) + L" -x ignored");
    ASSERT_TRUE(exitCode.has_value());
    // Even a file that is no replay ends with exit code 0, after one export.
    EXPECT_EQ(*exitCode, 0);
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(WindowText(window.Control(kMatchInfoBox)), L"Selected file is not a Company of Heroes replay.");
}

TEST_F(MainWindowTest, OpenCommandLoadsTheChosenReplay) {
    const auto replay = folder.Write("chosen.rec", test::ReplayBuilder().AddPlayer({u"Carol", 0, 17}).Build());
    // The path the dialogs object answers with when the window asks which replay to open.
    dialogs.replayToChoose = replay.wstring();
    // A menu command carries notification code 0 in the high word of wParam.
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDM_OPEN_REPLAY, 0), 0);
    PumpPendingMessages();
    EXPECT_EQ(window.State().replayPath, replay.wstring());
    EXPECT_NE(WindowText(window.Control(kMatchInfoBox)).find(L"Carol"), std::wstring::npos);
}

TEST_F(MainWindowTest, RealReplayShowsItsHeader) {
    // Names the real replay file as path for the rest of the test.
    TARNWICK_REQUIRE_REAL_REPLAY(path, "nsv-1v1-semois.rec");
    // Passes the absolute path, so the command line does not depend on the working folder.
    StartWith(Quoted(std::filesystem::absolute(path)));
    const std::wstring header = WindowText(window.Control(kMatchInfoBox));
    EXPECT_EQ(header.rfind(L"Name: ", 0), 0u);
    // Each fact has to appear somewhere in the header, in any order.
    for (const wchar_t* fact : {L"Match: automatch", L"Length: 00:35:53", L"Date: 29/10/2024 22:01", L"Map: Semois"})
        EXPECT_NE(header.find(fact), std::wstring::npos) << testing::PrintToString(header);
}

}  // namespace
}  // namespace tarnwick::app
