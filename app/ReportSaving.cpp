// Saving the report from the menu, through the same whole-file write as batch mode.
#include "app/ReportSaving.h"

#include <filesystem>

#include "platform/SafeFileWrite.h"
#include "replay/TextEncoding.h"
#include "reports/ReportExport.h"
#include "win/WideText.h"

namespace tarnwick::app {

void SaveReportAs(HWND owner, Dialogs& dialogs, const AppState& state) {
    if (!state.session.opened) return;  // the menu item is greyed then
    const std::wstring preset = std::filesystem::path(state.replayPath).filename().wstring() + L".txt";
    const std::optional<std::wstring> path = dialogs.ChooseTextFilePath(owner, preset);
    if (!path) return;
    const NarrowText text = BuildReportText(state.session.opened->analysis.logEntries);
    const Result<> written = WriteFileAtomically(std::filesystem::path(*path), BytesOf(text));
    if (written) return;
    std::wstring message = win::WideFrom1252(kReportWriteError);
    if (const auto reason = Utf16FromUtf8(written.Failure().message); reason && !reason->empty())
        message += L"\n\n" + win::ToWide(*reason);
    dialogs.ShowError(owner, message);
}

}  // namespace tarnwick::app
