// The version band of a replay as read from its header (first stage of the detection).
#pragma once

#include <cstdint>

#include "replay/Replay.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// Index of a band of identifier data: 0-9 built in, 10 and up from "tarnwick.dat".
using VersionBand = std::uint8_t;
inline constexpr VersionBand kBuiltInBandCount = 10;

// Names of the built-in bands, in index order.
const char* BuiltInBandName(VersionBand band);

struct HeaderVersion {
    VersionBand band = 0;
    NarrowText versionText;  // "2.501", "2.502", "2.6+" or empty
};

HeaderVersion DetectVersionFromHeader(const Replay& replay);

// Second stage, with the command-stream reader: bands 1 and 3 are refined from the allied
// players' first commands (1 -> 2, 3 -> 4 or 5, and 4 back to 3 on ability codes); every other
// band stays. The analysis calls it after the slot check and only without an override:
//   VersionBand RefineVersionFromCommands(const Replay&, const PlayerList&, VersionBand band);

}  // namespace tarnwick
