// Where the main window's controls go, as a pure function of the client size. At the smallest
// size every control keeps the place it always had; extra room goes to every view: the map
// picture, the match facts, the team lists and the tab area below them.
#pragma once

#include "win/ControlTable.h"

namespace tarnwick::app {

using LayoutRect = win::ControlPlace;

struct MainWindowLayout {
    // The top band: the match facts on the left, the teams in the middle, the map on the right.
    LayoutRect openReplayButton;
    LayoutRect matchInfo;
    LayoutRect gameSetupHeading;  // the picture above the game settings
    LayoutRect gameSettings;
    LayoutRect alliedHeading;     // the team heading pictures; the result badges lie on their right
    LayoutRect alliedList;
    LayoutRect alliedResult;
    LayoutRect axisHeading;
    LayoutRect axisList;
    LayoutRect axisResult;
    LayoutRect mapPicture;        // square
    LayoutRect openMapViewButton;
    // The tab area.
    LayoutRect tabStrip;
    LayoutRect graphArea;
    LayoutRect chatLog;
    LayoutRect showLag;
    LayoutRect commandLog;
    LayoutRect playerFilter;
    LayoutRect classFilter;
    LayoutRect filterButton;
    LayoutRect statsHeader;
    LayoutRect alliedTree;
    LayoutRect axisTree;
    LayoutRect readme;
    LayoutRect buildOrderPlayer;
    LayoutRect buildOrderTimings;
    LayoutRect buildOrderList;
};

// Up to this client size every control keeps its 2006 place (the window's smallest frame gives a
// little less on Windows and about this under Wine); the layout grows from here.
inline constexpr int kBaseClientWidth = 816;
inline constexpr int kBaseClientHeight = 560;

MainWindowLayout LayOutMainWindow(int clientWidth, int clientHeight);

// The progress bar inside the status bar, from the status bar's client size.
LayoutRect LayOutProgressBar(int statusWidth, int statusHeight);

}  // namespace tarnwick::app
