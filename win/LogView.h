// A read-only view of coloured log lines that lays out and draws only the lines on screen, so a log
// of 100,000 lines shows as fast as one of 100. The text lives once, in the LogLines it is handed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "reports/LogLines.h"

namespace tarnwick::win {

inline constexpr wchar_t kLogViewClass[] = L"TarnwickLogView";

// Registers the window class; true when it exists afterwards (a second call is harmless).
bool RegisterLogViewClass(HINSTANCE instance);

// Replaces the lines: the view shows the first one with nothing selected.
void LogView_SetLines(HWND view, LogLines lines);
// What the view shows; empty lines for a window that is no log view.
const LogLines& LogView_Lines(HWND view);

TextRange LogView_Selection(HWND view);
// Selects the range and brings it into view, a third down the view when it was off screen or on
// its last line, so the lines after it show too.
void LogView_Select(HWND view, TextRange range);
void LogView_SelectAll(HWND view);
// Selects the line and scrolls it to the top.
void LogView_SelectLine(HWND view, std::size_t line);
// The selected text, or the line of the selection's start when nothing is selected; CR LF between lines.
std::u16string LogView_CopyText(HWND view);

void LogView_ScrollLineToTop(HWND view, std::size_t line);
std::size_t LogView_TopLine(HWND view);
// How many lines show whole from the top line on (at least one while the view has lines).
std::size_t LogView_VisibleLines(HWND view);

}  // namespace tarnwick::win
