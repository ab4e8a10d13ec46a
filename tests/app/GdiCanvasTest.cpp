// The GDI canvas puts each drawing call's pixels where the canvas interface says.
#include <gtest/gtest.h>

#include <functional>

#include "win/GdiCanvas.h"
#include "win/MemoryPicture.h"

namespace tarnwick::win {
namespace {

// Canvas calls take Rgb values. GetPixel returns COLORREF, so each colour also has an RGB
// counterpart for the probes.
constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kBlue{0, 0, 200};
constexpr COLORREF kWhiteRef = RGB(255, 255, 255);

// at is the pixel to read, and expected is its COLORREF after the drawing call.
struct Probe {
    Point at;
    COLORREF expected;
};

struct DrawCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<Probe> probes;
};

class GdiCanvasTest : public testing::TestWithParam<DrawCase> {};

// The 40 by 40 picture is filled white first, so every pixel a call must not touch reads white.
TEST_P(GdiCanvasTest, PixelsLandWhereTheCallSays) {
    MemoryPicture picture(nullptr, 40, 40);
    {
        GdiCanvas canvas(picture.Dc());
        canvas.FillRect({0, 0, 40, 40}, kWhite);
        GetParam().draw(canvas);
    }
    for (const Probe& probe : GetParam().probes)
        EXPECT_EQ(GetPixel(picture.Dc(), probe.at.x, probe.at.y), probe.expected) << probe.at.x << "," << probe.at.y;
}

const COLORREF kRedRef = RGB(200, 0, 0);
const COLORREF kBlueRef = RGB(0, 0, 200);

// Probes sit on both sides of each edge. FillRect {5, 5, 10, 10} must paint 5 to 9 and leave 10
// white, and FrameRect paints only its border, so its centre stays white.
INSTANTIATE_TEST_SUITE_P(
    Calls, GdiCanvasTest,
    testing::Values(
        // Right and bottom lie outside, as in GDI.
        DrawCase{"FillRect", [](Canvas& c) { c.FillRect({5, 5, 10, 10}, kRed); },
                 {{{5, 5}, kRedRef}, {{9, 9}, kRedRef}, {{10, 10}, kWhiteRef}, {{4, 5}, kWhiteRef}}},
        DrawCase{"FrameRect", [](Canvas& c) { c.FrameRect({5, 5, 15, 15}, kRed); },
                 {{{5, 5}, kRedRef}, {{14, 14}, kRedRef}, {{10, 10}, kWhiteRef}, {{15, 15}, kWhiteRef}}},
        // The end point of a line is not drawn.
        DrawCase{"Line", [](Canvas& c) { c.Line({2, 20}, {30, 20}, Pen{kBlue, 1}); },
                 {{{2, 20}, kBlueRef}, {{29, 20}, kBlueRef}, {{30, 20}, kWhiteRef}, {{15, 21}, kWhiteRef}}},
        DrawCase{"FilledPolygon",
                 [](Canvas& c) { c.Polygon({{5, 5}, {35, 5}, {35, 35}, {5, 35}}, Pen{kBlue, 1}, kRed); },
                 {{{5, 5}, kBlueRef}, {{20, 20}, kRedRef}, {{37, 37}, kWhiteRef}}},
        DrawCase{"HollowPolygon",
                 [](Canvas& c) { c.Polygon({{5, 5}, {35, 5}, {35, 35}, {5, 35}}, Pen{kBlue, 1}, std::nullopt); },
                 {{{20, 5}, kBlueRef}, {{20, 20}, kWhiteRef}}},
        DrawCase{"FilledEllipse", [](Canvas& c) { c.Ellipse({10, 10, 30, 30}, Pen{kBlue, 1}, kRed); },
                 {{{20, 20}, kRedRef}, {{10, 10}, kWhiteRef}, {{20, 10}, kBlueRef}}},
        DrawCase{"Pixel", [](Canvas& c) { c.Pixel({7, 8}, kRed); },
                 {{{7, 8}, kRedRef}, {{8, 8}, kWhiteRef}}},
        // An opaque background fills the text's cell from its top-left corner.
        DrawCase{"TextWithBackground", [](Canvas& c) { c.Text({0, 0}, "W", Font{}, kBlack, kRed); },
                 {{{0, 0}, kRedRef}}},
        DrawCase{"TextWithFace",
                 [](Canvas& c) { c.Text({0, 0}, "\xc9", Font{"Arial", 14, 700}, kBlack, kBlue); },
                 {{{0, 0}, kBlueRef}}}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Text colour, opaque background mode and the current font are set or read first. After the canvas
// draws red text with another font and no background, all three must read as before.
TEST(GdiCanvas, LeavesTheDcAsItFoundIt) {
    MemoryPicture picture(nullptr, 20, 20);
    SetTextColor(picture.Dc(), RGB(1, 2, 3));
    SetBkMode(picture.Dc(), OPAQUE);
    HGDIOBJ font = GetCurrentObject(picture.Dc(), OBJ_FONT);
    {
        GdiCanvas canvas(picture.Dc());
        canvas.Text({0, 0}, "x", Font{"Arial", 12, 400}, kRed, std::nullopt);
    }
    EXPECT_EQ(GetTextColor(picture.Dc()), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(picture.Dc()), OPAQUE);
    EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_FONT), font);
}

}  // namespace
}  // namespace tarnwick::win
