// "Keep every match" in the window: the dialog shows and stores the options, its controls are as wide
// as their texts and lie apart, and the watch over a playback folder keeps a temp.rec written there.
#include <gtest/gtest.h>

#include <windowsx.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/KeepMatchesDialog.h"
#include "app/MainWindow.h"
#include "integration/KeepMatchesOptions.h"
#include "integration/PlaybackLaunch.h"
#include "integration/win/RegistryAssociationStore.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/FakeGameSystem.h"
#include "tests/support/FakeReplayFiles.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"
#include "win/CommonControls.h"
#include "win/UniqueHandle.h"

namespace tarnwick::app {
namespace {

namespace fs = std::filesystem;

std::u16string U16(const fs::path& path) {
    const std::wstring text = path.wstring();
    return {text.begin(), text.end()};
}

// The text's width in the control's font, without the '&' that only marks the key.
int TextWidth(HWND control) {
    std::wstring text = test::WindowText(control);
    std::erase(text, L'&');
    win::UniqueDc dc(CreateCompatibleDC(nullptr));
    win::SelectScope font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

RECT PlaceIn(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class KeepMatchesWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // A main window destroyed by an earlier test leaves WM_QUIT behind, which would end the modal loop at once.
        test::PumpPendingMessages();
        game.documents = U16(folder.Path() / "Documents");
        game.SetString(integration::RegistryRoot::LocalMachine, integration::kRetailUninstallKey, u"InstallLocation",
                       u"C:\\CoH");
        fs::create_directories(playback);
    }
    void Open() {
        window.UseSettings(settings);
        ASSERT_TRUE(window.Create());
        test::PumpPendingMessages();
    }
    // Options > Keep every match..., with `act` playing the user.
    HWND RunDialog(std::function<void(HWND)> act) {
        const test::ModalDialogScript script(window.Handle(), std::move(act));
        SendMessageW(window.Handle(), WM_COMMAND, IDM_KEEP_MATCHES, 0);
        EXPECT_FALSE(IsWindow(script.Dialog())) << "the dialog closes";
        return script.Dialog();
    }
    // Pumps the window's messages until `done` or a generous time-out, which only guards against a hang.
    bool WaitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            test::PumpPendingMessages();
        }
        return true;
    }

    test::TempFolder folder;
    fs::path playback = folder.Path() / "Documents" / "My Games" / "Company of Heroes" / "playback";
    fs::path archive = folder.Path() / "Kept matches";
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    test::FakeReplayFiles files;
    test::FakeGameSystem game;
    integration::win::RegistryAssociationStore associations{HKEY_CURRENT_USER, L"Software\\TarnwickTests\\none"};
    integration::MemorySettingsStore settings;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell, Services{files, game, associations}};
};

