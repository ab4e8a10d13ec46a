// Entry point of tarnwick.exe.
#include <windows.h>

#include "app/BatchReport.h"
#include "app/Dialogs.h"
#include "app/Startup.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    tarnwick::app::SystemDialogs dialogs;
    return tarnwick::app::RunApplication(instance, GetCommandLineW(), dialogs, tarnwick::app::ExportBatchReport);
}
