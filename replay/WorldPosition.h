// World coordinates as commands store them.
#pragma once

#include <cstdint>

#include "replay/Replay.h"

namespace tarnwick {

// A stored 32-bit float from its three high-order bytes (the lowest is ignored). Magnitudes from
// 2 up to 512 come back with their low mantissa bits dropped; everything else is 0.
double DecodeCoordinate(std::uint8_t top, std::uint8_t second, std::uint8_t third);

// The coordinate stored at p; 0 where it does not lie inside the replay.
double ReadWorldCoordinate(const Replay& replay, std::int64_t p);

}  // namespace tarnwick
