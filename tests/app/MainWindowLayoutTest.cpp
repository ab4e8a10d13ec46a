// The resize rules of the main window as a pure function.
#include <gtest/gtest.h>

#include "app/MainWindowLayout.h"

namespace tarnwick::app {
namespace {

TEST(MainWindowLayout, InitialClientSizeGivesTheCreationPlaces) {
    const MainWindowLayout layout = LayOutMainWindow(815, 595);
    struct Case {
        const char* name;
        LayoutRect actual;
        LayoutRect expected;
    };
    const Case cases[] = {
        {"tab strip", layout.tabStrip, {10, 295, 795, 270}},
        {"graph area", layout.graphArea, {20, 325, 775, 230}},
        {"chat log", layout.chatLog, {20, 340, 775, 215}},
        {"command log", layout.commandLog, {150, 325, 645, 230}},
        {"statistics header", layout.statsHeader, {20, 325, 775, 15}},
        {"allied tree", layout.alliedTree, {20, 345, 382, 210}},
        {"axis tree", layout.axisTree, {412, 345, 382, 210}},
        {"readme", layout.readme, {20, 325, 775, 230}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(MainWindowLayout, TreesTruncateHalfWidthsTowardZero) {
    struct Case {
        int width;
        int treeWidth;
        int axisX;
    };
    // (W - 40) / 2 is x.5 for odd W: both the width and the axis tree's x drop the half.
    const Case cases[] = {{815, 382, 412}, {816, 383, 413}, {799, 374, 404}, {800, 375, 405}};
    for (const Case& c : cases) {
        const MainWindowLayout layout = LayOutMainWindow(c.width, 600);
        EXPECT_EQ(layout.alliedTree.width, c.treeWidth) << c.width;
        EXPECT_EQ(layout.axisTree.width, c.treeWidth) << c.width;
        EXPECT_EQ(layout.axisTree.x, c.axisX) << c.width;
    }
}

TEST(MainWindowLayout, TreesNeverOverlap) {
    for (int width = 799; width <= 2000; ++width) {
        const MainWindowLayout layout = LayOutMainWindow(width, 600);
        EXPECT_LT(layout.alliedTree.x + layout.alliedTree.width, layout.axisTree.x) << width;
    }
}

TEST(MainWindowLayout, ProgressBarSitsInsideTheStatusBar) {
    EXPECT_EQ(LayOutProgressBar(799, 22), (LayoutRect{48, 4, 729, 16}));
}

}  // namespace
}  // namespace tarnwick::app
