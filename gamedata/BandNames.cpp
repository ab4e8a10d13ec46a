// The ordered list of version band names and the menu commands that choose them.
#include "gamedata/BandNames.h"

#include "replay/VisibleText.h"

namespace tarnwick {

BandNameList InitBandNameList() {
    BandNameList bands;
    for (VersionBand band = 0; band < kBuiltInBandCount; ++band) bands.names.emplace_back(BuiltInBandName(band));
    return bands;
}

NarrowText BandName(const BandNameList& bands, VersionBand band) {
    return band < bands.names.size() ? bands.names[band] : NarrowText{};
}

std::optional<VersionBand> FindBandByName(const BandNameList& bands, std::string_view name) {
    for (std::size_t i = 0; i < bands.names.size() && i < kMaxBandCount; ++i) {
        if (bands.names[i] == name) return static_cast<VersionBand>(i);
    }
    return std::nullopt;
}

int BandMenuCommand(VersionBand band) { return kFirstBandMenuCommand + band; }

// The name comes from the data file: a tab or line break of its own must not act in the menu.
NarrowText ExternalBandMenuText(const NarrowText& bandName) { return "External: " + VisibleText(bandName); }

}  // namespace tarnwick
