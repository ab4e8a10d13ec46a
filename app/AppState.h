// The application's one state record: the game data, the replay path, and the replay that is open.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "gamedata/GameData.h"
#include "mapview/MapMarks.h"
#include "replay/Replay.h"

namespace tarnwick::app {

// A replay that loaded and passed the signature test, with what its last analysis found. Kept
// together so that the bytes and the analysis cannot disagree.
struct OpenedReplay {
    Replay replay;
    AnalysisResult analysis;
};

struct AppState {
    std::wstring programFolder;  // where the external identifier data file is looked for
    GameData gameData = BuiltInGameData();  // band names and tarnwick.dat, read once at start-up
    std::wstring replayPath;     // written by the command line and the open dialog
    std::optional<OpenedReplay> opened;  // nothing until a replay opens, and again after a failed load
    std::vector<HWND> modelessDialogs;   // open modeless dialogs, which the message loop serves
    MapViewFlags mapViewFlags;   // the Map View's options, kept while it is closed; the run's drawing uses them
    MarkCursor markCursor;       // where a cumulative drawing of the map picture goes on
};

}  // namespace tarnwick::app
