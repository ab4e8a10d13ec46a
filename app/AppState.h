// The application's one state record: the game data, the replay path, and the replay that is open.
#pragma once

#include <string>

#include "app/ReplaySession.h"
#include "gamedata/GameData.h"
#include "mapview/MapMarks.h"
#include "win/ModelessDialogs.h"

namespace tarnwick::app {

struct AppState {
    std::wstring programFolder;  // where the external identifier data file is looked for
    GameData gameData = BuiltInGameData();  // band names and tarnwick.dat, read once at start-up
    std::wstring replayPath;     // written by the command line and the open dialog
    ReplaySession session;
    win::ModelessDialogs modelessDialogs;  // the message loop serves them
    MapViewFlags mapViewFlags;   // the Map View's options, kept while it is closed; the run's drawing uses them
};

}  // namespace tarnwick::app
