// Which band's identifier names an analysis uses, and how the version line shows it.
#include "gamedata/VersionSelection.h"

namespace tarnwick {

std::optional<VersionOverride> VersionOverrideFromMenuCommand(int command, const BandNameList& bands) {
    if (command == kAutoDetectMenuCommand) return VersionOverride{};
    const int band = command - kFirstBandMenuCommand;
    if (band < 0 || static_cast<std::size_t>(band) >= bands.names.size() ||
        static_cast<std::size_t>(band) >= kMaxBandCount) {
        return std::nullopt;
    }
    return VersionOverride{true, static_cast<VersionBand>(band)};
}

VersionBand IdTablesBand(VersionBand detectedBand, const VersionOverride& choice) {
    return choice.active ? choice.band : detectedBand;
}

NarrowText VersionText(const HeaderVersion& detected, const VersionOverride& choice, const BandNameList& bands) {
    if (choice.active) return BandName(bands, choice.band) + "*";
    return detected.versionText.empty() ? BandName(bands, detected.band) : detected.versionText;
}

}  // namespace tarnwick
