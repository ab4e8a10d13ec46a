// Which band's identifier names an analysis uses, and how the version line shows it.
#include "gamedata/VersionSelection.h"

namespace tarnwick {

VersionBand IdTablesBand(VersionBand detectedBand, const VersionOverride& choice) {
    return choice.active ? choice.band : detectedBand;
}

NarrowText VersionText(const HeaderVersion& detected, const VersionOverride& choice, const BandNameList& bands) {
    if (choice.active) return BandName(bands, choice.band) + "*";
    return detected.versionText.empty() ? BandName(bands, detected.band) : detected.versionText;
}

}  // namespace tarnwick
