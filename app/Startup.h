// Start-up of tarnwick.exe: the window, the command line, batch mode and the message loop.
#pragma once

#include <windows.h>

#include <optional>

#include "app/BatchReport.h"
#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "app/Shell.h"
#include "win/ModelessDialogs.h"

namespace tarnwick::app {

class MainWindow;

// The exit code when the main window cannot be created.
inline constexpr int kNoWindowExitCode = 1;

// Acts on the parsed command line. Returns the exit code when the process is to end now (batch
// mode), nothing when the message loop should run.
std::optional<int> OpenFromCommandLine(MainWindow& window, const CommandLine& line, const ReportExport& exportReport);

// Fetches and dispatches messages until WM_QUIT; a failed fetch is skipped. The modeless dialogs
// get their dialog messages first, then the main window's keyboard shortcuts are translated.
int RunMessageLoop(const win::ModelessDialogs& dialogs, HWND mainWindow, HACCEL shortcuts);

// The whole program: returns the process exit code.
int RunApplication(HINSTANCE instance, const wchar_t* commandLine, Dialogs& dialogs, Shell& shell,
                   const ReportExport& exportReport);

}  // namespace tarnwick::app
