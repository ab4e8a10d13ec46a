// Client pixels to game coordinates, computed as the Command Log's transform backwards.
#include "mapview/MapCoordinates.h"

#include <algorithm>
#include <string>

namespace tarnwick {
namespace {

int Truncated(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

}  // namespace

std::optional<GameCoordinates> GameCoordinatesAt(int x, int y, int side, const MapExtent& extent, const MapEntry& map) {
    if (side <= 0) return std::nullopt;
    const float p = static_cast<float>(side) / kMapPictureSize;
    const float mx = static_cast<float>(map.xMargin), my = static_cast<float>(map.yMargin);
    const float o = kMapViewPictureOrigin;
    const bool insideX = p * mx + o <= x && x <= side + o - p * mx;
    const bool insideY = p * my + o <= y && y <= side + o - p * my;
    if (!insideX || !insideY) return std::nullopt;
    const float spanX = kMapPictureSize * p - 2 * p * mx;
    const float spanY = kMapPictureSize * p - 2 * p * my;
    // A catalogue margin of half the picture would leave nothing to divide by.
    if (spanX <= 0 || spanY <= 0) return std::nullopt;
    const double w = static_cast<unsigned>(std::max(extent.width, 0));
    const double h = static_cast<unsigned>(std::max(extent.height, 0));
    return GameCoordinates{Truncated(w / spanX * (x - o - mx * p)), Truncated(h - h / spanY * (y - o - my * p))};
}

NarrowText CoordinatesText(const std::optional<GameCoordinates>& at) {
    return at ? DecimalText(at->x) + " , " + DecimalText(at->y) : NarrowText{};
}

}  // namespace tarnwick
