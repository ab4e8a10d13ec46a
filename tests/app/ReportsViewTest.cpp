// The report tabs after an analysis: statistics trees, the CPM Graph picture, tab visibility, the
// progress bar; and the About dialog, dropped files and the Ctrl+O shortcut.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <cstring>
#include <set>

#include "app/AboutDialog.h"
#include "app/ControlIds.h"
#include "app/Controls.h"
#include "app/MainWindow.h"
#include "win/GdiCanvas.h"
#include "win/MemoryPicture.h"
#include "reports/CommandPointLadder.h"
#include "reports/CpmGraph.h"
#include "reports/RecordingCanvas.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixtures.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"
#include "version/TarnwickVersion.h"

namespace tarnwick::app {
namespace {

using test::PumpPendingMessages;
using test::TreeItemText;
using test::WindowText;

// A tree item's text as shown and its children.
struct ShownItem {
    WideText text;
    std::vector<ShownItem> children;
    // The defaulted equality compares the text and then the children vectors element by element,
    // so two whole trees are equal only when every level matches in order.
    friend bool operator==(const ShownItem&, const ShownItem&) = default;
};

// Builds the expected shape straight from the core's item, recursing through children in vector
// order, so it can be compared with what the tree control holds.
ShownItem Shown(const StatisticsItem& item) {
    ShownItem shown{ItemText(item), {}};
    for (const StatisticsItem& child : item.children) shown.children.push_back(Shown(child));
    return shown;
}

// A tree item's text and its children, read back from the control.
ShownItem ReadItem(HWND tree, HTREEITEM item) {
    // TreeItemText yields a wide string; each wchar_t unit is copied into a char16_t, and on
    // Windows both are 16-bit, so the text is kept unit for unit.
    const std::wstring text = TreeItemText(tree, item);
    ShownItem read{std::u16string(text.begin(), text.end()), {}};
    // Walks the first child with TVGN_CHILD and then each following sibling with TVGN_NEXT until
    // null is returned, recursing so the whole subtree is read in the control's own order.
    for (auto child = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
         child != nullptr;
         child = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child))))
        read.children.push_back(ReadItem(tree, child));
    return read;
}

// The first top-level item, or null when the tree holds nothing; the tests use null to mean an
// emptied tree.
HTREEITEM Root(HWND tree) { return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); }

