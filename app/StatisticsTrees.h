// The Command Statistics tab: the summary line and the allied and axis trees.
#pragma once

#include <windows.h>

#include <functional>

#include "reports/Statistics.h"

namespace tarnwick::app {

// Replaces the header line's text and both trees' items with the statistics; each team root is
// expanded one level, its player nodes stay folded. `afterPlayerNode` runs once per player node
// (the analysis progress steps there).
void ShowStatistics(HWND window, const Statistics& statistics, const std::function<void()>& afterPlayerNode = {});

// Empties the header line and both trees.
void ClearStatistics(HWND window);

}  // namespace tarnwick::app
