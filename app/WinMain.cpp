// Entry point of tarnwick.exe.
#include <windows.h>

#include "app/BatchReport.h"
#include "app/Dialogs.h"
#include "app/Shell.h"
#include "app/Startup.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The dialogs and shell are locals here, so they live until RunApplication returns, and its
    // result becomes the process exit code.
    tarnwick::app::SystemDialogs dialogs;
    tarnwick::app::SystemShell shell;
    return tarnwick::app::RunApplication(instance, GetCommandLineW(), dialogs, shell, tarnwick::app::ExportBatchReport);
}
