// The Map View Player's controls: their ids, texts and list rows, and where each one goes for a
// client size.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "reports/Canvas.h"

namespace tarnwick {

enum MapViewControl : int {
    kTimeRangeGroup = 0,
    kCoordinatesGroup = 1,
    kLabelsGroup = 2,
    kFilterGroup = 3,
    kPlayButton = 117,
    kFastButton = 118,
    kFastestButton = 119,
    kPauseButton = 120,
    kStopButton = 121,
    kPersistentCheck = 122,
    kConstructionCheck = 123,
    kSpecialAbilitiesCheck = 124,
    kUnitCommandsCheck = 125,
    kSyncCheck = 126,
    kSyncOnceButton = 127,
    kMapViewPlayerFilter = 310,
    kMapViewCommandFilter = 311,
    kTimeTrackbar = 323,
    kTimeRangeList = 324,
    kCoordinatesLabel = 329,
    kTimeLabel = 330,
};

inline constexpr int kMapViewMinWidth = 620;
inline constexpr int kMapViewMinHeight = 520;

inline constexpr std::array<NarrowView, 8> kCommandFilterRows = {
    "All Commands", "Movement", "Buildings", "Defenses", "Unit Commands", "Special Ability", "Rally Points",
    "Direct-Fire Tracking"};
inline constexpr std::array<NarrowView, 7> kTimeRangeRows = {
    "Cumulative", "10sec range", "30sec range", "1min range", "2min range", "5min range", "10min range"};

struct PlacedControl {
    int id = 0;
    Rect rect;  // for a drop-down list, its height is the height of the opened list
};

struct MapViewLayout {
    int side = 0;  // the map is shown as a side x side square at (10, 10)
    std::vector<PlacedControl> controls;
};

MapViewLayout LayOutMapView(int clientWidth, int clientHeight);

}  // namespace tarnwick
