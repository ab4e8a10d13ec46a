// Where the game is, where its playback folder lies, and the copy-and-start sequence with its messages.
#include "integration/PlaybackLaunch.h"

#include <algorithm>
#include <vector>

#include "integration/SteamLibraries.h"
#include "replay/TextEncoding.h"

namespace tarnwick::integration {

namespace {

// The retail game's folder under "My Games"; the Relaunch name serves both as that folder and as
// the game's folder in a Steam library.
constexpr const char16_t* kRetailUserFolder = u"Company of Heroes";
constexpr const char16_t* kRelaunchFolder = u"Company of Heroes Relaunch";

// Steam writes its own path with forward slashes; the game's paths are shown with backslashes.
std::u16string WithBackslashes(std::u16string path) {
    std::replace(path.begin(), path.end(), u'/', u'\\');
    while (path.size() > 3 && path.back() == u'\\') path.pop_back();
    return path;
}

GameInstall InstallAt(const std::u16string& folder, const char16_t* userFolderName) {
    // An empty error marks success, and the executable always sits directly in the given folder.
    return {true, "", folder, folder + u"\\RelicCOH.exe", userFolderName};
}

// Steam's own folder first (it is always a library), then the libraries its list names.
std::vector<std::u16string> SteamLibraryFolders(GameSystem& system) {
    std::vector<std::u16string> folders;
    const auto add = [&folders](const std::u16string& folder) {
        // Empty folders and exact repeats are skipped; the comparison is case-sensitive, so
        // "C:\Steam" and "c:\steam" are both kept.
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    };
    // Tried in this order; the current user's key holds "SteamPath", and the machine keys hold
    // "InstallPath".
    const std::pair<RegistryRoot, std::u16string_view> steamKeys[] = {
        {RegistryRoot::CurrentUser, kSteamUserKey}, {RegistryRoot::LocalMachine, kSteamMachineKey},
        {RegistryRoot::LocalMachine, u"SOFTWARE\\Valve\\Steam"}};
    for (const auto& [root, key] : steamKeys) {
        const auto steam = system.RegistryString(root, key, root == RegistryRoot::CurrentUser ? u"SteamPath" : u"InstallPath");
        if (!steam || steam->empty()) continue;
        const std::u16string steamFolder = WithBackslashes(*steam);
        add(steamFolder);
        // When the list cannot be read, the Steam folder is still searched, because it was added
        // above.
        const auto list = system.ReadSmallFile(steamFolder + u"\\steamapps\\libraryfolders.vdf");
        if (!list) continue;
        // A library path that does not convert from UTF-8 is skipped.
        for (const std::string& path : ParseLibraryFolderPaths(*list))
            if (const auto wide = Utf16FromUtf8(path)) add(WithBackslashes(*wide));
    }
    return folders;
}

std::optional<GameInstall> FindSteamInstall(GameSystem& system) {
    // The first library holding the executable wins, so Steam's own folder is checked before the
    // libraries its list names.
    for (const std::u16string& library : SteamLibraryFolders(system)) {
        const std::u16string folder = library + u"\\steamapps\\common\\" + kRelaunchFolder;
        if (system.FileExists(folder + u"\\RelicCOH.exe")) return InstallAt(folder, kRelaunchFolder);
    }
    return std::nullopt;
}

}  // namespace

GameInstall LocateGame(GameSystem& system) {
    const char16_t* key = kRetailUninstallKey;
    // The WoW6432Node key is used only when the first key is absent; retailKey is true when either
    // key exists.
    if (!system.RegistryKeyExists(RegistryRoot::LocalMachine, key)) key = kRetailUninstallKeyWow64;
    const bool retailKey = system.RegistryKeyExists(RegistryRoot::LocalMachine, key);
    if (retailKey) {
        // The folder is taken as the key holds it: a trailing backslash gives two before the file name.
        if (const auto folder = system.RegistryString(RegistryRoot::LocalMachine, key, u"InstallLocation"))
            return InstallAt(*folder, kRetailUserFolder);
    }
    // Steam is also searched when a retail key exists but has no InstallLocation, and the error
    // then says so.
    if (auto steam = FindSteamInstall(system)) return *steam;
    GameInstall none;
    none.error = retailKey ? "Unable to find CoH installation location in registry."
                           : "Unable to find CoH registry information.";
    return none;
}

namespace {

std::u16string PlaybackFolder(const std::u16string& documentsFolder, const GameInstall& install) {
    // For example, "D:\Docs" with a Relaunch install gives "D:\Docs\My Games\Company of Heroes
    // Relaunch\playback".
    return documentsFolder + u"\\My Games\\" + install.userFolderName + u"\\playback";
}

}  // namespace

std::u16string PlaybackCopyPath(const std::u16string& documentsFolder, const GameInstall& install) {
    return PlaybackFolder(documentsFolder, install) + u"\\temp_tarnwick.rec";
}

std::optional<std::u16string> LocatePlaybackFolder(GameSystem& system) {
    const GameInstall install = LocateGame(system);
    const std::optional<std::u16string> documents = system.DocumentsFolder();
    // An empty documents folder counts as none.
    if (!install.found || !documents || documents->empty()) return std::nullopt;
    return PlaybackFolder(*documents, install);
}

void CopyReplayToPlayback(GameSystem& system, PlaybackPrompts& prompts, const std::u16string& replayPath, bool start) {
    const GameInstall install = LocateGame(system);
    // The install error is narrow text, shown after conversion from Windows-1252.
    if (!install.found) return prompts.Error(FromWindows1252(install.error));
    // Without a documents folder the copy would land somewhere else entirely; that is a failed copy.
    const std::optional<std::u16string> documents = system.DocumentsFolder();
    if (!documents || documents->empty() || !system.CopyFileReplacing(replayPath, PlaybackCopyPath(*documents, install)))
        return prompts.Error(u"An error occurred while trying to copy replay to playback folder.");
    if (!start) return prompts.Info(u"Replay copied to playback folder.");
    if (prompts.AskOkCancel(u"Press OK to start COH."))
        system.StartProgram(install.executable, u"-nomovies", install.installFolder);
}

}  // namespace tarnwick::integration
