// The map catalogue, and reading the replay's map file name and playable size.
#include "gamedata/MapCatalogue.h"

#include <algorithm>


namespace tarnwick {
namespace {

// Turns a replay's stored map file name into a display name, a picture id and margins. IdentifyMap
// reads the internal name, looks it up here by exact match on either internal name, and reads the
// map's extent. Only for an unlisted map does SizedToExtent replace the zero margins with ones
// that give the field the map's proportions. Whether a map is known is decided by comparing its
// picture id with kUnlistedMapBitmapId.
constexpr std::array<MapCatalogueRow, 49> kMapCatalogue = {{
    {"2p_angoville farms", "", "Angoville", 0, 0, 60},
    {"2p_beaux lowlands", "", "Beaux Lowlands", 0, 43, 61},
    {"6p_hedgerow_siege", "", "Hedgerow Siege", 0, 0, 62},
    {"6p_hill 331", "", "Hill 331", 0, 0, 63},
    {"4p_lorraine", "", "Lorraine", 0, 0, 64},
    {"2p_lyon", "", "Lyon 2p", 20, 0, 65},
    {"4p_lyon", "", "Lyon 4p", 20, 0, 66},
    {"4p_mcgechaens war", "", "McGechean's War", 0, 0, 67},
    {"8p_montargis region", "", "Montargis Region", 0, 0, 68},
    {"6p_montherme", "", "Montherme", 0, 21, 69},
    {"4p_point_du_hoc", "", "Pointe du Hoc", 0, 0, 70},
    {"4p_rails and metal", "", "Rails and Metal", 0, 57, 71},
    {"8p_route_n13", "", "Route N13", 0, 0, 72},
    {"6p_seine_river_docks", "", "Seine River Docks", 0, 14, 73},
    {"2p_semois", "", "Semois", 0, 0, 74},
    {"4p_st hilaire", "", "St. Hilaire", 57, 0, 75},
    {"2p_sturzdorf", "", "Sturzdorf", 15, 0, 76},
    {"4p_vire river valley", "", "Vire River Valley", 58, 0, 77},
    {"2p_langres", "", "Langres", 0, 0, 78},
    {"2p_st_mere_dumont", "", "St. Mere Dumont", 45, 0, 79},
    {"2p_wrecked_train", "", "Wrecked Train", 0, 0, 80},
    {"2p_bernieres-sur-mer", "", "Bernieres-Sur-Mer", 0, 35, 81},
    {"2p_best", "", "Best", 0, 25, 82},
    {"2p_circle_wall", "", "Hinderdam", 0, 0, 83},
    {"2p_verrieres_ridge", "2p_verrieres_bunkers", "Verrieres Ridge", 0, 0, 84},
    {"4p_coastal_harbour", "", "Gilroy's Harbor", 33, 0, 85},
    {"4p_etavaux", "", "Etavaux", 0, 42, 86},
    {"4p_wolfheze", "", "Wolfheze", 0, 0, 87},
    {"6p_close_river_combat", "", "The Scheldt", 0, 0, 88},
    {"6p_drekplaats", "", "Drekplaats", 0, 0, 89},
    {"8p_best", "", "The Hochwald Gap", 0, 11, 90},
    {"4p_bedum", "", "Bedum", 0, 26, 91},
    {"4p_linden", "", "Linden", 0, 30, 92},
    {"4p_achelous river", "", "Achelous River", 0, 0, 93},
    {"2p_beach_assault", "", "Beach Assault", 13, 0, 94},
    {"4p_duclair", "", "Duclair", 0, 44, 95},
    {"4p_ecliptic_fields", "", "Ecliptic Fields", 0, 0, 96},
    {"2p_flooded_plains", "", "Flooded Plains", 0, 23, 97},
    {"2p_industrial_riverbed", "", "Industrial Riverbed", 0, 0, 98},
    {"8p_king_of_the_hill", "", "King of the Hill", 0, 0, 99},
    {"6p_red_ball_express", "", "Red Ball Express", 0, 39, 100},
    {"4p_road_to_montherme", "", "Road to Montherme", 59, 0, 101},
    {"2p_ruins_of_rouen", "", "Ruins of Rouen", 0, 0, 102},
    {"6p_villers_bocage", "", "Villers-Bocage", 0, 36, 103},
    {"6p_vimoutiers", "", "Vimoutiers", 0, 0, 104},
    {"assault_sourdeval", "", "Sourdeval", 0, 0, 105},
    {"panzerkrieg_industry", "", "Industry", 29, 0, 106},
    // The last two pictures are in the opposite order of their rows.
    {"panzerkrieg_hebecrevon", "", "Hebecrevon", 46, 0, 108},
    {"stonewall_boucamps", "", "Boucamps", 0, 0, 107},
}};

}  // namespace

// A span over the static table, valid for the whole process.
std::span<const MapCatalogueRow> MapCatalogue() { return kMapCatalogue; }

MapEntry LookUpMap(NarrowView internalName) {
    for (const MapCatalogueRow& row : kMapCatalogue) {
        // Rows are tried in table order and the first match wins; an empty otherInternalName is
        // skipped, so an empty replay name matches no row.
        if (row.internalName == internalName || (!row.otherInternalName.empty() && row.otherInternalName == internalName)) {
            return {NarrowText(row.displayName), row.xMargin, row.yMargin, row.bitmapId};
        }
    }
    // An unlisted map keeps its internal name as its display name, with zero margins and the
    // unlisted picture id.
    return {NarrowText(internalName), 0, 0, kUnlistedMapBitmapId};
}

// A map without a picture of its own is drawn as a plain field with the map's proportions,
// centred in the picture: the longer side spans it, the shorter one gets equal margins.
MapEntry SizedToExtent(MapEntry map, const MapExtent& extent) {
    // A zero or negative size leaves the map unchanged, which also keeps the division below away
    // from zero.
    if (extent.width <= 0 || extent.height <= 0) return map;
    // At least a pixel, so that even a sliver of a map leaves a field to draw on.
    const int shortSide = std::max(1, static_cast<int>(static_cast<long long>(kMapPictureSize) *
                                                       std::min(extent.width, extent.height) /
                                                       std::max(extent.width, extent.height)));
    // The odd remainder is rounded up: 225 - 168 = 57, so the margin is (57 + 1) / 2 = 29 on each
    // side.
    const int margin = (kMapPictureSize - shortSide + 1) / 2;
    // Only the shorter dimension gets margins; a square map keeps both at 0.
    map.xMargin = extent.width < extent.height ? margin : 0;
    map.yMargin = extent.height < extent.width ? margin : 0;
    return map;
}

MapIdentification IdentifyMap(const Replay& replay, VersionBand band) {
    MapIdentification result;
    result.internalName = FindMapInternalName(replay);
    result.currentMap = LookUpMap(result.internalName);
    result.mapName = result.currentMap.displayName;
    // Known is decided by the picture id, not the name, because an unlisted map keeps its own name
    // as display name.
    result.mapKnown = result.currentMap.bitmapId != kUnlistedMapBitmapId;
    result.extent = ReadMapExtent(replay, band);
    // Sizing happens after the extent is read and only for unlisted maps; catalogue rows keep
    // their own margins.
    if (!result.mapKnown) result.currentMap = SizedToExtent(result.currentMap, result.extent);
    return result;
}

}  // namespace tarnwick
