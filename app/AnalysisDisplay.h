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

// The Chat Log with or without the lag warnings.
void ShowChatLog(HWND window, const AnalysisResult& result, bool showLag);

// The match information box again, after a fact it shows changed (the internal name).
void ShowMatchHeader(HWND window, const AnalysisResult& result);

// A line in the status bar's second part, where the replay path stands, saying what a command did.
void ShowStatusLine(HWND window, const std::wstring& text);

// The empty state of every view beside the match information box, which shows `message`: no
// teams, settings, chat, log, player rows or status, as before the first replay.
void ShowNoReplay(HWND window, const std::wstring& message);

}  // namespace tarnwick::app
