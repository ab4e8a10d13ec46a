// The "Export ID data..." command: a save dialog, then the identifier export written to the chosen file.
#pragma once

#include <windows.h>

#include "app/Dialogs.h"
#include "gamedata/GameData.h"

namespace tarnwick::app {

// A failed write is reported: without a message it would look like success.
inline constexpr wchar_t kIdExportWriteError[] = L"Problem writing ID data file.";

void ExportIdData(HWND owner, Dialogs& dialogs, const GameData& gameData);

}  // namespace tarnwick::app