bool Expanded(HWND tree, HTREEITEM item) {
    // The state mask asks only for the expanded bit, and the result is masked again before
    // testing.
    return (SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

// Plays recorded calls onto another canvas, so a picture can be made from a recording.
void Replay(const std::vector<DrawCall>& calls, Canvas& canvas) {
    // Each recorded kind goes to the matching canvas method; lines use the first two points, and
    // pixels and text use only the first.
    for (const DrawCall& c : calls) {
        switch (c.kind) {
        case DrawKind::FillRect: canvas.FillRect(c.rect, c.colour); break;
        case DrawKind::FrameRect: canvas.FrameRect(c.rect, c.colour); break;
        case DrawKind::Line: canvas.Line(c.points[0], c.points[1], c.pen); break;
        case DrawKind::Polygon: canvas.Polygon(c.points, c.pen, c.fill); break;
        case DrawKind::Ellipse: canvas.Ellipse(c.rect, c.pen, c.fill); break;
        case DrawKind::Pixel: canvas.Pixel(c.points[0], c.colour); break;
        case DrawKind::Text:
            // A call with no wide text is played as narrow text, so a call holding neither kind
            // still goes to the narrow method.
            if (c.wideText.empty())
                canvas.Text(c.points[0], c.text, c.font, c.colour, c.fill);
            else
                canvas.TextWide(c.points[0], c.wideText, c.font, c.colour, c.fill);
            break;
        }
    }
}

std::set<COLORREF> ColoursOf(const win::MemoryPicture& picture) {
    std::set<COLORREF> colours;
    // Every pixel is read once; duplicates collapse in the set, leaving one entry per distinct
    // colour.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) colours.insert(GetPixel(picture.Dc(), x, y));
    return colours;
}

class ReportsViewTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, and pumping lets work posted during creation
        // finish before a test starts.
        ASSERT_TRUE(window.Create());
        PumpPendingMessages();
    }

    void Open(const std::filesystem::path& path) {
        // OpenReplay takes no path, so the path is placed in the state before the call.
        window.State().replayPath = path.wstring();
        window.OpenReplay(false);
        // Pumping lets the work the open posts run to its end before anything is checked.
        PumpPendingMessages();
    }

    // Reads the optional opened session, so it is only called after a replay has opened
    // successfully.
    const AnalysisResult& Result() { return window.State().session.opened->analysis; }

    // The trees and header line hold exactly the core's statistics; roots expanded, players folded.
    void ExpectStatisticsShown() {
        // Tabs are filled when first shown, so the statistics tab is selected before its controls
        // are read.
        window.SelectTab(kStatisticsTab);
        // The expected views are built again from the same analysis, independently of what the
        // window holds.
        const Statistics statistics = BuildViews(Result()).statistics;
        EXPECT_EQ(WindowText(window.Control(kStatsHeaderLine)), test::WideFrom1252(statistics.summary));
        // Pairs each tree control with the team item it should show.
        const std::pair<int, const StatisticsItem*> trees[] = {{kAlliedTree, &statistics.allied}, {kAxisTree, &statistics.axis}};
        for (const auto& [id, team] : trees) {
            HWND tree = window.Control(id);
            HTREEITEM root = Root(tree);
            ASSERT_NE(root, nullptr);
            EXPECT_TRUE(ReadItem(tree, root) == Shown(*team));
            // A null next sibling of the root means the tree holds exactly one top-level item.
            EXPECT_EQ(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(root)), 0) << "one root";
            // A root without children cannot show as expanded, so only a root with players must
            // be.
            EXPECT_TRUE(Expanded(tree, root) || team->children.empty());
            for (auto player = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
                 player != nullptr;
                 player = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(player))))
                EXPECT_FALSE(Expanded(tree, player));
        }
    }

    // The window's picture equals the recorded graph calls played onto a picture of the same size.
    void ExpectGraphDrawnFromTheCore() {
        // Selecting the tab draws the picture if it has not been drawn yet.
        window.SelectTab(kCpmGraphTab);
        const win::MemoryPicture* shown = window.CpmGraph().Picture();
        ASSERT_NE(shown, nullptr);
        RECT area{};
        GetClientRect(window.Control(kGraphArea), &area);
        // The client rectangle starts at 0,0, so its right and bottom are the area's width and
        // height.
        EXPECT_EQ(shown->Width(), area.right);
        EXPECT_EQ(shown->Height(), area.bottom);
        const AnalysisResult& result = Result();
        win::MemoryPicture expected(shown->Dc(), shown->Width(), shown->Height());
        win::GdiCanvas measuring(expected.Dc());  // labels are placed by the text's drawn size
        // The recording wraps a real GDI canvas, so text sizes measured while drawing match those
        // the window measured.
        RecordingCanvas recording(measuring);
        // The graph is drawn straight from the core's data, the same input the window is expected
        // to use.
        DrawCpmGraphOverLadder(recording, shown->Width(), shown->Height(),
                               CpmGraphInput{result.players, result.colours, result.match.lengthMinutes, result.cpmGraphScale},
                               CommandPointLadder(result.logEntries, result.tables, result.players));
        {
            // The inner scope ends the drawing canvas before any pixel of either picture is read.
            win::GdiCanvas canvas(expected.Dc());
            Replay(recording.Calls(), canvas);
        }
        // Each differing pixel adds one, since the comparison is a bool, so zero means the two
        // pictures are identical.
        int differing = 0;
        for (int y = 0; y < shown->Height(); ++y)
            for (int x = 0; x < shown->Width(); ++x)
                differing += GetPixel(shown->Dc(), x, y) != GetPixel(expected.Dc(), x, y);
        EXPECT_EQ(differing, 0);
    }

    test::FakeDialogs dialogs;
    test::FakeShell shell;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
    test::TempFolder folder;
};

TEST_F(ReportsViewTest, SyntheticMatchFillsTreesAndGraph) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    ExpectStatisticsShown();
    // Two allied players and one axis player, each under the team's root.
    EXPECT_EQ(ReadItem(window.Control(kAlliedTree), Root(window.Control(kAlliedTree))).children.size(), 2u);
    EXPECT_EQ(ReadItem(window.Control(kAxisTree), Root(window.Control(kAxisTree))).children.size(), 1u);
    ExpectGraphDrawnFromTheCore();
}

