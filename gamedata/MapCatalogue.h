// The maps we have pictures for, and which of them a replay was played on.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "replay/MapReader.h"
#include "replay/Replay.h"
#include "replay/TextEncoding.h"
#include "replay/VersionDetection.h"

namespace tarnwick {

// The map picture is this many pixels square; the catalogue's margins are measured in it.
inline constexpr int kMapPictureSize = 225;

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

struct MapIdentification {
    MapEntry currentMap;    // `CurrentMap`
    NarrowText mapName;     // shown in the match header: the display name of currentMap
    bool mapKnown = false;  // the map has a picture of its own
    MapExtent extent;
    NarrowText internalName;  // the map's file name as the replay stores it
};

struct MapCatalogueRow {
    NarrowView internalName;
    NarrowView otherInternalName;  // only Verrieres Ridge has two
    NarrowView displayName;
    int xMargin;
    int yMargin;
    int bitmapId;
};

// The 49 rows in the order they are compared.
std::span<const MapCatalogueRow> MapCatalogue();

// The catalogue row whose internal name equals the name exactly, or an unlisted map shown under
// that name.
MapEntry LookUpMap(NarrowView internalName);

// An unlisted map's margins from its size in world units, so that its field has the map's shape.
MapEntry SizedToExtent(MapEntry map, const MapExtent& extent);

MapIdentification IdentifyMap(const Replay& replay, VersionBand band);

}  // namespace tarnwick
