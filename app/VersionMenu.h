// The "&Override ID data" popup: where it sits in the menu bar, and the items of bands from tarnwick.dat.
#pragma once

#include <windows.h>

#include "gamedata/BandNames.h"

namespace tarnwick::app {

// "&Override ID data" is the seventh item of "&Options", the second menu of the bar.
inline constexpr int kOptionsMenuPosition = 1;
inline constexpr int kOverridePopupPosition = 6;

HMENU OverridePopup(HMENU menuBar);

// One "External: NAME" item with command 5100 + band for every band after the built-in ones,
// at the end of the popup (after its last separator).
void AppendExternalBandItems(HMENU menuBar, const BandNameList& bands);

}  // namespace tarnwick::app