TEST_F(ReportsViewTest, RealReplaysFillTreesAndGraphInPlayerColours) {
    for (const char* file : test::kRealReplayFiles) {
        const std::filesystem::path path = test::RealReplayPath(file);
        // A missing file skips the whole test at that point, even after earlier files were
        // checked.
        if (path.empty()) GTEST_SKIP() << "real replays not present";
        // Failures inside the loop name the replay file they came from.
        SCOPED_TRACE(file);
        Open(path);
        ExpectStatisticsShown();
        ExpectGraphDrawnFromTheCore();
        const std::set<COLORREF> colours = ColoursOf(*window.CpmGraph().Picture());
        // Besides the player colours, the picture must hold pure white and pure black pixels.
        EXPECT_TRUE(colours.contains(RGB(255, 255, 255)));
        EXPECT_TRUE(colours.contains(RGB(0, 0, 0)));
        for (const PlayerRecord& player : Result().players) {
            // Players with no commands are not required to appear in the picture.
            if (player.totalCommands == 0) continue;
            const Rgb c = PlayerColour(Result().colours, player);
            EXPECT_TRUE(colours.contains(RGB(c.red, c.green, c.blue))) << player.name.size();
        }
    }
}

// The tabs behind the first are filled when first shown, with the replay open at that time.
TEST_F(ReportsViewTest, TabsAreFilledWithTheReplayOpenWhenFirstShown) {
    // The first replay has one axis player, checked below.
    Open(folder.Write("three.rec", test::ChatFreeMatchReplay()));
    ExpectStatisticsShown();
    EXPECT_EQ(ReadItem(window.Control(kAxisTree), Root(window.Control(kAxisTree))).children.size(), 1u);
    // The second replay has four players; the build order tab has not been shown yet.
    Open(folder.Write("two.rec", test::ReplayBuilder()
                                     .AddPlayer({.name = u"Able", .faction = 6})
                                     .AddPlayer({.name = u"Otto", .faction = 4})
                                     .AddPlayer({.name = u"Karl", .faction = 4})
                                     .AddPlayer({.name = u"Ida", .faction = 4})
                                     .Build()));
    // The statistics now follow the second replay.
    ExpectStatisticsShown();
    window.SelectTab(kBuildOrderTab);
    // Four entries mean the tab was filled with the replay open when it was first shown, not with
    // the earlier three-player one.
    EXPECT_EQ(SendMessageW(window.Control(kBuildOrderPlayer), CB_GETCOUNT, 0, 0), 4);
}

TEST_F(ReportsViewTest, GraphIsRedrawnAtTheNewSizeWhileItsTabShows) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    window.SelectTab(kCpmGraphTab);
    // The graph area shows only while its tab is selected and a picture exists.
    EXPECT_TRUE(IsWindowVisible(window.Control(kGraphArea)));
    // SWP_NOMOVE leaves the position alone, so only the outer size becomes 1000 by 700.
    SetWindowPos(window.Handle(), nullptr, 0, 0, 1000, 700, SWP_NOMOVE | SWP_NOZORDER);
    PumpPendingMessages();
    // The picture must follow the new client size and still match the core's drawing.
    ExpectGraphDrawnFromTheCore();
    // The area copies the picture when it paints.
    const win::MemoryPicture& picture = *window.CpmGraph().Picture();
    win::MemoryPicture painted(picture.Dc(), picture.Width(), picture.Height());
    // WM_PRINTCLIENT with PRF_CLIENT has the area paint its client part into the given device
    // context instead of the screen.
    SendMessageW(window.Control(kGraphArea), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(painted.Dc()), PRF_CLIENT);
    // Samples the top-left corner, the bottom middle and one fixed point, which the 1000 by 700
    // window is large enough to contain.
    for (const POINT p : {POINT{0, 0}, POINT{picture.Width() / 2, picture.Height() - 1}, POINT{70, 8}})
        EXPECT_EQ(GetPixel(painted.Dc(), p.x, p.y), GetPixel(picture.Dc(), p.x, p.y)) << p.x << "," << p.y;
}

