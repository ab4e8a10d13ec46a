// Turning a world position stored in a command into map coordinates, their text and map pixels.
#pragma once

#include <cstdint>

#include "gamedata/MapCatalogue.h"
#include "replay/Replay.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// One or two positions as text and as map-picture pixels; x2 and y2 stay 0 for one point.
struct DescribedPosition {
    NarrowText text;  // "(x , y)" or "(x , y) to (x2 , y2)" in world units from the map's corner
    int x = 0, y = 0, x2 = 0, y2 = 0;
};

// The position stored at position + offset (x at +0, height at +4, z at +8) and, with
// `twoPoints`, the second one 12 bytes further on. Bytes past the end of the replay read as 0.
DescribedPosition DescribePosition(const Replay& replay, Pos position, Pos offset, bool twoPoints,
                                   const MapExtent& extent, const MapEntry& map);

}  // namespace tarnwick
