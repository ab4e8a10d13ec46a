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

// At most 99 bands: the shell's version menu numbers one command per band in a block of 99, and
// the index travels as one byte. That leaves room for 89 bands from tarnwick.dat.
inline constexpr std::size_t kMaxBandCount = 99;

// Names of the built-in bands, in index order; empty past them.
const char* BuiltInBandName(VersionBand band);

// The ten built-in names in index order.
BandNameList InitBandNameList();

// The band's name, or empty text for an index past the end of the list.
NarrowText BandName(const BandNameList& bands, VersionBand band);

// The first band whose name equals the text exactly, if any.
std::optional<VersionBand> FindBandByName(const BandNameList& bands, NarrowView name);

}  // namespace tarnwick