// Every tab-bound control, and the tab whose selection shows it.
TEST_F(ReportsViewTest, TabClicksShowExactlyTheirControls) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    // Pairs a control with the tab index whose selection shows it.
    struct Member {
        int id;
        int tab;
    };
    const Member members[] = {{kChatLogView, kChatLogTab},         {kShowLagCheckBox, kChatLogTab},
                              {kCommandLogView, kCommandLogTab},   {kFilterCommandLogButton, kCommandLogTab},
                              {kPlayerFilter, kCommandLogTab},     {kClassFilter, kCommandLogTab},
                              {kStatsHeaderLine, kStatisticsTab},  {kAlliedTree, kStatisticsTab},
                              {kAxisTree, kStatisticsTab},         {kGraphArea, kCpmGraphTab},
                              {kReadmeView, kReadmeTab}};
    HWND tabs = window.Control(kTabStrip);
    // Each index from 0 to 4 is selected in turn; every listed control must be visible exactly
    // when its own tab index is selected.
    for (int tab = 0; tab < 5; ++tab) {
        // As a click does it: the strip changes its selection and tells its parent.
        SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
        // TCM_SETCURSEL sends no selection-change notification itself, so the strip's notification
        // header is built and sent to the parent by hand.
        NMHDR header{tabs, static_cast<UINT_PTR>(kTabStrip), static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageW(window.Handle(), WM_NOTIFY, kTabStrip, reinterpret_cast<LPARAM>(&header));
        PumpPendingMessages();
        // IsWindowVisible returns a BOOL, so it is turned into bool before comparing.
        for (const Member& m : members) EXPECT_EQ(IsWindowVisible(window.Control(m.id)) != 0, m.tab == tab) << tab << " " << m.id;
    }
}

TEST_F(ReportsViewTest, ProgressBarEndsFullAndHidden) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    HWND bar = ProgressBarOf(window.Handle());
    // After opening ends, the bar is hidden.
    EXPECT_FALSE(IsWindowVisible(bar));
    // With FALSE, PBM_GETRANGE returns the upper limit of the range.
    const auto end = SendMessageW(bar, PBM_GETRANGE, FALSE, 0);
    EXPECT_EQ(end, 2 + 3 * 2) << "three players, two loops over them";
    // The position at the upper limit means the bar ended full.
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), end);
}

TEST_F(ReportsViewTest, FileThatIsNoReplayEmptiesTheReports) {
    Open(folder.Write("match.rec", test::ChatFreeMatchReplay()));
    // The second file holds plain text, so opening it fails after a good replay was shown.
    Open(folder.Write("other.rec", "not a replay at all"));
    // Every report from the earlier replay is cleared: no header text, no tree roots and no
    // picture.
    EXPECT_EQ(WindowText(window.Control(kStatsHeaderLine)), L"");
    EXPECT_EQ(Root(window.Control(kAlliedTree)), nullptr);
    EXPECT_EQ(Root(window.Control(kAxisTree)), nullptr);
    EXPECT_EQ(window.CpmGraph().Picture(), nullptr);
    window.SelectTab(kCpmGraphTab);
    // Even with its tab selected, the graph area stays hidden when there is no picture.
    EXPECT_FALSE(IsWindowVisible(window.Control(kGraphArea)));
}

// Builds the block the file manager hands over with WM_DROPFILES; the window frees it.
HDROP DropOf(const std::wstring& path) {
    // Room for the header, the path and two wide terminators, one ending the name and one ending
    // the list.
    const std::size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    // GHND zero-fills the block, so both terminators come from the zeroed memory and only the
    // path's characters are copied.
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    // The first name starts right after the header.
    drop->pFiles = sizeof(DROPFILES);
    // Marks the names as wide characters.
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), path.c_str(), path.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    // The block is not freed here; it is handed to the window with the message.
    return static_cast<HDROP>(memory);
}

