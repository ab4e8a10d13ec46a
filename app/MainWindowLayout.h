// Where the resizable controls of the main window go, as a pure function of the client size.
#pragma once

#include "win/ControlTable.h"

namespace tarnwick::app {

using LayoutRect = win::ControlPlace;

struct MainWindowLayout {
    LayoutRect tabStrip;
    LayoutRect graphArea;
    LayoutRect chatLog;
    LayoutRect commandLog;
    LayoutRect statsHeader;
    LayoutRect alliedTree;
    LayoutRect axisTree;
    LayoutRect readme;
    LayoutRect buildOrderTimings;
    LayoutRect buildOrderList;
};

MainWindowLayout LayOutMainWindow(int clientWidth, int clientHeight);

// The progress bar inside the status bar, from the status bar's client size.
LayoutRect LayOutProgressBar(int statusWidth, int statusHeight);

}  // namespace tarnwick::app
