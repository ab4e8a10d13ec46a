// Creation and placement of the main window's child controls.
#pragma once

#include <windows.h>

#include "app/MainWindowLayout.h"

namespace tarnwick::app {

// Creates every child control (the rich edit library must be loaded) and sets its colours, columns,
// rows, tabs and texts. Visibility per tab is left to the caller.
void CreateMainControls(HWND parent, HINSTANCE instance, int clientWidth, int clientHeight);

// Moves the controls whose place depends on the client size.
void PlaceResizableControls(HWND parent, const MainWindowLayout& layout);

// Shows the controls that lie on the tab and hides those of the other tabs.
void ShowTabMembers(HWND parent, int tab);

// The one font of the main window's controls; views that are filled again take it each time.
HFONT MainWindowFont();

// The progress bar lives inside the status bar.
HWND ProgressBarOf(HWND parent);

}  // namespace tarnwick::app
