// The ordered list of version band names.
#include "gamedata/BandNames.h"

#include <array>

namespace tarnwick {

const char* BuiltInBandName(VersionBand band) {
    // The position of each name is its band's index, so this order must match the band values.
    static constexpr std::array<const char*, kBuiltInBandCount> kNames = {
        "1.0 - 1.2",     "1.3 - 1.5",     "1.6 - 1.71",    "2.101", "2.102 - 2.103",
        "2.200 - 2.201", "2.300 - 2.301", "2.400",         "2.500 - 2.502", "2.6+"};
    // Any index at or past the ten built-in names gives the empty string.
    return band < kBuiltInBandCount ? kNames[band] : "";
}

BandNameList InitBandNameList() {
    BandNameList bands;
    // The list starts with exactly the built-in names, so appended bands take indices 10 and up.
    for (VersionBand band = 0; band < kBuiltInBandCount; ++band) bands.names.emplace_back(BuiltInBandName(band));
    return bands;
}

NarrowText BandName(const BandNameList& bands, VersionBand band) {
    // An out-of-range band gives empty text rather than failing.
    return band < bands.names.size() ? bands.names[band] : NarrowText{};
}

std::optional<VersionBand> FindBandByName(const BandNameList& bands, NarrowView name) {
    // Names past the 99-band limit are never matched. With duplicate names, the lowest index wins.
    for (std::size_t i = 0; i < bands.names.size() && i < kMaxBandCount; ++i) {
        if (bands.names[i] == name) return static_cast<VersionBand>(i);
    }
    return std::nullopt;
}

}  // namespace tarnwick
