// Message pumping and control text for the shell's tests.
#include "tests/app/ShellTestSupport.h"

#include <commctrl.h>

namespace tarnwick::test {

void PumpPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;  // left by a destroyed main window
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A rich edit counts a paragraph break as one unit in WM_GETTEXTLENGTH but writes it as CR LF in
// WM_GETTEXT (under Wine at least), so the buffer leaves room for every unit to double.
std::wstring WindowText(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(2 * static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::string WindowTextNarrow(HWND window) {
    const auto length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    std::string text(2 * static_cast<std::size_t>(length) + 1, '\0');
    const auto copied = SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::wstring StatusBarText(HWND statusBar, int part) {
    const auto length = LOWORD(SendMessageW(statusBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(statusBar, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

std::wstring TreeItemText(HWND tree, HTREEITEM item) {
    wchar_t text[512]{};
    TVITEMW query{};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.pszText = text;
    query.cchTextMax = 512;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    return text;
}

namespace {

// The hook has no parameter of its own; the script is reached through a property on the dialog's owner.
constexpr wchar_t kScriptProperty[] = L"TarnwickTestDialogScript";

void CALLBACK ActOnDialog(HWND owner, UINT, UINT_PTR timer, DWORD) {
    KillTimer(owner, timer);
    if (auto* script = static_cast<ModalDialogScript*>(GetPropW(owner, kScriptProperty))) script->act_(script->dialog_);
}

LRESULT CALLBACK AnswerDialog(int code, WPARAM wParam, LPARAM lParam) {
    wchar_t className[16]{};
    if (code == HCBT_ACTIVATE && GetClassNameW(reinterpret_cast<HWND>(wParam), className, 16) > 0 &&
        std::wstring(className) == L"#32770") {
        const auto dialog = reinterpret_cast<HWND>(wParam);
        HWND owner = GetWindow(dialog, GW_OWNER);
        if (auto* script = static_cast<ModalDialogScript*>(GetPropW(owner, kScriptProperty)); script && !script->dialog_) {
            script->dialog_ = dialog;
            SetTimer(owner, 1, 0, ActOnDialog);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

ModalDialogScript::ModalDialogScript(HWND owner, std::function<void(HWND)> act) : act_(std::move(act)), owner_(owner) {
    SetPropW(owner_, kScriptProperty, this);
    hook_ = SetWindowsHookExW(WH_CBT, AnswerDialog, nullptr, GetCurrentThreadId());
}

ModalDialogScript::~ModalDialogScript() {
    UnhookWindowsHookEx(hook_);
    RemovePropW(owner_, kScriptProperty);
}

}  // namespace tarnwick::test