TEST_F(ReportsViewTest, DroppedReplayOpens) {
    // Without this extended style the shell would not send dropped files to the window.
    EXPECT_NE(GetWindowLongW(window.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    const std::filesystem::path path = folder.Write("dropped.rec", test::ChatFreeMatchReplay());
    SendMessageW(window.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(path.wstring())), 0);
    PumpPendingMessages();
    EXPECT_EQ(window.State().replayPath, path.wstring());
    ASSERT_TRUE(window.State().session.opened.has_value());
    // A dropped replay opens on the command log tab with the map view button enabled.
    EXPECT_EQ(window.SelectedTab(), kCommandLogTab);
    EXPECT_TRUE(IsWindowEnabled(window.Control(kOpenMapViewButton)));
}

TEST(Shortcuts, CtrlOOpensCtrlSSavesCtrlLListsCtrlDigitsChooseTabsF5AnalysesAgain) {
    // The accelerator resource is loaded from the running test module, so the resources are linked
    // into the test program.
    HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_SHORTCUTS));
    ASSERT_NE(table, nullptr);
    // The buffer has room for more than the expected entries, and the copy returns how many it
    // wrote.
    ACCEL entries[16]{};
    const int count = CopyAcceleratorTableW(table, entries, 16);
    ASSERT_EQ(count, 13);
    // Compared by position, so the order of entries in the resource matters.
    struct Expected { WORD key; BYTE modifiers; WORD command; } expected[] = {
        {'O', FVIRTKEY | FCONTROL, IDM_OPEN_REPLAY}, {'S', FVIRTKEY | FCONTROL, IDM_SAVE_REPORT},
        {'L', FVIRTKEY | FCONTROL, IDM_REPLAY_LIBRARY}, {'1', FVIRTKEY | FCONTROL, IDM_SHOW_TAB_FIRST},
        {'2', FVIRTKEY | FCONTROL, IDM_SHOW_TAB_FIRST + 1}, {'3', FVIRTKEY | FCONTROL, IDM_SHOW_TAB_FIRST + 2},
        {'4', FVIRTKEY | FCONTROL, IDM_SHOW_TAB_FIRST + 3}, {'5', FVIRTKEY | FCONTROL, IDM_SHOW_TAB_FIRST + 4},
        {'6', FVIRTKEY | FCONTROL, IDM_SHOW_TAB_FIRST + 5}, {VK_F5, FVIRTKEY, IDM_REANALYSE},
        {'F', FVIRTKEY | FCONTROL, IDM_FIND}, {VK_F3, FVIRTKEY, IDM_FIND_NEXT},
        {VK_F3, FVIRTKEY | FSHIFT, IDM_FIND_PREVIOUS},
    };
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(entries[i].key, expected[i].key) << i;
        // Only the virtual-key and modifier bits are compared; any other flag bits are masked off.
        EXPECT_EQ(entries[i].fVirt & (FVIRTKEY | FCONTROL | FSHIFT | FALT), expected[i].modifiers) << i;
        EXPECT_EQ(entries[i].cmd, expected[i].command) << i;
    }
}

// The modal About dialog is looked at from inside its own message loop: a message posted before the
// command reaches this helper window once the dialog runs.
struct AboutSeen {
    std::wstring caption, groupTitle, text, visitCaption, closeCaption;
    HWND owner = nullptr;
    // Whether the dialog sits at the centre of its owner, by the same integer rounding as the
    // check below.
    bool centred = false;
};

AboutSeen* g_seen = nullptr;  // test-only: the helper window's procedure has no other way in

BOOL CALLBACK ReadAboutChild(HWND child, LPARAM) {
    // The enumeration callback for each child of the dialog, including nested children.
    wchar_t className[32]{};
    GetClassNameW(child, className, 32);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    const std::wstring text = WindowText(child);
    // Accepts either spelling of the button class name.
    if (std::wstring(className) == L"Button" || std::wstring(className) == L"BUTTON") {
        // The group box is found by its style type bits and the other buttons by their captions,
        // so a button with an unexpected caption leaves its field empty and the test's equality
        // check fails.
        if ((style & BS_TYPEMASK) == BS_GROUPBOX) g_seen->groupTitle = text;
        else if (text == L"Visit website") g_seen->visitCaption = text;
        else if (text == L"Close") g_seen->closeCaption = text;
    }
    // TRUE keeps the enumeration going through all children.
    return TRUE;
}

