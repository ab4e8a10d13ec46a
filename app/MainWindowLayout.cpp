// The main window's resize rules; everything not named here keeps its place and size.
#include "app/MainWindowLayout.h"

namespace tarnwick::app {

MainWindowLayout LayOutMainWindow(int clientWidth, int clientHeight) {
    const int w = clientWidth;
    const int h = clientHeight;
    // The two trees split the width in floating point, truncated toward zero, so odd widths
    // leave the gap between them one pixel wider rather than letting them overlap.
    const double half = (w - 40) / 2.0;
    const int treeWidth = static_cast<int>(half - 5);
    const int axisTreeX = static_cast<int>(half + 25);
    MainWindowLayout layout;
    layout.tabStrip = {10, 295, w - 20, h - 325};
    layout.graphArea = {20, 325, w - 40, h - 365};
    layout.chatLog = {20, 340, w - 40, h - 380};
    layout.commandLog = {150, 325, w - 170, h - 365};
    layout.statsHeader = {20, 325, w - 40, 15};
    layout.alliedTree = {20, 345, treeWidth, h - 385};
    layout.axisTree = {axisTreeX, 345, treeWidth, h - 385};
    layout.readme = {20, 325, w - 40, h - 365};
    // The Build Order tab: the player box at (20, 325), its key timings beside it, the steps below.
    layout.buildOrderTimings = {190, 328, w - 210, 18};
    layout.buildOrderList = {20, 352, w - 40, h - 392};
    return layout;
}

LayoutRect LayOutProgressBar(int statusWidth, int statusHeight) {
    return {48, 4, statusWidth - 70, statusHeight - 6};
}

}  // namespace tarnwick::app
