// File > "Save report as...": the batch report's text to a file the user chooses.
#pragma once

#include <windows.h>

#include "app/AppState.h"
#include "app/Dialogs.h"

namespace tarnwick::app {

// Asks where to save the open replay's report (preset: the replay's name + ".txt", as batch mode
// names it) and writes it in one piece; a failed write is shown with its reason.
void SaveReportAs(HWND owner, Dialogs& dialogs, const AppState& state);

}  // namespace tarnwick::app
