// The replay's map as its bytes give it: the map's file name and the playable size.
#pragma once

#include "replay/Replay.h"
#include "replay/TextEncoding.h"
#include "replay/VersionDetection.h"

namespace tarnwick {

// The playable area in world units; each value within 1 to 2048 after ReadMapExtent.
struct MapExtent {
    int width = 0;
    int height = 0;
};

// The file name of the map inside the replay, without its extension when it has one.
NarrowText FindMapInternalName(const Replay& replay);

// Width and height of the playable area; the fallback positions depend on the band.
MapExtent ReadMapExtent(const Replay& replay, VersionBand band);

}  // namespace tarnwick
