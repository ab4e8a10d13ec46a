// What the shell's timing programs share: dialogs that answer at once (the open dialog with the
// replay to time), no shell, and a pump of the messages waiting.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "app/Dialogs.h"
#include "app/Shell.h"

namespace tarnwick::bench {

class ChosenReplay final : public app::Dialogs {
public:
    void ShowInfo(HWND, const std::wstring&) override {}
    void ShowError(HWND, const std::wstring&) override {}
    bool AskOkCancel(HWND, const std::wstring&) override { return false; }
    std::optional<std::wstring> ChooseReplay(HWND, const std::wstring&, const std::wstring&) override { return path; }
    std::optional<std::wstring> ChooseTextFilePath(HWND, const std::wstring&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(HWND, const std::wstring&, const std::wstring&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseRulesFile(HWND) override { return std::nullopt; }
    void EditInternalName(HWND, const std::wstring&, const app::NameChangeHandler&) override {}
    bool ConfirmNameChange(HWND, const std::wstring&) override { return false; }
    std::wstring path;
};

class NoShell final : public app::Shell {
public:
    bool OpenWithDefaultHandler(const std::wstring&) override { return false; }
};

inline void PumpPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace tarnwick::bench
