// The playback copy and the .rec association in-process: the Win32 system over registry keys of the test's own, and the menu commands.
#include <gtest/gtest.h>

#include <fstream>

#include "app/MainWindow.h"
#include "integration/PlaybackLaunch.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/app/TestRegistryKey.h"
#include "tests/support/FakeGameSystem.h"
#include "tests/support/FakeReplayFiles.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using integration::RegistryRoot;

// Copies each wchar_t unit into a char16_t one by one. On Windows both are 16-bit units, so the
// text is unchanged.
std::u16string U16(const std::filesystem::path& path) {
    const std::wstring text = path.wstring();
    return {text.begin(), text.end()};
}

// Creates any missing parent folders, then a one-byte file, so that the file exists for the lookup
// under test.
void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(WindowsGameSystem, FindsTheGameThroughTheRegistryAndTheFiles) {
    test::TempFolder folder;
    const std::filesystem::path steam = folder.Path() / "Steam";
    const std::filesystem::path library = folder.Path() / "Library two";
    const std::filesystem::path relaunch = library / "steamapps" / "common" / "Company of Heroes Relaunch";
    // libraryfolders.vdf stores backslashes escaped, so each one in the library path is doubled;
    // "C:\T\Library two" is written as "C:\\T\\Library two".
    const std::wstring escapedLibrary = [&] {
        std::wstring text;
        for (const wchar_t c : library.wstring()) text += c == L'\\' ? std::wstring(L"\\\\") : std::wstring(1, c);
        return text;
    }();
    // uninstallKey is nullptr when no uninstall key is written. An empty executable means the
    // lookup must fail, and error is "" for every row that succeeds.
    struct Case {
        const char* name;
        const wchar_t* uninstallKey;  // nullptr: none
        bool steamInstalled;
        std::u16string executable;    // empty: not found
        const char* error;
    } cases[] = {
        {"retail key", L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Company of Heroes", false,
         u"C:\\Games\\CoH\\RelicCOH.exe", ""},
        {"only the WoW6432Node key", L"SOFTWARE\\WoW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Company of Heroes",
         false, u"C:\\Games\\CoH\\RelicCOH.exe", ""},
        {"only Steam, second library", nullptr, true, U16(relaunch) + u"\\RelicCOH.exe", ""},
        {"nothing", nullptr, false, u"", "Unable to find CoH registry information."},
    };
    // Each row gets fresh machine and user keys, so keys written by one row are gone before the
    // next.
    for (const Case& c : cases) {
        test::TestRegistryKey machine, user;
        // Only InstallLocation is written; the expected executable is that folder plus
        // "\RelicCOH.exe".
        if (c.uninstallKey) machine.SetString(c.uninstallKey, L"InstallLocation", L"C:\\Games\\CoH");
        // SteamPath points at the Steam folder, whose library file lists only the second library.
        // The executable exists only under that library, so a hit proves the lookup followed the
        // library list.
        if (c.steamInstalled) {
            user.SetString(L"Software\\Valve\\Steam", L"SteamPath", steam.wstring());
            std::filesystem::create_directories(steam / "steamapps");
            std::wofstream(steam / "steamapps" / "libraryfolders.vdf")
                << L"\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" << escapedLibrary << L"\"\n\t}\n}\n";
            Touch(relaunch / "RelicCOH.exe");
        }
        // The system reads the test's own keys in place of the real machine and user hives.
        integration::win::WindowsGameSystem system(machine.Get(), user.Get());
        const integration::GameInstall install = integration::LocateGame(system);
        EXPECT_EQ(install.found, !c.executable.empty()) << c.name;
        EXPECT_EQ(install.executable, c.executable) << c.name;
        EXPECT_STREQ(install.error, c.error) << c.name;
        // The Steam layout is removed so that the next row finds no Steam files.
        std::filesystem::remove_all(folder.Path() / "Steam");
        std::filesystem::remove_all(library);
    }
}

