// The ordered list of version band names: ten built in, more appended from tarnwick.dat.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "replay/VersionDetection.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// A band's index is its position here.
struct BandNameList {
    std::vector<NarrowText> names;
};

// At most 99 bands: menu commands 5100 + index must stay below 5199 ("Auto-detect"), and the
// index travels as one byte. That leaves room for 89 bands from tarnwick.dat.
inline constexpr std::size_t kMaxBandCount = 99;

// Names of the built-in bands, in index order; empty past them.
const char* BuiltInBandName(VersionBand band);

// The ten built-in names in index order.
BandNameList InitBandNameList();

// The band's name, or empty text for an index past the end of the list.
NarrowText BandName(const BandNameList& bands, VersionBand band);

// The first band whose name equals the text exactly, if any.
std::optional<VersionBand> FindBandByName(const BandNameList& bands, std::string_view name);

// Version menu commands of the shell: 5100 + band chooses a band, 5199 returns to detection.
inline constexpr int kFirstBandMenuCommand = 5100;
inline constexpr int kAutoDetectMenuCommand = 5199;
int BandMenuCommand(VersionBand band);
// Text of the menu item of a band from tarnwick.dat: "External: " and the name as written.
NarrowText ExternalBandMenuText(const NarrowText& bandName);

}  // namespace tarnwick
