// The main window's layout: the 2006 places at the smallest size, and how extra room is shared.
#include "app/MainWindowLayout.h"

#include <algorithm>

namespace tarnwick::app {
namespace {

constexpr int kBaseMapSide = 225;
constexpr int kBaseTopBand = 295;  // where the tab strip starts
constexpr int kBaseFactsWidth = 200;
constexpr int kBaseListsWidth = 340;
constexpr int kHeadingWidth = 340;  // the team heading pictures

}  // namespace

MainWindowLayout LayOutMainWindow(int clientWidth, int clientHeight) {
    const int w = clientWidth;
    const int h = clientHeight;
    const int extraWidth = std::max(w - kBaseClientWidth, 0);
    const int extraHeight = std::max(h - kBaseClientHeight, 0);
    // The map grows with two fifths of the extra height, as far as two fifths of the extra width
    // allows; the top band grows with it, so the facts and the lists grow as tall.
    const int grow = std::min(extraHeight * 2 / 5, extraWidth * 2 / 5);
    const int mapSide = kBaseMapSide + grow;
    const int top = kBaseTopBand + grow;
    // The width the map did not take goes two fifths to the facts, three fifths to the lists.
    const int spareWidth = extraWidth - grow;
    const int factsWidth = kBaseFactsWidth + spareWidth * 2 / 5;
    const int listsWidth = kBaseListsWidth + (spareWidth - spareWidth * 2 / 5);
    const int listsX = 10 + factsWidth + 10;
    const int mapX = listsX + listsWidth + 10;
    const int halfGrow = grow / 2;

    MainWindowLayout layout;
    layout.openReplayButton = {10, 55, factsWidth, 45};
    layout.matchInfo = {10, 105, factsWidth, 110 + grow};
    layout.gameSetupHeading = {10, 223 + grow, factsWidth, 15};
    layout.gameSettings = {10, 238 + grow, factsWidth, 42};
    layout.alliedHeading = {listsX, 55, listsWidth, 20};
    layout.alliedList = {listsX, 75, listsWidth, 88 + halfGrow};
    // The badges sit at the right end of the heading pictures, which keep their width.
    const int badgeX = listsX + std::min(listsWidth, kHeadingWidth) - 95;
    layout.alliedResult = {badgeX, 58, 90, 15};
    layout.axisHeading = {listsX, 172 + halfGrow, listsWidth, 20};
    layout.axisList = {listsX, 192 + halfGrow, listsWidth, 88 + grow - halfGrow};
    layout.axisResult = {badgeX, 175 + halfGrow, 90, 15};
    layout.mapPicture = {mapX, 55, mapSide, mapSide};
    layout.openMapViewButton = {mapX, 285 + grow, mapSide, 25};

    // The two trees split the width in floating point, truncated toward zero, so odd widths
    // leave the gap between them one pixel wider rather than letting them overlap.
    const double half = (w - 40) / 2.0;
    const int treeWidth = static_cast<int>(half - 5);
    const int axisTreeX = static_cast<int>(half + 25);
    const int below = h - top;  // the tab area's height and the status bar's
    layout.tabStrip = {10, top, w - 20, below - 30};
    layout.graphArea = {20, top + 30, w - 40, below - 70};
    layout.chatLog = {20, top + 45, w - 40, below - 85};
    layout.showLag = {20, top + 25, 150, 20};
    // The filter column is wide enough for its longest class, "Special Unit Commands".
    layout.commandLog = {195, top + 30, w - 215, below - 70};
    layout.playerFilter = {20, top + 30, 165, 300};
    layout.classFilter = {20, top + 55, 165, 300};
    layout.filterButton = {20, top + 80, 165, 20};
    layout.statsHeader = {20, top + 30, w - 40, 15};
    layout.alliedTree = {20, top + 50, treeWidth, below - 90};
    layout.axisTree = {axisTreeX, top + 50, treeWidth, below - 90};
    layout.readme = {20, top + 30, w - 40, below - 70};
    // The Build Order tab: the player box, its key timings beside it in two lines (a British
    // player's trucks make them long), the steps below.
    layout.buildOrderPlayer = {20, top + 30, 160, 300};
    layout.buildOrderTimings = {190, top + 27, w - 210, 32};
    layout.buildOrderList = {20, top + 62, w - 40, below - 102};
    return layout;
}

LayoutRect LayOutProgressBar(int statusWidth, int statusHeight) {
    return {48, 4, statusWidth - 70, statusHeight - 6};
}

}  // namespace tarnwick::app
