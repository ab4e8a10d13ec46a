// The map catalogue, and reading the replay's map file name and playable size.
#include "gamedata/MapCatalogue.h"

#include <cstdint>
#include <optional>

namespace tarnwick {
namespace {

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

constexpr int kMaxMapDimension = 2048;
constexpr int kFallbackMapDimension = 256;

// Where the map path ends (exclusive). `prefixed` when a 32-bit length before the text
// gave its end (the game's layout); otherwise it runs to the first 0 byte.
struct MapPathSpan {
    Pos folderHit = kNotFound;  // the "mp\" within the path
    std::int64_t end = 0;
    bool prefixed = false;
};

// The path runs through a folder "mp" (the game's maps) or "MP" (custom maps stored as
// "Scenarios\MP\NAME"). The current game stores it as a length-prefixed string followed by
// 4 (game maps) or 16 (custom maps) non-zero hash bytes, so the first 0 byte is no end marker
// there. Older replays are taken to end the path with a 0 byte.
std::optional<MapPathSpan> FindMapPath(const Replay& replay) {
    MapPathSpan span;
    span.folderHit = Find(replay, "mp\\", 0);
    if (span.folderHit == kNotFound) span.folderHit = Find(replay, "MP\\", 0);
    if (span.folderHit == kNotFound) return std::nullopt;
    const Pos zero = Find(replay, std::string_view("\0", 1), span.folderHit);
    span.end = zero == kNotFound ? Size(replay) : zero;
    // Walk back over the path's text to its length field: the text holds no 0 byte, while the
    // length field's high byte is 0, so the walk ends there at the latest.
    for (std::int64_t start = span.folderHit; start >= 4; --start) {
        const std::int64_t end = start + U32(replay, static_cast<Pos>(start - 4));
        if (end >= span.folderHit + 3 && end <= span.end) {
            span.end = end;
            span.prefixed = true;
            break;
        }
        if (Byte(replay, static_cast<Pos>(start - 1)) == 0) break;
    }
    return span;
}

// A signed 16-bit value; a read that does not lie wholly inside the replay gives 0.
int ReadDimension(const Replay& replay, std::int64_t p) {
    if (p < 0 || p + 2 > Size(replay)) return 0;
    return static_cast<std::int16_t>(U16(replay, static_cast<Pos>(p)));
}

bool InRange(int value) { return value >= 1 && value <= kMaxMapDimension; }
bool InRange(const MapExtent& extent) { return InRange(extent.width) && InRange(extent.height); }

// Width at q, height at q + 4.
MapExtent ReadExtentAt(const Replay& replay, std::int64_t q) {
    return {ReadDimension(replay, q), ReadDimension(replay, q + 4)};
}

// The scenario description (DATASDSC) keeps the size right after the map's texts: the path,
// 16 hash bytes, a 32-bit word (2 in every replay seen), three UTF-16 texts each after its
// 32-bit length (name, second name, description), the player count, then width and height as
// 32-bit words. Custom maps have plain-text descriptions, which defeats the "$" position.
std::optional<MapExtent> ReadDescribedExtent(const Replay& replay) {
    const std::optional<MapPathSpan> path = FindMapPath(replay);
    if (!path || !path->prefixed) return std::nullopt;
    const Pos folderInfo = Find(replay, "FOLDINFO", 0);
    const std::int64_t limit = folderInfo == kNotFound ? Size(replay) : folderInfo;
    std::int64_t p = path->end + 16 + 4;
    for (int text = 0; text < 3; ++text) {
        if (p + 4 > limit) return std::nullopt;
        p += 4 + 2 * static_cast<std::int64_t>(U32(replay, static_cast<Pos>(p)));
    }
    p += 4;
    if (p + 8 > limit) return std::nullopt;
    return ReadExtentAt(replay, p);
}

}  // namespace

std::span<const MapCatalogueRow> MapCatalogue() { return kMapCatalogue; }

NarrowText FindMapInternalName(const Replay& replay) {
    const std::optional<MapPathSpan> path = FindMapPath(replay);
    if (!path) return {};
    std::int64_t end = path->end;
    const Pos lastBackslash = RFind(replay, "\\", static_cast<Pos>(end - 1));
    if (lastBackslash == kNotFound || lastBackslash >= end) return {};
    // Drop an extension ".xxx"; a name without one is kept whole.
    if (end - 4 > lastBackslash && Byte(replay, static_cast<Pos>(end - 4)) == '.') end -= 4;
    return Slice(replay, lastBackslash + 1, static_cast<Pos>(end - lastBackslash - 1));
}

MapEntry LookUpMap(std::string_view internalName) {
    for (const MapCatalogueRow& row : kMapCatalogue) {
        if (row.internalName == internalName || (!row.otherInternalName.empty() && row.otherInternalName == internalName)) {
            return {NarrowText(row.displayName), row.xMargin, row.yMargin, row.bitmapId};
        }
    }
    return {NarrowText(internalName), 0, 0, kUnlistedMapBitmapId};
}

MapExtent ReadMapExtent(const Replay& replay, VersionBand band) {
    const Pos folderInfo = Find(replay, "FOLDINFO", 0);
    const MapExtent first = ReadExtentAt(replay, static_cast<std::int64_t>(RFind(replay, "$", folderInfo)) + 16);
    if (InRange(first)) return first;

    std::int64_t q = static_cast<std::int64_t>(folderInfo) - (band <= 2 ? 21 : 33);
    if (const Pos hit = Find(replay, "menumouseover", 0); hit != kNotFound) q = hit - 15;
    if (const Pos hit = Find(replay, "sound/", 0); hit != kNotFound) q = hit - 12;
    const MapExtent second = ReadExtentAt(replay, q);
    if (InRange(second)) return second;

    if (const std::optional<MapExtent> described = ReadDescribedExtent(replay); described && InRange(*described)) {
        return *described;
    }
    return {InRange(second.width) ? second.width : kFallbackMapDimension,
            InRange(second.height) ? second.height : kFallbackMapDimension};
}

MapIdentification IdentifyMap(const Replay& replay, VersionBand band) {
    MapIdentification result;
    result.internalName = FindMapInternalName(replay);
    result.currentMap = LookUpMap(result.internalName);
    result.mapName = result.currentMap.displayName;
    result.mapKnown = result.currentMap.bitmapId != kUnlistedMapBitmapId;
    result.extent = ReadMapExtent(replay, band);
    return result;
}

}  // namespace tarnwick