TEST_F(KeepMatchesWindowTest, TheDialogStoresTheOptionsAndShowsThemAgain) {
    Open();
    int focused = 0;  // the focused control's id, read while the dialog lives
    std::wstring caption;
    RunDialog([&](HWND dialog) {
        focused = GetParent(GetFocus()) == dialog ? GetDlgCtrlID(GetFocus()) : 0;
        caption = test::WindowText(dialog);
        Button_SetCheck(GetDlgItem(dialog, kKeepMatchesOnCheck), BST_CHECKED);
        SetWindowTextW(GetDlgItem(dialog, kKeepMatchesFolderEdit), archive.wstring().c_str());
        Button_SetCheck(GetDlgItem(dialog, kKeepMatchesOpenNewestCheck), BST_CHECKED);
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(caption, L"Keep every match");
    EXPECT_EQ(focused, kKeepMatchesOnCheck) << "the focus starts on the first control";
    const integration::KeepMatchesOptions stored{true, U16(archive), true};
    EXPECT_EQ(integration::ReadKeepMatchesOptions(settings), stored);
    EXPECT_EQ(window.KeepMatches().Options(), stored);
    EXPECT_TRUE(window.KeepMatches().Watching());
    EXPECT_NE(test::StatusBarText(window.Control(kStatusBar), 1).find(L"Keeping every match of " + playback.wstring()),
              std::wstring::npos);

    // Shown again as stored; Cancel changes nothing, turning it off stops the watch.
    bool on = false, openNewest = false;
    std::wstring shownFolder;
    RunDialog([&](HWND dialog) {
        on = Button_GetCheck(GetDlgItem(dialog, kKeepMatchesOnCheck)) == BST_CHECKED;
        openNewest = Button_GetCheck(GetDlgItem(dialog, kKeepMatchesOpenNewestCheck)) == BST_CHECKED;
        shownFolder = test::WindowText(GetDlgItem(dialog, kKeepMatchesFolderEdit));
        Button_SetCheck(GetDlgItem(dialog, kKeepMatchesOnCheck), BST_UNCHECKED);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(on);
    EXPECT_TRUE(openNewest);
    EXPECT_EQ(shownFolder, archive.wstring());
    EXPECT_EQ(integration::ReadKeepMatchesOptions(settings), stored);
    RunDialog([&](HWND dialog) {
        Button_SetCheck(GetDlgItem(dialog, kKeepMatchesOnCheck), BST_UNCHECKED);
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(integration::ReadKeepMatchesOptions(settings), (integration::KeepMatchesOptions{false, U16(archive), true}));
    EXPECT_FALSE(window.KeepMatches().Watching());
}

// File > Kept matches...: the library lists the archive, over the folder it remembers.
TEST_F(KeepMatchesWindowTest, KeptMatchesShowsTheArchiveInTheLibrary) {
    fs::create_directories(archive);
    ASSERT_TRUE(integration::WriteKeepMatchesOptions(settings, {true, U16(archive), false}));
    Open();
    SendMessageW(window.Handle(), WM_COMMAND, IDM_KEPT_MATCHES, 0);
    ASSERT_NE(window.Library(), nullptr);
    EXPECT_EQ(window.Library()->Folder(), archive);
    EXPECT_EQ(test::WindowText(window.Library()->Control(kLibraryFolderEdit)), archive.wstring());
    DestroyWindow(window.Library()->Handle());
    test::PumpPendingMessages();
}

TEST_F(KeepMatchesWindowTest, ChooseFolderFillsTheEditAndOnWithoutAFolderIsRefused) {
    Open();
    dialogs.folderToChoose = archive.wstring();
    std::wstring chosen;
    bool onAfterChoosing = false;
    RunDialog([&](HWND dialog) {
        // OK with the watch on and no folder: said, and the dialog stays.
        Button_SetCheck(GetDlgItem(dialog, kKeepMatchesOnCheck), BST_CHECKED);
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(IsWindow(dialog));
        Button_SetCheck(GetDlgItem(dialog, kKeepMatchesOnCheck), BST_UNCHECKED);
        SendMessageW(dialog, WM_COMMAND, kKeepMatchesChooseButton, 0);
        chosen = test::WindowText(GetDlgItem(dialog, kKeepMatchesFolderEdit));
        onAfterChoosing = Button_GetCheck(GetDlgItem(dialog, kKeepMatchesOnCheck)) == BST_CHECKED;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], L"Choose the folder to keep the matches in.");
    EXPECT_EQ(chosen, archive.wstring());
    EXPECT_TRUE(onAfterChoosing) << "choosing a folder means keeping there";
    EXPECT_EQ(integration::ReadKeepMatchesOptions(settings), integration::KeepMatchesOptions{});
}

// Every control at least as wide as its text (check boxes with their box), none over another,
// all inside the dialog.
TEST_F(KeepMatchesWindowTest, EveryControlFitsItsTextAndNoneOverlaps) {
    Open();
    std::vector<std::pair<int, RECT>> places;
    RECT client{};
    std::vector<std::pair<int, int>> widths;  // id: needed, given
    RunDialog([&](HWND dialog) {
        GetClientRect(dialog, &client);
        for (const int id : {int(kKeepMatchesOnCheck), int(kKeepMatchesFolderLabel), int(kKeepMatchesFolderEdit),
                             int(kKeepMatchesChooseButton), int(kKeepMatchesOpenNewestCheck), IDOK, IDCANCEL}) {
            HWND control = GetDlgItem(dialog, id);
            const RECT r = PlaceIn(dialog, control);
            places.emplace_back(id, r);
            const bool check = id == kKeepMatchesOnCheck || id == kKeepMatchesOpenNewestCheck;
            const int needed = check ? win::Button_CheckBoxWidthForText(control) : TextWidth(control);
            widths.emplace_back(needed, r.right - r.left);
        }
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    ASSERT_EQ(places.size(), 7u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const RECT& r = places[i].second;
        EXPECT_GE(widths[i].second, widths[i].first) << "control " << places[i].first;
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
            << "control " << places[i].first;
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            RECT overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &r, &places[j].second))
                << places[i].first << " and " << places[j].first;
        }
    }
}

// Turned on over a playback folder: a temp.rec written there is kept in the archive folder, the
// status bar says where, and the kept copy opens in the window.
TEST_F(KeepMatchesWindowTest, TheWatchKeepsAMatchWrittenAsTempRec) {
    integration::WriteKeepMatchesOptions(settings, {true, U16(archive), true});
    Open();
    ASSERT_TRUE(window.KeepMatches().Watching());
    const std::string match = test::ReplayBuilder()
                                  .Date(u"12/12/2026 20:15")
                                  .MapPath("DATA:scenarios\\mp\\2p_semois.sgb")
                                  .AddPlayer({.name = u"Able", .faction = 6})
                                  .AddPlayer({.name = u"Otto", .faction = 4})
                                  .Build();
    folder.Write("Documents/My Games/Company of Heroes/playback/temp.rec", match);
    const fs::path kept = archive / "2026-12-12 2015 Semois - Able vs Otto.rec";
    ASSERT_TRUE(WaitFor([&] { return window.State().replayPath == kept.wstring(); }))
        << "the kept match opens; replay path: " << fs::path(window.State().replayPath).string();
    EXPECT_EQ(test::ReadFileBytes(kept), match);
    EXPECT_EQ(test::EntryNames(archive), (std::set<std::string>{kept.filename().string()}));
    EXPECT_EQ(test::StatusBarText(window.Control(kStatusBar), 1), L"Match kept: " + kept.wstring());
    EXPECT_TRUE(fs::exists(playback / "temp.rec")) << "temp.rec is left as the game wrote it";
}

}  // namespace
}  // namespace tarnwick::app
