// Finding the game (retail install or Steam's Relaunch) and copying a replay into its playback folder.
#pragma once

#include <optional>
#include <string>

#include "integration/GameSystem.h"

namespace tarnwick::integration {

inline constexpr const char16_t* kRetailUninstallKey =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Company of Heroes";
inline constexpr const char16_t* kRetailUninstallKeyWow64 =
    u"SOFTWARE\\WoW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Company of Heroes";
inline constexpr const char16_t* kSteamUserKey = u"Software\\Valve\\Steam";
inline constexpr const char16_t* kSteamMachineKey = u"SOFTWARE\\WOW6432Node\\Valve\\Steam";

struct GameInstall {
    bool found = false;
    const char* error = "";          // the message when not found
    std::u16string installFolder;    // the working folder of the game
    std::u16string executable;       // installFolder + "\RelicCOH.exe"
    std::u16string userFolderName;   // "Company of Heroes" or "Company of Heroes Relaunch" under "My Games"
};

// The retail install from its uninstall key first (the WoW6432Node key when the first cannot be
// opened); when that gives no install folder, the Steam release in any of Steam's libraries.
GameInstall LocateGame(GameSystem& system);

// Where the copy goes: documents + "\My Games\" + the install's user folder + "\playback\temp_tarnwick.rec".
std::u16string PlaybackCopyPath(const std::u16string& documentsFolder, const GameInstall& install);

// The game's playback folder, where its replays lie; nothing when the game or the documents folder
// cannot be found. Whether the folder exists is for the caller to see.
std::optional<std::u16string> LocatePlaybackFolder(GameSystem& system);

// The messages go to the user through these, as information, error and OK/Cancel boxes.
class PlaybackPrompts {
public:
    virtual ~PlaybackPrompts() = default;
    virtual void Info(const std::u16string& text) = 0;
    virtual void Error(const std::u16string& text) = 0;
    virtual bool AskOkCancel(const std::u16string& text) = 0;
};

// Copies the replay file into the game's playback folder and, when `start`, offers to start the game.
void CopyReplayToPlayback(GameSystem& system, PlaybackPrompts& prompts, const std::u16string& replayPath, bool start);

}  // namespace tarnwick::integration
