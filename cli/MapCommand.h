// `map`: what the Map View shows at a moment of the match, as an SVG picture.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "cli/ExitCodes.h"
#include "cli/ReplayAnalysis.h"
#include "gamedata/MapCatalogue.h"

namespace tarnwick::cli {

struct MapOptions {
    std::optional<int> atSeconds;  // nothing: the end of the match
    int rangeRow = 0;              // 0 cumulative, 1 to 6 the time windows of the Map View
    int player = 0;                // 0 every player, otherwise a player number (1, 2, ...)
    int kind = 0;                  // 0 every kind, otherwise a mark kind 1 to 7
    bool labels = false;           // names on buildings, defenses, unit commands and abilities
    int size = kMapPictureSize;    // the picture's side in pixels; the drawing is scaled to it
};

// Draws the map (a plain field in the map pictures' palette) with the selected marks into
// `outFile` ("-": standard output), `size` pixels square.
int RunMapCommand(const AnalysedReplay& analysed, const MapOptions& map, const std::filesystem::path& outFile,
                  std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
