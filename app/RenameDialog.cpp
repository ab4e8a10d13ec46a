// The rename dialog: an empty template filled with a table of controls at initialisation.
#include "app/RenameDialog.h"

#include <windowsx.h>

#include <array>

#include "app/win/CenterOverParent.h"
#include "replay/MatchHeader.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

namespace {

constexpr int kDialogWidth = 300;
constexpr int kDialogHeight = 120;

struct DialogControl {
    int id;
    const wchar_t* windowClass;
    const wchar_t* text;  // nullptr: the current name
    int x, y, width, height;
    DWORD style;
    DWORD extendedStyle;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr std::array<DialogControl, 6> kControls{{
    {kRenameChangeButton, L"BUTTON", L"Change", 125, 60, 75, 25, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {kRenameCloseButton, L"BUTTON", L"Close", 210, 60, 75, 25, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {-1, L"STATIC", L"Current internal replay name:", 10, 10, 250, 20, kChild, 0},
    {-1, L"STATIC", L"(max 40 char.)", 220, 33, 70, 20, kChild, 0},
    {kRenameNameEdit, L"EDIT", nullptr, 10, 30, 200, 20, kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {kRenameBackupCheckBox, L"BUTTON", L"Create backup", 10, 60, 100, 20, kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
}};

struct RenameContext {
    const std::wstring& currentName;
    const NameChangeHandler& change;
};

void AddControls(HWND dialog, const std::wstring& currentName) {
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
    for (const DialogControl& c : kControls) {
        HWND control = CreateWindowExW(c.extendedStyle, c.windowClass, c.text ? c.text : currentName.c_str(), c.style, c.x,
                                       c.y, c.width, c.height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)),
                                       instance, nullptr);
        SendMessageW(control, WM_SETFONT, font, FALSE);
    }
    Edit_LimitText(GetDlgItem(dialog, kRenameNameEdit), kMaxInternalNameLength);
    Button_SetCheck(GetDlgItem(dialog, kRenameBackupCheckBox), BST_CHECKED);
}

std::wstring EditText(HWND edit) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return text.substr(0, kMaxInternalNameLength);
}

INT_PTR CALLBACK RenameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowPos(dialog, nullptr, 0, 0, kDialogWidth, kDialogHeight, SWP_NOMOVE | SWP_NOZORDER);
        win::CenterOverParent(dialog);
        AddControls(dialog, reinterpret_cast<RenameContext*>(lParam)->currentName);
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == kRenameChangeButton) {
            const auto* context = reinterpret_cast<RenameContext*>(GetWindowLongPtrW(dialog, DWLP_USER));
            const bool backup = Button_GetCheck(GetDlgItem(dialog, kRenameBackupCheckBox)) == BST_CHECKED;
            // Nothing may unwind through the system's dialog code; a failed change has said so already.
            try {
                context->change(NameChangeRequest{EditText(GetDlgItem(dialog, kRenameNameEdit)), backup});
            } catch (...) {
            }
            EndDialog(dialog, IDOK);
        } else if (id == kRenameCloseButton) {
            EndDialog(dialog, IDCANCEL);
        }
        return TRUE;
    }
    default: return FALSE;
    }
}

}  // namespace

void RunRenameDialog(HINSTANCE instance, HWND owner, const std::wstring& currentName, const NameChangeHandler& change) {
    RenameContext context{currentName, change};
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_RENAME_REPLAY), owner, RenameDialogProc,
                    reinterpret_cast<LPARAM>(&context));
}

}  // namespace tarnwick::app
