// Ids of the main window's child controls; other parts of the program write into them by these.
#pragma once

namespace tarnwick::app {

enum ControlId : int {
    kOpenReplayButton = 101,
    kFilterCommandLogButton = 112,
    kOpenMapViewButton = 113,
    kShowLagCheckBox = 114,
    kChatLogView = 303,
    kCommandLogView = 304,
    kAlliedTree = 305,
    kGameSettingsBox = 306,
    kMatchInfoBox = 307,
    kPlayerFilter = 312,
    kClassFilter = 313,
    kStatusBar = 320,
    kReadmeView = 321,
    kTabStrip = 322,
    kAxisTree = 327,
    kStatsHeaderLine = 331,
    kBuildOrderPlayer = 341,
    kBuildOrderTimings = 342,
    kBuildOrderList = 343,
    kGraphArea = 1001,
    kAlliedList = 6665,
    kAxisList = 6666,
    kAlliedResultLabel = 6667,
    kAxisResultLabel = 6668,
    // The pictures of the top band, which move with the layout.
    kAlliedHeading = 6670,
    kAxisHeading = 6671,
    kGameSetupHeading = 6672,
};

// Tabs of the tab strip, in their order.
enum TabIndex : int {
    kChatLogTab = 0, kCommandLogTab = 1, kStatisticsTab = 2, kCpmGraphTab = 3, kReadmeTab = 4, kBuildOrderTab = 5
};
inline constexpr int kTabCount = 6;

}  // namespace tarnwick::app
