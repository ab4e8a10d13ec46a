// The real main window in-process: its controls, and opening files the way a user's command line does.
#include <gtest/gtest.h>

#include <richedit.h>

#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "mapview/win/MapPicture.h"
#include "app/Startup.h"
#include "win/CommandLineWords.h"
#include "replay/ReplayFile.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using mapview::MapPicture;

using test::FakeDialogs;
using test::PumpPendingMessages;
using test::WindowText;

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        PumpPendingMessages();
    }

    // Goes through the same splitting and grammar as tarnwick.exe's own command line.
    std::optional<int> StartWith(const std::wstring& arguments) {
        const std::wstring commandLine = L"\"C:\\Program Files\\Tarnwick\\tarnwick.exe\" " + arguments;
        const auto exitCode = OpenFromCommandLine(window, ParseCommandLine(win::SplitCommandLine(commandLine.c_str())),
                                                  [this](MainWindow&) { ++exports; });
        PumpPendingMessages();
        return exitCode;
    }

    static std::wstring Quoted(const std::filesystem::path& path) { return L"\"" + path.wstring() + L"\""; }

    RECT PlaceOf(int id) const {
        RECT r{};
        GetWindowRect(window.Control(id), &r);
        MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    bool MenuItemGreyed(UINT id) const {
        return (GetMenuState(GetMenu(window.Handle()), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    FakeDialogs dialogs;
    test::FakeShell shell;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
    test::TempFolder folder;
    int exports = 0;
};

TEST_F(MainWindowTest, HasClassTitleAndMinimumSize) {
    wchar_t className[32]{};
    GetClassNameW(window.Handle(), className, 32);
    EXPECT_STREQ(className, L"tarnwick");
    EXPECT_EQ(WindowText(window.Handle()), L"Tarnwick 0.9.2");
    RECT frame{};
    GetWindowRect(window.Handle(), &frame);
    EXPECT_EQ(frame.right - frame.left, 815);
    EXPECT_EQ(frame.bottom - frame.top, 595);
    MINMAXINFO info{};
    SendMessageW(window.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 815);
    EXPECT_EQ(info.ptMinTrackSize.y, 595);
}

TEST_F(MainWindowTest, ControlsHaveTheirClassPlaceAndText) {
    struct Case {
        int id;
        const wchar_t* className;
        RECT place;
        const wchar_t* text;
    };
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
        ASSERT_NE(control, nullptr) << c.id;
        wchar_t className[64]{};
        GetClassNameW(control, className, 64);
        EXPECT_EQ(_wcsicmp(className, c.className), 0) << c.id;
        const RECT place = PlaceOf(c.id);
        EXPECT_EQ(place.left, c.place.left) << c.id;
        EXPECT_EQ(place.top, c.place.top) << c.id;
        EXPECT_EQ(place.right, c.place.right) << c.id;
        EXPECT_EQ(place.bottom, c.place.bottom) << c.id;
        EXPECT_EQ(WindowText(control), c.text) << c.id;
    }
}

TEST_F(MainWindowTest, InformationBoxesHaveTheirBackgrounds) {
    // EM_SETBKGNDCOLOR answers with the colour it replaces; setting it back leaves the box as it was.
    struct Case {
        int id;
        COLORREF background;
    };
    for (const Case& c : {Case{kMatchInfoBox, RGB(255, 255, 255)}, Case{kGameSettingsBox, RGB(70, 70, 70)}}) {
        HWND box = window.Control(c.id);
        const auto previous = static_cast<COLORREF>(SendMessageW(box, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3)));
        SendMessageW(box, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(previous));
        EXPECT_EQ(previous, c.background) << c.id;
    }
}

TEST_F(MainWindowTest, StartsOnTheReadmeTabWithReplayControlsDisabled) {
    EXPECT_EQ(window.SelectedTab(), kReadmeTab);
    EXPECT_TRUE(IsWindowVisible(window.Control(kReadmeView)));
    EXPECT_FALSE(IsWindowVisible(window.Control(kChatLogView)));
    EXPECT_EQ(WindowText(window.Control(kReadmeView)).rfind(L"Welcome to Tarnwick!", 0), 0u);
    EXPECT_FALSE(IsWindowEnabled(window.Control(kOpenMapViewButton)));
    EXPECT_TRUE(MenuItemGreyed(IDM_EDIT_INTERNAL_NAME));
    EXPECT_TRUE(MenuItemGreyed(IDM_COPY_AND_START_GAME));
    EXPECT_FALSE(MenuItemGreyed(IDM_OPEN_REPLAY));
}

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
    window.SelectTab(kCpmGraphTab);
    EXPECT_FALSE(IsWindowVisible(window.Control(kGraphArea))) << "nothing analysed yet";
}