TEST(WindowsGameSystem, CopiesOverAnEarlierCopyAndFailsWithoutTheFolder) {
    test::TempFolder folder;
    integration::win::WindowsGameSystem system;
    const std::filesystem::path replay = folder.Write("game.rec", "first");
    const std::filesystem::path playback = folder.Path() / "playback";
    // The copy fails while the playback folder is missing, succeeds once it exists, and the third
    // call overwrites the earlier copy with the new contents.
    EXPECT_FALSE(system.CopyFileReplacing(U16(replay), U16(playback / "temp_tarnwick.rec")));
    std::filesystem::create_directory(playback);
    EXPECT_TRUE(system.CopyFileReplacing(U16(replay), U16(playback / "temp_tarnwick.rec")));
    folder.Write("game.rec", "second");
    EXPECT_TRUE(system.CopyFileReplacing(U16(replay), U16(playback / "temp_tarnwick.rec")));
    EXPECT_EQ(test::ReadFileBytes(playback / "temp_tarnwick.rec"), "second");
    EXPECT_TRUE(system.FileExists(U16(replay)));
    // FileExists is false for a folder, even one that exists.
    EXPECT_FALSE(system.FileExists(U16(playback)));
    EXPECT_TRUE(system.DocumentsFolder().has_value());
}

// Ctrl+O before any replay starts where the game keeps replays; later, at the open replay.
TEST(OpenDialog, StartsInThePlaybackFolderUntilAReplayIsOpen) {
    // Runs once with the game found through the fake system and once without it.
    for (const bool gameInstalled : {true, false}) {
        test::FakeDialogs dialogs;
        test::FakeShell shell;
        test::FakeReplayFiles files;
        test::FakeGameSystem game;
        // The store points at a test-only subkey rather than the real classes, so the user's own
        // .rec association is never read.
        integration::win::RegistryAssociationStore associations(HKEY_CURRENT_USER, L"Software\\TarnwickTests\\none");
        if (gameInstalled)
            game.SetString(RegistryRoot::LocalMachine, integration::kRetailUninstallKey, u"InstallLocation", u"C:\\CoH");
        MainWindow window{GetModuleHandleW(nullptr), dialogs, shell, Services{files, game, associations}};
        ASSERT_TRUE(window.Create());
        SendMessageW(window.Handle(), WM_COMMAND, IDM_OPEN_REPLAY, 0);
        // With the game found, the start folder is the playback folder under the fake's documents
        // folder. Without it, no start folder is given.
        EXPECT_EQ(dialogs.replayStartFolder,
                  gameInstalled ? L"C:\\Users\\Pat\\Documents\\My Games\\Company of Heroes\\playback" : L"");
        // Once a replay path is set, the dialog gets no start folder again, whether or not the
        // game is installed.
        window.State().replayPath = L"C:\\replays\\last.rec";
        SendMessageW(window.Handle(), WM_COMMAND, IDM_OPEN_REPLAY, 0);
        EXPECT_EQ(dialogs.replayStartFolder, L"");
    }
}

// The menu commands 129 and 130 with a system of tables: the messages the user sees.
TEST(PlaybackCommands, CopyOnlyAndCopyAndStart) {
    test::TempFolder folder;
    const std::filesystem::path replay = folder.Write("game.rec", test::ReplayBuilder().Build());
    // command is the menu id sent. playbackFolder says whether the fake has that folder, shown
    // lists the expected messages in order, and started says whether one launch of the game is
    // expected.
    struct Case { const char* name; UINT command; bool playbackFolder; std::vector<std::wstring> shown; bool started; } cases[] = {
        {"129 copies only", IDM_COPY_TO_PLAYBACK, true, {L"Replay copied to playback folder."}, false},
        {"130 asks and starts", IDM_COPY_AND_START_GAME, true, {L"Press OK to start COH."}, true},
        {"missing playback folder", IDM_COPY_AND_START_GAME, false,
         {L"An error occurred while trying to copy replay to playback folder."}, false},
    };
    for (const Case& c : cases) {
        test::FakeDialogs dialogs;
    test::FakeShell shell;
        test::FakeReplayFiles files;
        test::FakeGameSystem game;
        integration::win::RegistryAssociationStore associations(HKEY_CURRENT_USER, L"Software\\TarnwickTests\\none");
        game.SetString(RegistryRoot::LocalMachine, integration::kRetailUninstallKey, u"InstallLocation", u"C:\\CoH");
        // The replay is registered in the fake's file set so that the copy command finds its
        // source.
        game.files.insert(U16(replay));
        // Without this folder the copy fails. The row then expects only the copy error, and no
        // launch of the game.
        if (c.playbackFolder) game.folders.insert(u"C:\\Users\\Pat\\Documents\\My Games\\Company of Heroes\\playback");
        MainWindow window{GetModuleHandleW(nullptr), dialogs, shell, Services{files, game, associations}};
        ASSERT_TRUE(window.Create());
        window.State().replayPath = replay.wstring();
        // The replay is loaded before the command is sent, so the copy commands have an open
        // replay to act on.
        window.OpenReplay(false);
        SendMessageW(window.Handle(), WM_COMMAND, c.command, 0);
        EXPECT_EQ(dialogs.shown, c.shown) << c.name;
        EXPECT_EQ(game.starts.size(), c.started ? 1u : 0u) << c.name;
    }
}