LRESULT CALLBACK InspectAbout(HWND helper, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the posted WM_APP is handled; everything else gets the default handling.
    if (message != WM_APP) return DefWindowProcW(helper, message, wParam, lParam);
    // The standard dialog class name and the dialog's caption identify the open About dialog.
    HWND dialog = FindWindowW(L"#32770", L"About Tarnwick");
    if (dialog == nullptr) return 0;
    g_seen->caption = WindowText(dialog);
    g_seen->owner = GetWindow(dialog, GW_OWNER);
    g_seen->text = WindowText(GetDlgItem(dialog, kAboutTextId));
    EnumChildWindows(dialog, ReadAboutChild, 0);
    RECT own{}, parent{};
    GetWindowRect(dialog, &own);
    GetWindowRect(g_seen->owner, &parent);
    // Integer division rounds the same way as centring with halves; a one-pixel offset fails the
    // check.
    g_seen->centred = own.left == parent.left + (parent.right - parent.left - (own.right - own.left)) / 2 &&
                      own.top == parent.top + (parent.bottom - parent.top - (own.bottom - own.top)) / 2;
    // Visit is clicked before Close, both sent synchronously from inside the dialog's loop, so the
    // shell sees one open before the dialog ends.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kVisitWebsiteButton, BN_CLICKED), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kAboutCloseButton, BN_CLICKED), 0);
    return 0;
}

TEST_F(ReportsViewTest, AboutDialogShowsItsTextsOpensTheReadmeAndCloses) {
    WNDCLASSW helperClass{};
    helperClass.lpfnWndProc = InspectAbout;
    helperClass.hInstance = GetModuleHandleW(nullptr);
    helperClass.lpszClassName = L"TarnwickAboutInspector";
    RegisterClassW(&helperClass);
    // A message-only window is never shown but still receives posted messages.
    HWND helper = CreateWindowExW(0, helperClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  helperClass.hInstance, nullptr);
    AboutSeen seen;
    g_seen = &seen;
    // Posted before the command, the message waits in the queue until the modal dialog's own loop
    // dispatches it.
    PostMessageW(helper, WM_APP, 0, 0);
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDM_ABOUT, 0), 0);  // returns when the dialog closes
    // Cleared so the procedure never holds a pointer to a finished local.
    g_seen = nullptr;
    DestroyWindow(helper);

    EXPECT_EQ(seen.caption, L"About Tarnwick");
    EXPECT_EQ(seen.owner, window.Handle());
    EXPECT_TRUE(seen.centred);
    // Literal concatenation joins the caption text with the version macro.
    EXPECT_EQ(seen.groupTitle, L"Tarnwick " TARNWICK_VERSION_W);
    EXPECT_EQ(seen.visitCaption, L"Visit website");
    EXPECT_EQ(seen.closeCaption, L"Close");
    EXPECT_EQ(seen.text, AboutText());
    EXPECT_NE(seen.text.find(L"\r\n\r\nThis program is not endorsed by, authorized by, or associated with\r\n"
                             L"THQ or Relic Entertainment in any way.\r\n\r\nThanks to Relic for making a superb game!"),
              std::wstring::npos);
    // The text must tell what the visit button opens.
    EXPECT_NE(seen.text.find(L"\r\n\"Visit website\" opens README.txt.\r\n"), std::wstring::npos);
    // Without a public web page the button opens the README beside the running program.
    wchar_t self[MAX_PATH]{};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring readme = self;
    // Keeps the directory up to and including the last backslash; with no backslash, npos plus one
    // is zero and only the file name remains.
    readme = readme.substr(0, readme.find_last_of(L'\\') + 1) + L"README.txt";
    // Exactly one open, made by the visit click.
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], readme);
    // A successful open shows no message.
    EXPECT_TRUE(dialogs.shown.empty());
    // After Close the dialog no longer exists.
    EXPECT_EQ(FindWindowW(L"#32770", L"About Tarnwick"), nullptr);

    // A README that cannot be opened is said, not passed over.
    shell.opens = false;
    AboutSeen again;
    g_seen = &again;
    // A new helper is created because the first was destroyed; its class is still registered.
    helper = CreateWindowExW(0, helperClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             helperClass.hInstance, nullptr);
    PostMessageW(helper, WM_APP, 0, 0);
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDM_ABOUT, 0), 0);
    g_seen = nullptr;
    DestroyWindow(helper);
    // The failed open produces exactly one message naming the README's full path.
    EXPECT_EQ(dialogs.shown, (std::vector<std::wstring>{L"Could not open " + readme + L"."}));
}

}  // namespace
}  // namespace tarnwick::app
