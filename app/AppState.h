// The application's one state record: what is loaded, from where, and what the last analysis found.
#pragma once

#include <string>

#include "gamedata/GameData.h"
#include "analysis/Analysis.h"
#include "replay/Replay.h"

namespace tarnwick::app {

struct AppState {
    std::wstring programFolder;  // where the external identifier data file is looked for
    GameData gameData = BuiltInGameData();  // band names and tarnwick.dat, read once at start-up
    std::wstring replayPath;     // written by the command line and the open dialog
    Replay replay;               // the last file read, also when it was rejected
    AnalysisResult analysis;     // of the last successful open
    bool analysed = false;
};

}  // namespace tarnwick::app