// Each test gets its own registry root; the store writes below root\Classes under
// HKEY_CURRENT_USER.
class AssociationTest : public testing::Test {
protected:
    void SetUp() override {}

    // Every call builds a new window, which reads the association state from the store during
    // Create.
    std::unique_ptr<MainWindow> StartWindow() {
        auto window = std::make_unique<MainWindow>(GetModuleHandleW(nullptr), dialogs, shell, Services{files, game, store});
        EXPECT_TRUE(window->Create());
        return window;
    }
    // The check mark on the menu item is how the window shows whether the association is on.
    bool Checked(const MainWindow& window) const {
        return (GetMenuState(GetMenu(window.Handle()), IDM_ASSOCIATE_FILES, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    // Reads the default value of root\Classes\key and returns nullopt if the key or a REG_SZ
    // default is missing. bytes is a byte count, so the 520-character buffer allows 1040 bytes.
    std::optional<std::wstring> Default(const std::wstring& key) const {
        wchar_t value[520]{};
        DWORD bytes = sizeof value;
        if (RegGetValueW(root.Get(), (L"Classes\\" + key).c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &bytes) !=
            ERROR_SUCCESS)
            return std::nullopt;
        return std::wstring(value);
    }
    // The full path of the running test program, which the association's icon and open command
    // must quote.
    static std::wstring ProgramPath() {
        wchar_t path[MAX_PATH]{};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        return path;
    }

    test::TestRegistryKey root;
    // root is declared before store, so it is constructed first and store can use root.Path().
    integration::win::RegistryAssociationStore store{HKEY_CURRENT_USER, root.Path() + L"\\Classes"};
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    test::FakeReplayFiles files;
    test::FakeGameSystem game;
};

TEST_F(AssociationTest, OnWritesTheKeysAndOffRemovesThem) {
    auto window = StartWindow();
    EXPECT_FALSE(Checked(*window));
    SendMessageW(window->Handle(), WM_COMMAND, IDM_ASSOCIATE_FILES, 0);
    EXPECT_TRUE(Checked(*window));
    const std::wstring program = ProgramPath();
    EXPECT_EQ(Default(L"Tarnwick"), L"Company of Heroes replay");
    EXPECT_EQ(Default(L"Tarnwick\\DefaultIcon"), L"\"" + program + L"\",0");
    EXPECT_EQ(Default(L"Tarnwick\\shell"), L"open");
    EXPECT_EQ(Default(L"Tarnwick\\shell\\open\\command"), L"\"" + program + L"\" \"%1\"");
    EXPECT_EQ(Default(L".rec"), L"Tarnwick");
    // The command must name a full path so that a launch from Explorer finds the program.
    EXPECT_NE(program.find(L'\\'), std::wstring::npos) << "a full path, not the bare program name";
    // A new window sees the association from the registry.
    window = StartWindow();
    EXPECT_TRUE(Checked(*window));
    SendMessageW(window->Handle(), WM_COMMAND, IDM_ASSOCIATE_FILES, 0);
    EXPECT_FALSE(Checked(*window));
    EXPECT_FALSE(Default(L"Tarnwick").has_value());
    EXPECT_FALSE(store.KeyExists(u"Tarnwick"));
    EXPECT_FALSE(store.KeyExists(u".rec"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AssociationTest, RecTakenOverIsKeptAndAnotherPathIsReplaced) {
    auto window = StartWindow();
    SendMessageW(window->Handle(), WM_COMMAND, IDM_ASSOCIATE_FILES, 0);
    // Another program takes .rec after the association was turned on. The next toggle turns it
    // off, removes Tarnwick's class and leaves the other program's value on .rec.
    root.SetString(L"Classes\\.rec", L"", L"OtherPlayer.rec");
    SendMessageW(window->Handle(), WM_COMMAND, IDM_ASSOCIATE_FILES, 0);
    EXPECT_FALSE(Checked(*window));
    EXPECT_FALSE(store.KeyExists(u"Tarnwick"));
    EXPECT_EQ(Default(L".rec"), L"OtherPlayer.rec");

    // A class whose command names another program shows as unchecked. Turning it on rewrites the
    // command with this program's path and takes .rec back.
    root.SetString(L"Classes\\Tarnwick\\shell\\open\\command", L"", L"\"D:\\Old\\tarnwick.exe\" \"%1\"");
    window = StartWindow();
    EXPECT_FALSE(Checked(*window));
    SendMessageW(window->Handle(), WM_COMMAND, IDM_ASSOCIATE_FILES, 0);
    EXPECT_TRUE(Checked(*window));
    EXPECT_EQ(Default(L"Tarnwick\\shell\\open\\command"), L"\"" + ProgramPath() + L"\" \"%1\"");
    EXPECT_EQ(Default(L".rec"), L"Tarnwick");
}

// Another program's class and an OpenWithProgids subkey under ".rec" (test keys of this test's
// own): on and off again gives ".rec" back as it was, with only this program's keys gone.
TEST_F(AssociationTest, TheEarlierClassAndTheSubkeysAreGivenBack) {
    struct Case { const char* name; std::optional<std::wstring> earlierClass; } cases[] = {
        {"another program's class", L"OtherPlayer.rec"},
        {"no default, only OpenWithProgids", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Classes is wiped at the start of each row, because the fixture's keys are shared across
        // the loop.
        RegDeleteTreeW(root.Get(), L"Classes");
        if (c.earlierClass) root.SetString(L"Classes\\.rec", L"", *c.earlierClass);
        // A value named after the other program, with empty data, is put under OpenWithProgids; it
        // must survive the association being turned on and off.
        root.SetString(L"Classes\\.rec\\OpenWithProgids", L"OtherPlayer.rec", L"");
        auto window = StartWindow();
        SendMessageW(window->Handle(), WM_COMMAND, IDM_ASSOCIATE_FILES, 0);
        EXPECT_TRUE(Checked(*window));
        EXPECT_EQ(Default(L".rec"), L"Tarnwick");
        SendMessageW(window->Handle(), WM_COMMAND, IDM_ASSOCIATE_FILES, 0);
        EXPECT_FALSE(Checked(*window));
        EXPECT_EQ(Default(L".rec"), c.earlierClass);
        EXPECT_TRUE(store.KeyExists(u".rec\\OpenWithProgids"));
        // The value still exists with its empty data, so NamedValue returns an empty string.
        EXPECT_EQ(store.NamedValue(u".rec\\OpenWithProgids", u"OtherPlayer.rec"), std::u16string());
        EXPECT_FALSE(store.KeyExists(u"Tarnwick"));
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(AssociationTest, RefusedWritesAreReported) {
    // Below a volatile key the system refuses the non-volatile keys of the association.
    HKEY volatileKey = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root.Get(), L"Volatile", 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                              &volatileKey, nullptr),
              ERROR_SUCCESS);
    // The handle is owned by UniqueKey, so it is closed when the test ends.
    win::UniqueKey owner(volatileKey);
    integration::win::RegistryAssociationStore refusing{HKEY_CURRENT_USER, root.Path() + L"\\Volatile"};
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell, Services{files, game, refusing}};
    ASSERT_TRUE(window.Create());
    SendMessageW(window.Handle(), WM_COMMAND, IDM_ASSOCIATE_FILES, 0);
    EXPECT_FALSE(Checked(window));
    // The refusal is reported exactly once, and the check mark stays off.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], L"Could not associate replay files (.rec) with Tarnwick: the registry refused the change.");
}

}  // namespace
}  // namespace tarnwick::app
