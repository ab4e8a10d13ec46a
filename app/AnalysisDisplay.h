// Writes the result of an analysis run into the main window's boxes, lists, views and status bar.
#pragma once

#include <windows.h>

#include <string>

#include "analysis/Analysis.h"

namespace tarnwick::app {

// Everything but the tab selection, which the window does itself. The lag check box is cleared:
// a new Chat Log shows no lag messages, and the box must not claim otherwise.
void ShowAnalysisResult(HWND window, const AnalysisResult& result, const std::wstring& replayPath);

// The Command Log for the rows now selected in the player and class filters.
void ShowFilteredCommandLog(HWND window, const AnalysisResult& result);

}  // namespace tarnwick::app
