// The player filters of the Command Log and the Map View: "All Players", then row n for player n.
#pragma once

#include <windows.h>

#include <vector>

#include "replay/PlayerRecord.h"

namespace tarnwick::win {

// Players' whole names, control and bidi characters shown as their visible stand-ins.
void FillPlayerFilter(HWND filter, const std::vector<PlayerRecord>& players);

}  // namespace tarnwick::win
