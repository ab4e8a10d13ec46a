// The Build Order tab: one player's build steps with their game times, and the key timings above.
#pragma once

#include <windows.h>

#include <optional>

#include "analysis/Analysis.h"

namespace tarnwick::app {

// Fills the player box (one row per player, the first selected) and shows that player's order.
void FillBuildOrder(HWND window, const AnalysisResult& result);
// Shows the order of the player selected in the box.
void ShowBuildOrder(HWND window, const AnalysisResult& result);
void ClearBuildOrder(HWND window);
// The Command Log entry behind the selected step, by its position; nothing without a selection.
std::optional<Pos> SelectedBuildStep(HWND window, const AnalysisResult& result);

}  // namespace tarnwick::app
