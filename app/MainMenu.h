// The main window's menu bar: the items an open replay enables and the version popup's bands.
#pragma once

#include <windows.h>

#include "gamedata/BandNames.h"

namespace tarnwick::app {

// Rename, copy-and-start and the version popup work on the open replay: greyed while none is.
void EnableReplayMenuItems(HWND window, bool enabled);

// The version popup's items for the bands of the list, redrawn in the bar.
void ShowBandMenuItems(HWND window, const BandNameList& bands);

}  // namespace tarnwick::app
