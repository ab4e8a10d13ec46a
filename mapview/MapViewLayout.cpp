// The Map View Player's layout: the map as large as the client allows, controls to its right and below.
#include "mapview/MapViewLayout.h"

#include <algorithm>

namespace tarnwick {
namespace {

Rect At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

}  // namespace

MapViewLayout LayOutMapView(int clientWidth, int clientHeight) {
    const int fitting = std::max(std::min(clientHeight - 50, clientWidth - 175), 0);
    // Through a scale of the picture in single precision, as the painting uses it; for some
    // sizes this loses a pixel.
    const float scale = static_cast<float>(fitting) / 225.0f;
    const int s = static_cast<int>(scale * 225.0f);
    const int ch = clientHeight;
    MapViewLayout layout;
    layout.side = s;
    layout.controls = {
        {kTimeTrackbar, At(135, ch - 35, std::max(s - 115, 0), 40)},
        {kPlayButton, At(10, ch - 30, 25, 20)},
        {kFastButton, At(35, ch - 30, 25, 20)},
        {kFastestButton, At(60, ch - 30, 25, 20)},
        {kPauseButton, At(85, ch - 30, 25, 20)},
        {kStopButton, At(110, ch - 30, 25, 20)},
        {kFilterGroup, At(s + 20, 10, 140, 115)},
        {kMapViewPlayerFilter, At(s + 27, 25, 125, 200)},
        {kMapViewCommandFilter, At(s + 27, 50, 125, 200)},
        {kTimeRangeList, At(s + 27, 75, 125, 200)},
        {kPersistentCheck, At(s + 27, 100, 125, 20)},
        {kSyncCheck, At(s + 20, 135, 125, 20)},
        {kSyncOnceButton, At(s + 20, 155, 140, 20)},
        {kLabelsGroup, At(s + 20, 190, 140, 85)},
        {kConstructionCheck, At(s + 30, 210, 105, 20)},
        {kSpecialAbilitiesCheck, At(s + 30, 230, 105, 20)},
        {kUnitCommandsCheck, At(s + 30, 250, 105, 20)},
        {kCoordinatesGroup, At(s + 20, 290, 140, 50)},
        {kCoordinatesLabel, At(s + 45, 310, 100, 25)},
        {kTimeRangeGroup, At(s + 20, 360, 140, 70)},
        {kTimeLabel, At(s + 55, 380, 90, 40)},
    };
    return layout;
}

}  // namespace tarnwick
