// The "&Override ID data" popup: its place in the menu bar, its band items and their commands.
#pragma once

#include <windows.h>

#include <optional>

#include "gamedata/BandNames.h"
#include "gamedata/VersionSelection.h"

namespace tarnwick::app {

// "&Override ID data" is the seventh item of "&Options", the second menu of the bar.
inline constexpr int kOptionsMenuPosition = 1;
inline constexpr int kOverridePopupPosition = 6;

HMENU OverridePopup(HMENU menuBar);

// The command of a band's item: the first band's number (resources/ResourceIds.h) plus the band.
int BandMenuCommand(VersionBand band);
// Text of the item of a built-in band: "Parse with NAME data".
NarrowText BuiltInBandMenuText(const NarrowText& bandName);
// Text of the item of a band from tarnwick.dat: "External: " and the name as written.
NarrowText ExternalBandMenuText(const NarrowText& bandName);

// Puts one item per band below "Auto-detect" and its separator, replacing what was there: the
// built-in bands, a separator, then the bands from tarnwick.dat.
void FillBandItems(HMENU menuBar, const BandNameList& bands);

// Ticks what the last analysis used: "Auto-detect" unless a band was chosen, and the band whose
// data it read.
void TickBandInUse(HMENU menuBar, bool bandChosen, VersionBand bandInUse);

// Auto-detect runs without override; a band's command forces that band when the list has it.
// Any other command is not a version command.
std::optional<VersionOverride> VersionOverrideFromMenuCommand(int command, const BandNameList& bands);

}  // namespace tarnwick::app
