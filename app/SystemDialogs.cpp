// The system's message boxes and open dialog behind the Dialogs interface.
#include "app/Dialogs.h"

#include <commdlg.h>

#include <vector>

namespace tarnwick::app {

void SystemDialogs::ShowInfo(HWND owner, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), L"Tarnwick", MB_OK | MB_ICONINFORMATION);
}

void SystemDialogs::ShowError(HWND owner, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), L"Error", MB_OK | MB_ICONERROR);
}

bool SystemDialogs::AskOkCancel(HWND owner, const std::wstring& text) {
    return MessageBoxW(owner, text.c_str(), L"Tarnwick", MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

std::optional<std::wstring> SystemDialogs::ChooseReplay(HWND owner, const std::wstring& currentPath) {
    // The dialog holds at most MAX_PATH units, as the stored replay path does.
    std::vector<wchar_t> file(MAX_PATH + 1, L'\0');
    currentPath.copy(file.data(), MAX_PATH);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"Company of Heroes replay files (*.rec)\0*.rec\0Replay backup files (*.bak)\0*.bak\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = L"rec";
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
    return std::wstring(file.data());
}

}  // namespace tarnwick::app
