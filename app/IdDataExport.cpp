// Identifier export from the menu.
#include "app/IdDataExport.h"

#include <filesystem>

#include "win/WideText.h"
#include "gamedata/IdExport.h"
#include "platform/SafeFileWrite.h"

namespace tarnwick::app {

// A cancelled save dialog ends the command without writing. Otherwise the band names and external
// identifiers become narrow text, handed to WriteFileAtomically, and only a failed write is
// reported.
void ExportIdData(HWND owner, Dialogs& dialogs, const GameData& gameData) {
    const std::optional<std::wstring> path = dialogs.ChooseTextFilePath(owner, win::WideFrom1252(Windows1252FromBytes(kDefaultIdExportFileName)));
    if (!path) return;
    const NarrowText text = ExportIdText(gameData.bandNames, gameData.externalIds);
    if (!WriteFileAtomically(std::filesystem::path(*path), BytesOf(text))) dialogs.ShowError(owner, kIdExportWriteError);
}

}  // namespace tarnwick::app