TEST_F(MainWindowTest, PaintsTheCoverPictureWhereTheMapGoes) {
    // WM_PRINTCLIENT runs the same painting as WM_PAINT, into a DC the test owns.
    HDC screen = GetDC(nullptr);
    win::UniqueDc dc(CreateCompatibleDC(screen));
    win::UniqueBitmap canvas(CreateCompatibleBitmap(screen, 815, 595));
    ReleaseDC(nullptr, screen);
    win::SelectScope selection(dc.Get(), canvas.Get());
    SendMessageW(window.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
    const MapPicture cover(GetModuleHandleW(nullptr), IDB_COVER);
    for (const POINT p : {POINT{0, 0}, POINT{112, 112}, POINT{224, 224}})
        EXPECT_EQ(GetPixel(dc.Get(), 570 + p.x, 55 + p.y), GetPixel(cover.Dc(), p.x, p.y)) << p.x;
}

struct OpenCase {
    const char* name;
    enum class File { Missing, Folder, Empty, Short, LateSignature, NotAReplay, CutReplay, Replay, Sparse } file;
    const wchar_t* switchWord;  // appended after the path, or null
    const wchar_t* expectedStart;
    bool controlsEnabled;
};

class OpenFromCommandLineTest : public MainWindowTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFromCommandLineTest, WritesTheMatchInformationBox) {
    const OpenCase& c = GetParam();
    std::filesystem::create_directories(folder.Path() / "my replays");
    const std::string name = "my replays\\match one.rec";  // blanks: the path must arrive quoted
    std::filesystem::path path = folder.Path() / name;
    const std::string replay = test::ReplayBuilder().AddPlayer({u"Alice", 0, 6}).AddPlayer({u"Bob", 2, 4}).Build();
    switch (c.file) {
        case OpenCase::File::Missing: break;
        case OpenCase::File::Folder: std::filesystem::create_directories(path); break;
        case OpenCase::File::Empty: path = folder.Write(name, ""); break;
        case OpenCase::File::Short: path = folder.Write(name, "COH__RE"); break;
        case OpenCase::File::LateSignature: path = folder.Write(name, std::string(33, '\0') + "COH__REC"); break;
        case OpenCase::File::NotAReplay: path = folder.Write(name, "not a replay at all"); break;
        case OpenCase::File::CutReplay: path = folder.Write(name, replay.substr(0, replay.size() * 3 / 5)); break;
        case OpenCase::File::Replay: path = folder.Write(name, replay); break;
        case OpenCase::File::Sparse:  // refused by its size, before a byte is read
            path = folder.Write(name, replay);
            std::filesystem::resize_file(path, kMaxReplayBytes + 1);
            break;
    }

    std::wstring arguments = Quoted(path);
    if (c.switchWord != nullptr) arguments += std::wstring(L" ") + c.switchWord;
    const std::optional<int> exitCode = StartWith(arguments);

