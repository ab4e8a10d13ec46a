// The maps we have pictures for, and finding the replay's map and its playable size.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "gamedata/VersionDetection.h"
#include "replay/Replay.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// Picture shown for a map that is not in the catalogue (a title picture, not a map).
inline constexpr int kUnlistedMapBitmapId = 59;

// One catalogue row, and the shape of the loaded replay's map. Margins are the blank columns
// (left and right) and rows (top and bottom) of the 225 x 225 picture.
struct MapEntry {
    NarrowText displayName;
    int xMargin = 0;
    int yMargin = 0;
    int bitmapId = kUnlistedMapBitmapId;
};

// The playable area in world units; each value within 1 to 2048 after IdentifyMap.
struct MapExtent {
    int width = 0;
    int height = 0;
};

struct MapIdentification {
    MapEntry currentMap;    // `CurrentMap`
    NarrowText mapName;     // shown in the match header: the display name of currentMap
    bool mapKnown = false;  // the map has a picture of its own
    MapExtent extent;
    NarrowText internalName;  // the map's file name as the replay stores it
};

struct MapCatalogueRow {
    std::string_view internalName;
    std::string_view otherInternalName;  // only Verrieres Ridge has two
    std::string_view displayName;
    int xMargin;
    int yMargin;
    int bitmapId;
};

// The 49 rows in the order they are compared.
std::span<const MapCatalogueRow> MapCatalogue();

// The file name of the map inside the replay, without its extension when it has one.
NarrowText FindMapInternalName(const Replay& replay);

// The catalogue row whose internal name equals the name exactly, or an unlisted map shown under
// that name.
MapEntry LookUpMap(std::string_view internalName);

// Width and height of the playable area; the fallback positions depend on the band.
MapExtent ReadMapExtent(const Replay& replay, VersionBand band);

MapIdentification IdentifyMap(const Replay& replay, VersionBand band);

}  // namespace tarnwick
