// Copying a replay to the game's playback folder: where the game is found, the messages and their order.
#include <gtest/gtest.h>

#include <functional>

#include "integration/PlaybackLaunch.h"
#include "tests/support/FakeGameSystem.h"

namespace tarnwick::integration {
namespace {

using test::FakeGameSystem;
using Root = RegistryRoot;

// Records each prompt in order, prefixed with its kind, so a case can check both which dialogs
// appeared and in what sequence. AskOkCancel answers with answerOk.
class RecordedPrompts final : public PlaybackPrompts {
public:
    void Info(const std::u16string& text) override { shown.push_back(u"info: " + text); }
    void Error(const std::u16string& text) override { shown.push_back(u"error: " + text); }
    bool AskOkCancel(const std::u16string& text) override {
        shown.push_back(u"ask: " + text);
        return answerOk;
    }
    std::vector<std::u16string> shown;
    bool answerOk = true;
};

const std::u16string kReplay = u"C:\\Replays\\game.rec";
// Retail and Steam installs use different playback folders under Documents. The copy always lands
// in one of these as "temp_tarnwick.rec".
const std::u16string kRetailPlayback = u"C:\\Users\\Pat\\Documents\\My Games\\Company of Heroes\\playback";
const std::u16string kSteamPlayback = u"C:\\Users\\Pat\\Documents\\My Games\\Company of Heroes Relaunch\\playback";
const std::u16string kRelaunch = u"\\steamapps\\common\\Company of Heroes Relaunch";

// Sets up a retail install: InstallLocation under the given machine key, plus an existing retail
// playback folder.
void Retail(FakeGameSystem& s, const std::u16string& key, const std::u16string& folder) {
    s.SetString(Root::LocalMachine, key, u"InstallLocation", folder);
    s.folders.insert(kRetailPlayback);
}

// Sets up a Steam install. SteamPath is stored in lowercase with forward slashes, while the
// libraries file is filed under the backslashed form, so the Steam cases pass only if the lookup
// turns the separators round. RelicCOH.exe is placed only in gameLibrary's Relaunch folder.
void SteamWithLibraries(FakeGameSystem& s, const std::string& vdf, const std::u16string& gameLibrary) {
    s.SetString(Root::CurrentUser, kSteamUserKey, u"SteamPath", u"c:/program files (x86)/steam");
    s.textFiles[u"c:\\program files (x86)\\steam\\steamapps\\libraryfolders.vdf"] = vdf;
    s.files.insert(gameLibrary + kRelaunch + u"\\RelicCOH.exe");
    s.folders.insert(kSteamPlayback);
}

// A libraries file listing Steam's own folder as "0" and D:\SteamLibrary as "1". Each backslash
// inside a quoted path is doubled, as the file format escapes it.
const std::string kTwoLibraries =
    "\"libraryfolders\" { \"0\" { \"path\" \"c:\\\\program files (x86)\\\\steam\" } \"1\" { \"path\" \"D:\\\\SteamLibrary\" } }";

// setUp arranges the fake before the call. shown is the complete list of prompts expected, in
// order.
struct Case {
    const char* name;
    std::function<void(FakeGameSystem&)> setUp;
    bool start;
    bool answerOk;
    std::vector<std::u16string> shown;
    std::u16string copiedTo;  // empty: no copy
    std::u16string started;   // empty: not started
};

// A started entry reads "<folder>\RelicCOH.exe -nomovies in <folder>", meaning the program and
// then its working folder. A retail key that has no InstallLocation gives the location error
// unless Steam has the game. The second retail key is never tried in its place.
TEST(PlaybackLaunch, FindsTheGameAndSaysWhatHappened) {
    const Case cases[] = {
        {"retail key, copy only", [](FakeGameSystem& s) { Retail(s, kRetailUninstallKey, u"C:\\Games\\CoH"); }, false, true,
         {u"info: Replay copied to playback folder."}, kRetailPlayback + u"\\temp_tarnwick.rec", u""},
        {"retail key, start", [](FakeGameSystem& s) { Retail(s, kRetailUninstallKey, u"C:\\Games\\CoH"); }, true, true,
         {u"ask: Press OK to start COH."}, kRetailPlayback + u"\\temp_tarnwick.rec",
         u"C:\\Games\\CoH\\RelicCOH.exe -nomovies in C:\\Games\\CoH"},
        {"retail key, start cancelled keeps the copy",
         [](FakeGameSystem& s) { Retail(s, kRetailUninstallKey, u"C:\\Games\\CoH"); }, true, false,
         {u"ask: Press OK to start COH."}, kRetailPlayback + u"\\temp_tarnwick.rec", u""},
        {"only the WoW6432Node key", [](FakeGameSystem& s) { Retail(s, kRetailUninstallKeyWow64, u"E:\\CoH\\"); }, true,
         true, {u"ask: Press OK to start COH."}, kRetailPlayback + u"\\temp_tarnwick.rec",
         u"E:\\CoH\\\\RelicCOH.exe -nomovies in E:\\CoH\\"},
        {"first key without a location is not passed over for the second",
         [](FakeGameSystem& s) {
             // This key exists but holds no InstallLocation.
             s.keys.insert({Root::LocalMachine, kRetailUninstallKey});
             Retail(s, kRetailUninstallKeyWow64, u"E:\\CoH");
         },
         false, true, {u"error: Unable to find CoH installation location in registry."}, u"", u""},
        {"only Steam, game in Steam's own folder",
         [](FakeGameSystem& s) { SteamWithLibraries(s, "\"libraryfolders\" {}", u"c:\\program files (x86)\\steam"); },
         true, true, {u"ask: Press OK to start COH."}, kSteamPlayback + u"\\temp_tarnwick.rec",
         u"c:\\program files (x86)\\steam" + kRelaunch + u"\\RelicCOH.exe -nomovies in c:\\program files (x86)\\steam" +
             kRelaunch},
        {"only Steam, game in the second of two libraries",
         [](FakeGameSystem& s) { SteamWithLibraries(s, kTwoLibraries, u"D:\\SteamLibrary"); }, true, true,
         {u"ask: Press OK to start COH."}, kSteamPlayback + u"\\temp_tarnwick.rec",
         u"D:\\SteamLibrary" + kRelaunch + u"\\RelicCOH.exe -nomovies in D:\\SteamLibrary" + kRelaunch},
        {"Steam from the machine key",
         [](FakeGameSystem& s) {
             // Steam is found through the machine key's InstallPath instead of the user key.
             s.SetString(Root::LocalMachine, kSteamMachineKey, u"InstallPath", u"C:\\Steam");
             s.textFiles[u"C:\\Steam\\steamapps\\libraryfolders.vdf"] = kTwoLibraries;
             s.files.insert(u"D:\\SteamLibrary" + kRelaunch + u"\\RelicCOH.exe");
             s.folders.insert(kSteamPlayback);
         },
         false, true, {u"info: Replay copied to playback folder."}, kSteamPlayback + u"\\temp_tarnwick.rec", u""},
        {"retail key without location, Steam has it",
         [](FakeGameSystem& s) {
             s.keys.insert({Root::LocalMachine, kRetailUninstallKey});
             SteamWithLibraries(s, kTwoLibraries, u"D:\\SteamLibrary");
         },
         false, true, {u"info: Replay copied to playback folder."}, kSteamPlayback + u"\\temp_tarnwick.rec", u""},
        {"Steam without the game",
         [](FakeGameSystem& s) {
             // Steam is present, but the game lies in neither listed library, so this counts as
             // missing registry information.
             SteamWithLibraries(s, kTwoLibraries, u"D:\\Elsewhere");
         },
         true, true, {u"error: Unable to find CoH registry information."}, u"", u""},
        {"nothing installed", [](FakeGameSystem&) {}, true, true, {u"error: Unable to find CoH registry information."},
         u"", u""},
        {"retail key without a location", [](FakeGameSystem& s) { s.keys.insert({Root::LocalMachine, kRetailUninstallKey}); },
         true, true, {u"error: Unable to find CoH installation location in registry."}, u"", u""},
        {"missing playback folder",
         [](FakeGameSystem& s) {
             Retail(s, kRetailUninstallKey, u"C:\\Games\\CoH");
             // Without the playback folder the copy fails, and no question about starting is
             // asked.
             s.folders.clear();
         },
         true, true, {u"error: An error occurred while trying to copy replay to playback folder."}, u"", u""},
        {"no documents folder",
         [](FakeGameSystem& s) {
             Retail(s, kRetailUninstallKey, u"C:\\Games\\CoH");
             // With no Documents folder, no playback path can be formed, and the same copy error
             // appears.
             s.documents.reset();
         },
         false, true, {u"error: An error occurred while trying to copy replay to playback folder."}, u"", u""},
    };
    for (const Case& c : cases) {
        FakeGameSystem system;
        system.files.insert(kReplay);
        c.setUp(system);
        RecordedPrompts prompts;
        prompts.answerOk = c.answerOk;
        // The copy is made before the start question, so a cancelled start still leaves the copy.
        // When start is set, the question replaces the success message.
        CopyReplayToPlayback(system, prompts, kReplay, c.start);
        EXPECT_EQ(prompts.shown, c.shown) << c.name;
        if (c.copiedTo.empty()) {
            EXPECT_TRUE(system.copies.empty()) << c.name;
        } else {
            ASSERT_EQ(system.copies.size(), 1u) << c.name;
            EXPECT_EQ(system.copies[0], std::make_pair(kReplay, c.copiedTo)) << c.name;
        }
        // A start is expected exactly once when started is set, and never otherwise.
        EXPECT_EQ(system.starts, c.started.empty() ? std::vector<std::u16string>{} : std::vector{c.started}) << c.name;
    }
}

}  // namespace
}  // namespace tarnwick::integration
