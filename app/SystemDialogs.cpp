// The system's message boxes and file dialogs behind the Dialogs interface.
#include "app/Dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include "app/RenameDialog.h"

#include <vector>

namespace tarnwick::app {

void SystemDialogs::ShowInfo(HWND owner, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), L"Tarnwick", MB_OK | MB_ICONINFORMATION);
}

void SystemDialogs::ShowError(HWND owner, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), L"Error", MB_OK | MB_ICONERROR);
}

// This returns true only for OK; Cancel or closing the box gives false.
bool SystemDialogs::AskOkCancel(HWND owner, const std::wstring& text) {
    return MessageBoxW(owner, text.c_str(), L"Tarnwick", MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

bool SystemDialogs::ConfirmNameChange(HWND owner, const std::wstring& text) {
    return MessageBoxW(owner, text.c_str(), L"Confirm name change", MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The dialog is run with the executable's own module handle.
void SystemDialogs::EditInternalName(HWND owner, const std::wstring& currentName, const NameChangeHandler& change) {
    RunRenameDialog(GetModuleHandleW(nullptr), owner, currentName, change);
}

namespace {

using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEW*);

// The dialogs hold at most MAX_PATH units, as the stored paths do.
std::optional<std::wstring> RunFileDialog(FileDialogFunction show, HWND owner, const std::wstring& initialName,
                                          const wchar_t* filter, const wchar_t* defaultExtension, DWORD flags,
                                          const std::wstring& initialFolder = {}) {
    // The buffer has one unit more than is ever copied and is zero-filled, because `copy` writes
    // no terminator. A name longer than MAX_PATH is cut, and the buffer still ends in zero.
    std::vector<wchar_t> file(MAX_PATH + 1, L'\0');
    initialName.copy(file.data(), MAX_PATH);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = defaultExtension;
    // With an empty folder, `lpstrInitialDir` stays null and the dialog picks its start folder
    // itself.
    if (!initialFolder.empty()) dialog.lpstrInitialDir = initialFolder.c_str();
    // The dialogs would otherwise make the chosen folder the current one.
    dialog.Flags = flags | OFN_NOCHANGEDIR;
    // Both cancel and failure give false here, and both become nullopt.
    if (!show(&dialog)) return std::nullopt;
    // The path is read up to its first zero.
    return std::wstring(file.data());
}

}  // namespace

std::optional<std::wstring> SystemDialogs::ChooseReplay(HWND owner, const std::wstring& currentPath,
                                                        const std::wstring& startFolder) {
    // An empty folder skips the file system call entirely.
    const DWORD attributes = startFolder.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(startFolder.c_str());
    // Only an existing directory counts; a missing path or a plain file leaves `folderExists`
    // false.
    const bool folderExists = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return RunFileDialog(GetOpenFileNameW, owner, currentPath,
                         L"Company of Heroes replay files (*.rec)\0*.rec\0Replay backup files (*.bak)\0*.bak\0", L"rec",
                         OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                         currentPath.empty() && folderExists ? startFolder : std::wstring());
}

std::optional<std::wstring> SystemDialogs::ChooseTextFilePath(HWND owner, const std::wstring& presetName) {
    // The user is asked before an existing file is overwritten and before a new one is created.
    return RunFileDialog(GetSaveFileNameW, owner, presetName, L"Text file\0*.txt\0", L"txt",
                         OFN_CREATEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
}

std::optional<std::wstring> SystemDialogs::ChooseRulesFile(HWND owner) {
    return RunFileDialog(GetOpenFileNameW, owner, {}, L"League rules (*.txt)\0*.txt\0All files (*.*)\0*.*\0", L"txt",
                         OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY);
}

namespace {

// Starts the folder browser in the folder shown before.
int CALLBACK SelectStartFolder(HWND browser, UINT message, LPARAM, LPARAM startFolder) {
    // The lParam is the string pointer given in `browse.lParam`. TRUE tells the browser that it is
    // a path, not an item list.
    if (message == BFFM_INITIALIZED && startFolder != 0) SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, startFolder);
    return 0;
}

}  // namespace

std::optional<std::wstring> SystemDialogs::ChooseFolder(HWND owner, const std::wstring& startFolder,
                                                        const std::wstring& prompt) {
    BROWSEINFOW browse{};
    browse.hwndOwner = owner;
    browse.lpszTitle = prompt.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    browse.lpfn = SelectStartFolder;
    // The pointer stays valid because `startFolder` outlives the blocking SHBrowseForFolderW call.
    browse.lParam = reinterpret_cast<LPARAM>(startFolder.c_str());
    // The call returns null when the user cancels.
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
    if (chosen == nullptr) return std::nullopt;
    std::wstring path(MAX_PATH, L'\0');
    const bool named = SHGetPathFromIDListW(chosen, path.data()) != FALSE;
    // The item list is freed whether or not it converted to a path.
    CoTaskMemFree(chosen);
    // A choice with no file system path gives nullopt.
    if (!named) return std::nullopt;
    // This cuts the unused zeros after the returned path.
    path.resize(wcslen(path.c_str()));
    return path;
}

}  // namespace tarnwick::app
