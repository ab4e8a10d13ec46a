// Message boxes and file dialogs behind one interface, so tests can answer them without blocking.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace tarnwick::app {

// What the rename dialog hands over when the user presses "Change".
struct NameChangeRequest {
    std::wstring newName;
    bool backup = true;
};
using NameChangeHandler = std::function<void(const NameChangeRequest&)>;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ShowInfo(HWND owner, const std::wstring& text) = 0;
    virtual void ShowError(HWND owner, const std::wstring& text) = 0;
    virtual bool AskOkCancel(HWND owner, const std::wstring& text) = 0;
    // The replay the user picked, starting from `currentPath` or, without one, in `startFolder` when
    // that folder exists; nothing when cancelled.
    virtual std::optional<std::wstring> ChooseReplay(HWND owner, const std::wstring& currentPath,
                                                     const std::wstring& startFolder) = 0;
    // Where to save a text file (the identifier export, the report), starting from `presetName`;
    // nothing when cancelled.
    virtual std::optional<std::wstring> ChooseTextFilePath(HWND owner, const std::wstring& presetName) = 0;
    // A folder the user picked, starting in `startFolder`, the browser saying `prompt`; nothing when cancelled.
    virtual std::optional<std::wstring> ChooseFolder(HWND owner, const std::wstring& startFolder,
                                                     const std::wstring& prompt) = 0;
    // A league's rules file to check replays against; nothing when cancelled.
    virtual std::optional<std::wstring> ChooseRulesFile(HWND owner) = 0;
    // The modal rename dialog showing `currentName`; `change` runs when "Change" is pressed, before it closes.
    virtual void EditInternalName(HWND owner, const std::wstring& currentName, const NameChangeHandler& change) = 0;
    // The question box "Confirm name change" with OK and Cancel; true for OK.
    virtual bool ConfirmNameChange(HWND owner, const std::wstring& text) = 0;
};

// The real boxes and dialogs of the system.
class SystemDialogs final : public Dialogs {
public:
    void ShowInfo(HWND owner, const std::wstring& text) override;
    void ShowError(HWND owner, const std::wstring& text) override;
    bool AskOkCancel(HWND owner, const std::wstring& text) override;
    std::optional<std::wstring> ChooseReplay(HWND owner, const std::wstring& currentPath,
                                             const std::wstring& startFolder) override;
    std::optional<std::wstring> ChooseTextFilePath(HWND owner, const std::wstring& presetName) override;
    std::optional<std::wstring> ChooseFolder(HWND owner, const std::wstring& startFolder,
                                             const std::wstring& prompt) override;
    std::optional<std::wstring> ChooseRulesFile(HWND owner) override;
    void EditInternalName(HWND owner, const std::wstring& currentName, const NameChangeHandler& change) override;
    bool ConfirmNameChange(HWND owner, const std::wstring& text) override;
};

}  // namespace tarnwick::app
