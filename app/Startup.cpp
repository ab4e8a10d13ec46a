// Start-up order, the command-line actions and the message loop.
#include "app/Startup.h"

#include <filesystem>

#include "app/MainWindow.h"
#include "app/ReplayPath.h"
#include "gamedata/ExternalIdData.h"
#include "integration/win/RegistrySettingsStore.h"
#include "win/CommandLineWords.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

std::optional<int> OpenFromCommandLine(MainWindow& window, const CommandLine& line, const ReportExport& exportReport) {
    AppState& state = window.State();
    state.programFolder = line.programFolder;
    if (line.action == LaunchAction::None) return std::nullopt;
    state.replayPath = AbsoluteReplayPath(line.replayPath);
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

int RunMessageLoop(const win::ModelessDialogs& dialogs, HWND mainWindow, HACCEL shortcuts) {
    MSG message{};
    for (;;) {
        const BOOL fetched = GetMessageW(&message, nullptr, 0, 0);
        if (fetched == 0) break;
        if (fetched == -1) continue;
        if (dialogs.Take(message)) continue;
        if (TranslateAcceleratorW(mainWindow, shortcuts, &message) != 0) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

int RunApplication(HINSTANCE instance, const wchar_t* commandLine, Dialogs& dialogs, Shell& shell,
                   const ReportExport& exportReport) {
    integration::win::RegistrySettingsStore settings;  // outlives the window, which writes its place when destroyed
    MainWindow window(instance, dialogs, shell);
    window.UseSettings(settings);
    // Without a window there is nothing to show or export: a failure the caller can see.
    if (!window.Create()) return kNoWindowExitCode;
    const CommandLine line = ParseCommandLine(win::SplitCommandLine(commandLine));
    // Extra identifier data is read once, from beside the program, before any replay opens.
    window.UseGameData(LoadGameData(ExternalIdDataPath(std::filesystem::path(line.programFolder))));
    if (const std::optional<int> exitCode = OpenFromCommandLine(window, line, exportReport)) return *exitCode;
    // A resource table: the system frees it with the module.
    return RunMessageLoop(window.State().modelessDialogs, window.Handle(), LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_SHORTCUTS)));
}

}  // namespace tarnwick::app
