// Position decoding: the float's high bytes to a world coordinate, then to the map picture.
#include "reports/PositionDecoding.h"

#include "replay/WorldPosition.h"

#include <algorithm>
#include <string>

namespace tarnwick {
namespace {

// Halving and scaling by the extent must not divide by zero on a map whose size was not found.
int AtLeastOne(int value) { return value > 0 ? value : 1; }

// x at +0 and z at +8 of a stored vector, each shifted so that the map's corner is 0.
struct WorldPoint {
    int x = 0;
    int y = 0;
};

WorldPoint WorldPointAt(const Replay& replay, std::int64_t p, const MapExtent& extent) {
    const unsigned halfWidth = static_cast<unsigned>(AtLeastOne(extent.width)) >> 1;
    const unsigned halfHeight = static_cast<unsigned>(AtLeastOne(extent.height)) >> 1;
    return {static_cast<int>(ReadWorldCoordinate(replay, p) + halfWidth),
            static_cast<int>(ReadWorldCoordinate(replay, p + 8) + halfHeight)};
}

// World x grows to the right and world z upward on the picture.
void ToPixels(WorldPoint point, const MapExtent& extent, const MapEntry& map, int& pixelX, int& pixelY) {
    const double xScale = (kMapPictureSize - 2.0 * map.xMargin) / AtLeastOne(extent.width);
    const double yScale = (kMapPictureSize - 2.0 * map.yMargin) / AtLeastOne(extent.height);
    pixelX = static_cast<int>(point.x * xScale + map.xMargin);
    pixelY = static_cast<int>((kMapPictureSize - map.yMargin) - point.y * yScale);
    // A map without a picture is drawn as a bare field; a position off its playable area (a
    // spawn, or a size read wrongly) is kept on the field's edge instead of outside it.
    if (map.bitmapId == kUnlistedMapBitmapId) {
        pixelX = std::clamp(pixelX, map.xMargin, kMapPictureSize - 1 - map.xMargin);
        pixelY = std::clamp(pixelY, map.yMargin, kMapPictureSize - 1 - map.yMargin);
    }
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a chain of string additions.
NarrowText PointText(WorldPoint point) {
    NarrowText text = "(";
    text += DecimalText(point.x);
    text += " , ";
    text += DecimalText(point.y);
    text += ")";
    return text;
}

}  // namespace

DescribedPosition DescribePosition(const Replay& replay, Pos position, Pos offset, bool twoPoints,
                                   const MapExtent& extent, const MapEntry& map) {
    DescribedPosition described;
    const std::int64_t at = std::int64_t{position} + offset;
    const WorldPoint first = WorldPointAt(replay, at, extent);
    described.text = PointText(first);
    ToPixels(first, extent, map, described.x, described.y);
    if (twoPoints) {
        const WorldPoint second = WorldPointAt(replay, at + 12, extent);
        described.text += " to " + PointText(second);
        ToPixels(second, extent, map, described.x2, described.y2);
    }
    return described;
}

}  // namespace tarnwick
