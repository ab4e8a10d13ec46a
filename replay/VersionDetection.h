// The version band of a replay as read from its header (first stage of the detection).
#pragma once

#include <cstdint>

#include "replay/Replay.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// Index of a band of identifier data: 0-9 built in, 10 and up from "tarnwick.dat".
using VersionBand = std::uint8_t;
inline constexpr VersionBand kBuiltInBandCount = 10;

struct HeaderVersion {
    VersionBand band = 0;
    NarrowText versionText;  // "2.501", "2.502", "2.6+" or empty
};

HeaderVersion DetectVersionFromHeader(const Replay& replay);

// The second stage, from the commands, is RefineVersionFromCommands in VersionRefinement.h.

}  // namespace tarnwick
