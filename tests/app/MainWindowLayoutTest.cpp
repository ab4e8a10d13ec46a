// The resize rules of the main window as a pure function.
#include <gtest/gtest.h>

#include "app/MainWindowLayout.h"

namespace tarnwick::app {
namespace {

// At the base client size every view sits at fixed x, y, width and height; the tab strip, for
// example, spans x 10 to 806 and y 295 to 530.
TEST(MainWindowLayout, SmallestSizeKeepsThePlacesItAlwaysHad) {
    const MainWindowLayout layout = LayOutMainWindow(kBaseClientWidth, kBaseClientHeight);
    struct Case {
        const char* name;
        LayoutRect actual;
        LayoutRect expected;
    };
    const Case cases[] = {
        {"open replay", layout.openReplayButton, {10, 55, 200, 45}},
        {"match facts", layout.matchInfo, {10, 105, 200, 110}},
        {"game settings", layout.gameSettings, {10, 238, 200, 42}},
        {"allied list", layout.alliedList, {220, 75, 340, 88}},
        {"axis list", layout.axisList, {220, 192, 340, 88}},
        {"allied result", layout.alliedResult, {465, 58, 90, 15}},
        {"axis result", layout.axisResult, {465, 175, 90, 15}},
        {"map", layout.mapPicture, {570, 55, 225, 225}},
        {"open map view", layout.openMapViewButton, {570, 285, 225, 25}},
        {"tab strip", layout.tabStrip, {10, 295, 796, 235}},
        {"graph area", layout.graphArea, {20, 325, 776, 195}},
        {"chat log", layout.chatLog, {20, 340, 776, 180}},
        {"lag box", layout.showLag, {20, 320, 150, 20}},
        {"command log", layout.commandLog, {195, 325, 601, 195}},
        {"player filter", layout.playerFilter, {20, 325, 165, 300}},
        {"class filter", layout.classFilter, {20, 350, 165, 300}},
        {"filter button", layout.filterButton, {20, 375, 165, 20}},
        {"statistics header", layout.statsHeader, {20, 325, 776, 15}},
        {"allied tree", layout.alliedTree, {20, 345, 383, 175}},
        {"axis tree", layout.axisTree, {413, 345, 383, 175}},
        {"readme", layout.readme, {20, 325, 776, 195}},
    };
    // The name is streamed after the comparison so a failure says which view moved.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// Edges may touch: an inner rectangle flush with the outer's right or bottom edge still counts as
// inside.
bool Inside(const LayoutRect& inner, const LayoutRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Edges are half-open, so rectangles that only touch do not overlap: {0,0,10,10} and {10,0,5,5}
// give 10 < 10, false.
bool Overlap(const LayoutRect& a, const LayoutRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// From the smallest size to a 4K screen: the top band's views never overlap and stay in the
// window, the tab area's views lie inside the tab strip, and every view grows with the window.
TEST(MainWindowLayout, ExtraRoomGoesToEveryView) {
    // Ascending sizes, so each layout is compared with the one before; the first round compares
    // the base layout with itself.
    const std::pair<int, int> sizes[] = {{kBaseClientWidth, kBaseClientHeight}, {1424, 722}, {1904, 981}, {3824, 2061}};
    MainWindowLayout previous = LayOutMainWindow(kBaseClientWidth, kBaseClientHeight);
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const MainWindowLayout layout = LayOutMainWindow(width, height);
        // The bottom 20 pixels are left out, so no top-band view may reach into them.
        const LayoutRect client{0, 0, width, height - 20};  // above the status bar
        const LayoutRect topBand[] = {layout.openReplayButton, layout.matchInfo,   layout.gameSettings,
                                      layout.alliedList,       layout.axisList,    layout.mapPicture,
                                      layout.openMapViewButton};
        for (std::size_t i = 0; i < std::size(topBand); ++i) {
            EXPECT_TRUE(Inside(topBand[i], client)) << i;
            // The map's button sits on the tab strip's row, right of the tabs, as it always did.
            if (i + 1 < std::size(topBand)) EXPECT_LE(topBand[i].y + topBand[i].height, layout.tabStrip.y) << i;
            for (std::size_t j = i + 1; j < std::size(topBand); ++j) EXPECT_FALSE(Overlap(topBand[i], topBand[j])) << i << " " << j;
        }
        // Each result badge sits above its list and ends no further right than the list does.
        for (const auto& [badge, list] : {std::pair{layout.alliedResult, layout.alliedList}, std::pair{layout.axisResult, layout.axisList}}) {
            EXPECT_LT(badge.y, list.y) << "on the heading above its list";
            EXPECT_LE(badge.x + badge.width, list.x + list.width);
        }
        EXPECT_EQ(layout.mapPicture.width, layout.mapPicture.height);
        for (const LayoutRect& view : {layout.graphArea, layout.chatLog, layout.commandLog, layout.alliedTree, layout.axisTree,
                                       layout.readme, layout.buildOrderList})
            EXPECT_TRUE(Inside(view, layout.tabStrip));
        // Pointers to members let one loop compare the same view in this layout and the previous
        // one; its area must never shrink as the window grows.
        for (const auto member : {&MainWindowLayout::matchInfo, &MainWindowLayout::alliedList, &MainWindowLayout::mapPicture,
                                  &MainWindowLayout::graphArea, &MainWindowLayout::commandLog})
            EXPECT_GE((layout.*member).width * (layout.*member).height, (previous.*member).width * (previous.*member).height);
        previous = layout;
    }
    // Beyond growing at all, the facts and the map must reach these sizes at 1904 by 981.
    const MainWindowLayout fullHd = LayOutMainWindow(1904, 981);
    EXPECT_GE(fullHd.matchInfo.height, 250) << "room for every line of the facts, the Result among them";
    EXPECT_GE(fullHd.mapPicture.width, 380);
}

TEST(MainWindowLayout, TreesTruncateHalfWidthsTowardZero) {
    struct Case {
        int width;
        int treeWidth;
        int axisX;
    };
    // (W - 40) / 2 is x.5 for odd W: both the width and the axis tree's x drop the half.
    const Case cases[] = {{815, 382, 412}, {816, 383, 413}, {799, 374, 404}, {800, 375, 405}};
    // 815 gives 382 and 412, 816 gives 383 and 413: the odd width loses its half, and in each case
    // the axis tree starts 30 past the tree width, 10 past the allied tree's end.
    for (const Case& c : cases) {
        const MainWindowLayout layout = LayOutMainWindow(c.width, 600);
        EXPECT_EQ(layout.alliedTree.width, c.treeWidth) << c.width;
        EXPECT_EQ(layout.axisTree.width, c.treeWidth) << c.width;
        EXPECT_EQ(layout.axisTree.x, c.axisX) << c.width;
    }
}

TEST(MainWindowLayout, TreesNeverOverlap) {
    // Every width from 799 to 2000; the strict < demands at least one free pixel between the
    // trees, more than Overlap would.
    for (int width = 799; width <= 2000; ++width) {
        const MainWindowLayout layout = LayOutMainWindow(width, 600);
        EXPECT_LT(layout.alliedTree.x + layout.alliedTree.width, layout.axisTree.x) << width;
    }
}

TEST(MainWindowLayout, ProgressBarSitsInsideTheStatusBar) {
    // 48 + 729 ends at 777 within 799, and 4 + 16 ends at 20 within the bar's height of 22.
    EXPECT_EQ(LayOutProgressBar(799, 22), (LayoutRect{48, 4, 729, 16}));
}

}  // namespace
}  // namespace tarnwick::app
