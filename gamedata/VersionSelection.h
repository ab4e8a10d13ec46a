// Which band's identifier names an analysis uses: the detected one, or one the user forced.
#pragma once


#include "gamedata/BandNames.h"
#include "replay/VersionDetection.h"

namespace tarnwick {

// The override argument of an analysis run. It lasts for one run: opening a replay or choosing
// "Auto-detect" runs without it. It changes only the identifier names; the tick marker, the
// command codes and the record layout still follow the detected band.
struct VersionOverride {
    bool active = false;
    VersionBand band = 0;
};

// The band whose identifier tables the run builds.
VersionBand IdTablesBand(VersionBand detectedBand, const VersionOverride& choice);

// The version text shown in the match header: with an override, the chosen band's name and "*";
// otherwise the text from the header (e.g. "2.502") or, when there is none, the band's name.
NarrowText VersionText(const HeaderVersion& detected, const VersionOverride& choice, const BandNameList& bands);

}  // namespace tarnwick
