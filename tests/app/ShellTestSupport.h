// Helpers for the shell's in-process tests: answered dialogs, message pumping, reading controls back.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Dialogs.h"
#include "app/Shell.h"
#include "win/WideText.h"

namespace tarnwick::test {

// Answers every dialog at once and remembers what was asked.
class FakeDialogs final : public app::Dialogs {
public:
    void ShowInfo(HWND, const std::wstring& text) override { shown.push_back(text); }
    void ShowError(HWND, const std::wstring& text) override { shown.push_back(text); }
    bool AskOkCancel(HWND, const std::wstring& text) override {
        shown.push_back(text);
        return answerOk;
    }
    std::optional<std::wstring> ChooseReplay(HWND, const std::wstring&, const std::wstring& startFolder) override {
        replayStartFolder = startFolder;
        return replayToChoose;
    }
    std::optional<std::wstring> ChooseTextFilePath(HWND, const std::wstring& presetName) override {
        presetTextFileName = presetName;
        return textFilePath;
    }

    std::optional<std::wstring> ChooseFolder(HWND, const std::wstring&, const std::wstring& prompt) override {
        folderPrompts.push_back(prompt);
        return folderToChoose;
    }
    std::vector<std::wstring> folderPrompts;
    std::optional<std::wstring> ChooseRulesFile(HWND) override { return rulesFileToChoose; }
    std::optional<std::wstring> rulesFileToChoose;

    std::vector<std::wstring> shown;
    bool answerOk = true;
    std::optional<std::wstring> folderToChoose;
    void EditInternalName(HWND, const std::wstring& currentName, const app::NameChangeHandler& change) override {
        shown.push_back(L"rename dialog: " + currentName);
        if (nameChange) change(*nameChange);
    }
    bool ConfirmNameChange(HWND, const std::wstring& text) override {
        shown.push_back(text);
        return confirmNameChange;
    }

    std::optional<std::wstring> replayToChoose;
    std::wstring replayStartFolder;
    std::optional<app::NameChangeRequest> nameChange;  // what "Change" hands over; nothing: closed
    bool confirmNameChange = true;
    std::optional<std::wstring> textFilePath;
    std::wstring presetTextFileName;
};

// Remembers what would have been opened instead of opening it.
class FakeShell final : public app::Shell {
public:
    bool OpenWithDefaultHandler(const std::wstring& target) override {
        opened.push_back(target);
        return opens;
    }
    std::vector<std::wstring> opened;
    bool opens = true;
};

using win::WideFrom1252;

// Dispatches everything already queued for this thread, without waiting for more.
void PumpPendingMessages();

// The control's text as WM_GETTEXT gives it.
std::wstring WindowText(HWND window);
std::string WindowTextNarrow(HWND window);

// The clipboard's Unicode text; empty when it holds none.
std::wstring ClipboardText();

// The text of one part of a status bar.
std::wstring StatusBarText(HWND statusBar, int part);

// A tree view item's text (up to 511 units, more than any shown line).
std::wstring TreeItemText(HWND tree, HTREEITEM item);

// Plays the user in the next modal dialog `owner` opens on this thread: a CBT hook sees it
// activate, and `act` runs once the dialog's modal loop has handled everything already queued (so
// the dialog is initialised by then); `act` reads the controls and posts the user's commands.
class ModalDialogScript {
public:
    ModalDialogScript(HWND owner, std::function<void(HWND)> act);
    ~ModalDialogScript();
    ModalDialogScript(const ModalDialogScript&) = delete;
    ModalDialogScript& operator=(const ModalDialogScript&) = delete;

    // The dialog the script acted on, or null when none was shown.
    HWND Dialog() const noexcept { return dialog_; }

    // For the hook and the timer.
    std::function<void(HWND)> act_;
    HWND dialog_ = nullptr;

private:
    HWND owner_;
    HHOOK hook_ = nullptr;
};

}  // namespace tarnwick::test
