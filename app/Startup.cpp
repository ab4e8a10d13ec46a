// Start-up order, the command-line actions and the message loop.
#include "app/Startup.h"

#include <filesystem>

#include "app/MainWindow.h"
#include "gamedata/ExternalIdData.h"
#include "app/win/CommandLineWords.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

std::optional<int> OpenFromCommandLine(MainWindow& window, const CommandLine& line, const ReportExport& exportReport) {
    AppState& state = window.State();
    state.programFolder = line.programFolder;
    if (line.action == LaunchAction::None) return std::nullopt;
    state.replayPath = line.replayPath;
    switch (line.action) {
    case LaunchAction::Open:
        window.OpenReplay(false);
        return std::nullopt;
    case LaunchAction::OpenBatch:
        // A file that is no replay still gets its (empty) report and exit code 0.
        window.OpenReplay(true);
        exportReport(window);
        return 0;
    case LaunchAction::StorePathOnly:
    case LaunchAction::None:
        break;
    }
    return std::nullopt;
}

bool IsForModelessDialog(const AppState& state, MSG& message) {
    for (HWND dialog : state.modelessDialogs)
        if (IsWindow(dialog) && IsDialogMessageW(dialog, &message)) return true;
    return false;
}

int RunMessageLoop(const AppState& state, HWND mainWindow, HACCEL shortcuts) {
    MSG message{};
    for (;;) {
        const BOOL fetched = GetMessageW(&message, nullptr, 0, 0);
        if (fetched == 0) break;
        if (fetched == -1) continue;
        // Modeless dialogs get their keyboard navigation (Tab, Enter, Esc) first.
        if (IsForModelessDialog(state, message)) continue;
        if (TranslateAcceleratorW(mainWindow, shortcuts, &message) != 0) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

int RunApplication(HINSTANCE instance, const wchar_t* commandLine, Dialogs& dialogs, Shell& shell,
                   const ReportExport& exportReport) {
    MainWindow window(instance, dialogs, shell);
    if (!window.Create()) return 0;
    const CommandLine line = ParseCommandLine(win::SplitCommandLine(commandLine));
    // Extra identifier data is read once, from beside the program, before any replay opens.
    window.UseGameData(LoadGameData(ExternalIdDataPath(std::filesystem::path(line.programFolder))));
    if (const std::optional<int> exitCode = OpenFromCommandLine(window, line, exportReport)) return *exitCode;
    // A resource table: the system frees it with the module.
    return RunMessageLoop(window.State(), window.Handle(), LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_SHORTCUTS)));
}

}  // namespace tarnwick::app
