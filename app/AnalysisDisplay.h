// Writes the result of an analysis run into the main window's boxes, lists, views and status bar.
#pragma once

#include <windows.h>

#include <string>

#include "analysis/Analysis.h"

namespace tarnwick::app {

// The tab an interactive run selects: the Chat Log when there is chat, else the Command Log.
int TabAfterAnalysis(const AnalysisResult& result);

// Everything but the tab selection, which the window does itself. The lag check box is cleared:
// a new Chat Log shows no lag messages, and the box must not claim otherwise. Batch runs leave
// the Chat and Command Log views and the lag box as they are.
void ShowAnalysisResult(HWND window, const AnalysisResult& result, const std::wstring& replayPath, bool batch);

// The Command Log for the rows now selected in the player and class filters.
void ShowFilteredCommandLog(HWND window, const AnalysisResult& result);

}  // namespace tarnwick::app
