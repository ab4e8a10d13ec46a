// Position decoding: the float's high bytes to a coordinate, and positions to text and map pixels.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "replay/WorldPosition.h"
#include "reports/PositionDecoding.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

TEST(DecodeCoordinate, EachExponentRowAndItsNegative) {
    const struct { std::uint8_t top, second, third; double value; } cases[] = {
        {0x40, 0, 0, 2.0},          {0x40, 64, 0, 3.0},          {0x40, 127, 9, 2 + 127 / 64.0},
        {0x40, 128, 0, 4.0},        {0x40, 160, 0, 5.0},         {0x41, 0, 0, 8.0},
        {0x41, 8, 0, 8.5},          {0x41, 128, 0, 16.0},        {0x41, 132, 0, 16.5},
        {0x42, 2, 0, 32.5},         {0x42, 128, 0, 64.0},        {0x42, 129, 0, 64.5},
        {0x43, 0, 0, 128.0},        {0x43, 5, 200, 133.0},       {0x43, 128, 0, 256.0},
        {0x43, 129, 64, 258.5},     {0x43, 255, 255, 510 + 255 / 128.0},
        // Magnitudes below 2 (0x3F and under), of 512 and above (0x44 and up), and zero.
        {0x3F, 128, 0, 0.0},        {0x44, 0, 0, 0.0},           {0x00, 0, 0, 0.0},
        {0x7F, 255, 255, 0.0},      {0xBF, 128, 0, 0.0},         {0xC4, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.top) << " " << int(c.second) << " " << int(c.third));
        EXPECT_EQ(DecodeCoordinate(c.top, c.second, c.third), c.value);
        EXPECT_EQ(DecodeCoordinate(static_cast<std::uint8_t>(c.top ^ 0x80), c.second, c.third), -c.value);
    }
}

TEST(DecodeCoordinate, EqualsTheStoredFloatWithoutItsLowBits) {
    for (const float v : {2.0f, 3.25f, 7.5f, 12.125f, 33.0f, 100.5f, 200.0f, 300.75f, 511.5f}) {
        for (const float s : {v, -v}) {
            std::uint32_t bits = std::bit_cast<std::uint32_t>(s);
            const auto b = [&](int i) { return static_cast<std::uint8_t>(bits >> (8 * i)); };
            EXPECT_EQ(DecodeCoordinate(b(3), b(2), b(1)), s);
        }
    }
}

// A replay holding position vectors (x, height, z) from position 0 on.
Replay Positions(std::initializer_list<float> values) {
    std::string bytes;
    for (const float v : values) bytes += test::LE32(std::bit_cast<std::uint32_t>(v));
    return Replay{bytes};
}

TEST(DescribePosition, TextAndPixelsWithMargins) {
    const MapEntry kListed{"Listed", 0, 0, 74};  // a catalogue map with a picture of its own
    const struct {
        const char* name;
        Replay replay;
        Pos offset;
        bool twoPoints;
        MapExtent extent;
        MapEntry map;
        const char* text;
        int x, y, x2, y2;
    } cases[] = {
        // 512 x 512 without margins: world (256 + 10, 256 - 20) scales by 225/512.
        {"NoMargins", Positions({10, 1, -20}), 0, false, {512, 512}, {}, "(266 , 236)", 116, 121, 0, 0},
        // Picture 225 - 2*12 = 201 wide, 225 - 2*25 = 175 high, the map 400 x 200.
        {"Margins", Positions({10, 1, -20}), 0, false, {400, 200}, {"m", 12, 25}, "(210 , 80)", 117, 130, 0, 0},
        {"Offset", Positions({99, 10, 1, -20}), 4, false, {400, 200}, {"m", 12, 25}, "(210 , 80)", 117, 130, 0, 0},
        // Truncation toward zero after adding half the extent (odd extents halve downward).
        {"Fractions", Positions({-2.5f, 0, 3.75f}), 0, false, {301, 101}, {}, "(147 , 53)", 109, 106, 0, 0},
        // Below 2 in magnitude reads 0: the middle of the map.
        {"Small", Positions({1.5f, 0, -0.25f}), 0, false, {400, 200}, {"m", 12, 25}, "(200 , 100)", 112, 112, 0, 0},
        {"TwoPoints", Positions({10, 1, -20, -50.5f, 1, 3}), 0, true, {400, 200}, {"m", 12, 25},
         "(210 , 80) to (149 , 103)", 117, 130, 86, 109},
        // Outside a catalogue map the pixels go past the picture; the drawing clips them.
        {"OutsideTheMap", Positions({300, 0, -300}), 0, false, {400, 200}, kListed, "(500 , -200)", 281, 450, 0, 0},
        // A map without a picture is a bare field: its marks keep to the field's edge.
        {"OutsideAnUnlistedField", Positions({300, 0, -300}), 0, false, {400, 200}, {"m", 12, 25}, "(500 , -200)",
         212, 199, 0, 0},
        {"OutsideAnUnlistedSquare", Positions({-300, 0, 300}), 0, false, {400, 200}, {}, "(-100 , 400)", 0, 0, 0, 0},
        {"PastTheEnd", Positions({10}), 0, true, {400, 200}, {}, "(210 , 100) to (200 , 100)", 118, 112, 112, 112},
        {"NegativePosition", Positions({10, 1, -20}), -40, false, {400, 200}, {}, "(200 , 100)", 112, 112, 0, 0},
        {"UnknownExtent", Positions({10, 1, -20}), 0, false, {0, 0}, kListed, "(10 , -20)", 2250, 4725, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DescribedPosition d = DescribePosition(c.replay, 0, c.offset, c.twoPoints, c.extent, c.map);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.x, c.x);
        EXPECT_EQ(d.y, c.y);
        EXPECT_EQ(d.x2, c.x2);
        EXPECT_EQ(d.y2, c.y2);
    }
}

}  // namespace
}  // namespace tarnwick

