// Position decoding: the float's high bytes to a world coordinate, then to the map picture.
#include "reports/PositionDecoding.h"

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

double CoordinateAt(const Replay& replay, std::int64_t p) {
    if (p < 0 || p > INT32_MAX - 3) return 0.0;
    const Pos at = static_cast<Pos>(p);
    return DecodeCoordinate(Byte(replay, at + 3), Byte(replay, at + 2), Byte(replay, at + 1));
}

WorldPoint WorldPointAt(const Replay& replay, std::int64_t p, const MapExtent& extent) {
    const unsigned halfWidth = static_cast<unsigned>(AtLeastOne(extent.width)) >> 1;
    const unsigned halfHeight = static_cast<unsigned>(AtLeastOne(extent.height)) >> 1;
    return {static_cast<int>(CoordinateAt(replay, p) + halfWidth),
            static_cast<int>(CoordinateAt(replay, p + 8) + halfHeight)};
}

// World x grows to the right and world z upward on the picture.
void ToPixels(WorldPoint point, const MapExtent& extent, const MapEntry& map, int& pixelX, int& pixelY) {
    const double xScale = (kMapPictureSize - 2.0 * map.xMargin) / AtLeastOne(extent.width);
    const double yScale = (kMapPictureSize - 2.0 * map.yMargin) / AtLeastOne(extent.height);
    pixelX = static_cast<int>(point.x * xScale + map.xMargin);
    pixelY = static_cast<int>((kMapPictureSize - map.yMargin) - point.y * yScale);
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a chain of string additions.
std::string PointText(WorldPoint point) {
    std::string text = "(";
    text += std::to_string(point.x);
    text += " , ";
    text += std::to_string(point.y);
    text += ")";
    return text;
}

}  // namespace

double DecodeCoordinate(std::uint8_t top, std::uint8_t second, std::uint8_t third) {
    // The sign and the exponent's high bits sit in the top byte; the exponent's low bit is the
    // second byte's top bit, so each exponent row splits at 128.
    const double a2 = second;
    const bool high = second >= 128;
    double magnitude = 0.0;
    switch (top & 0x7F) {
        case 0x40: magnitude = high ? 4 + (a2 - 128) / 32 : 2 + a2 / 64; break;
        case 0x41: magnitude = high ? 16 + (a2 - 128) / 8 : 8 + a2 / 16; break;
        case 0x42: magnitude = high ? 64 + (a2 - 128) / 2 : 32 + a2 / 4; break;
        case 0x43: magnitude = high ? 256 + 2 * (a2 - 128) + third / 128.0 : 128 + a2; break;
        default: return 0.0;
    }
    return (top & 0x80) != 0 ? -magnitude : magnitude;
}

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