    EXPECT_EQ(WindowText(window.Control(kMatchInfoBox)).rfind(c.expectedStart, 0), 0u)
        << testing::PrintToString(WindowText(window.Control(kMatchInfoBox)));
    EXPECT_EQ(window.State().replayPath, path.wstring());
    EXPECT_EQ(IsWindowEnabled(window.Control(kOpenMapViewButton)) != FALSE, c.controlsEnabled);
    EXPECT_EQ(MenuItemGreyed(IDM_EDIT_INTERNAL_NAME), !c.controlsEnabled);
    EXPECT_FALSE(exitCode.has_value());
    EXPECT_EQ(exports, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenFromCommandLineTest,
    testing::Values(
        OpenCase{"Missing", OpenCase::File::Missing, nullptr, L"Could not open file.", false},
        OpenCase{"Folder", OpenCase::File::Folder, nullptr, L"Could not open file.", false},
        OpenCase{"Empty", OpenCase::File::Empty, nullptr, L"Selected file is not a Company of Heroes replay.", false},
        OpenCase{"Short", OpenCase::File::Short, nullptr, L"Selected file is not a Company of Heroes replay.", false},
        OpenCase{"LateSignature", OpenCase::File::LateSignature, nullptr,
                 L"Selected file is not a Company of Heroes replay.", false},
        OpenCase{"NotAReplay", OpenCase::File::NotAReplay, nullptr, L"Selected file is not a Company of Heroes replay.", false},
        OpenCase{"CutReplay", OpenCase::File::CutReplay, nullptr, L"Name: ", true},
        OpenCase{"SparsePastTheSizeLimit", OpenCase::File::Sparse, nullptr, L"Could not open file.", false},
        OpenCase{"Replay", OpenCase::File::Replay, nullptr, L"Name: ", true},
        OpenCase{"UpperCaseSwitchOpensNothing", OpenCase::File::Replay, L"-X", L"No replay selected.", false}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ReplayFillsBothBoxesAndAFailureLaterDisablesAgain) {
    const auto replay = folder.Write("a.rec", test::ReplayBuilder().AddPlayer({u"Alice", 0, 6}).Build());
    StartWith(Quoted(replay));
    EXPECT_NE(WindowText(window.Control(kMatchInfoBox)).find(L"Alice"), std::wstring::npos);
    EXPECT_FALSE(WindowText(window.Control(kGameSettingsBox)).empty());
    EXPECT_TRUE(IsWindowEnabled(window.Control(kOpenMapViewButton)));

    StartWith(Quoted(folder.Path() / "missing.rec"));
    EXPECT_EQ(WindowText(window.Control(kMatchInfoBox)), L"Could not open file.");
    EXPECT_FALSE(IsWindowEnabled(window.Control(kOpenMapViewButton)));
    ASSERT_TRUE(window.State().session.opened.has_value()) << "the last good file stays";
    EXPECT_NE(window.State().session.opened->replay.bytes.find("COH__REC"), std::string::npos) << "the last good file stays";

    StartWith(Quoted(folder.Write("junk.rec", "junk")));
    EXPECT_FALSE(window.State().session.opened.has_value()) << "no analysis is kept beside rejected bytes";
}

TEST_F(MainWindowTest, BatchSwitchOpensExportsAndEnds) {
    const auto path = folder.Write("junk.rec", "junk");
    const std::optional<int> exitCode = StartWith(Quoted(path) + L" -x ignored");
    ASSERT_TRUE(exitCode.has_value());
    EXPECT_EQ(*exitCode, 0);
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(WindowText(window.Control(kMatchInfoBox)), L"Selected file is not a Company of Heroes replay.");
}

TEST_F(MainWindowTest, OpenCommandLoadsTheChosenReplay) {
    const auto replay = folder.Write("chosen.rec", test::ReplayBuilder().AddPlayer({u"Carol", 0, 17}).Build());
    dialogs.replayToChoose = replay.wstring();
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDM_OPEN_REPLAY, 0), 0);
    PumpPendingMessages();
    EXPECT_EQ(window.State().replayPath, replay.wstring());
    EXPECT_NE(WindowText(window.Control(kMatchInfoBox)).find(L"Carol"), std::wstring::npos);
}

TEST_F(MainWindowTest, RealReplayShowsItsHeader) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, "nsv-1v1-semois.rec");
    StartWith(Quoted(std::filesystem::absolute(path)));
    const std::wstring header = WindowText(window.Control(kMatchInfoBox));
    EXPECT_EQ(header.rfind(L"Name: ", 0), 0u);
    for (const wchar_t* fact : {L"Match: automatch", L"Length: 00:35:53", L"Date: 29/10/2024 22:01", L"Map: Semois"})
        EXPECT_NE(header.find(fact), std::wstring::npos) << testing::PrintToString(header);
}

}  // namespace
}  // namespace tarnwick::app
