// The rename dialog: an empty template filled with a table of controls at initialisation.
#include "app/RenameDialog.h"

#include <windowsx.h>

#include <array>

#include "win/CenterOverParent.h"
#include "win/CommonControls.h"
#include "win/ControlTable.h"
#include "win/DialogThunk.h"
#include "replay/InternalNameChange.h"
#include "replay/MatchHeader.h"
#include "win/WideText.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

namespace {

constexpr int kDialogWidth = 300;
constexpr int kDialogHeight = 120;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// The edit's text, the current name, is set after the table is created.
constexpr std::array<win::ControlRow, 6> kControls{{
    {kRenameChangeButton, L"BUTTON", L"Change", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {125, 60, 75, 25}},
    {kRenameCloseButton, L"BUTTON", L"Close", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, {210, 60, 75, 25}},
    {-1, L"STATIC", L"Current internal replay name:", kChild, 0, {10, 10, 250, 20}},
    {kRenameLimitLabel, L"STATIC", L"(max 40 char.)", kChild, 0, {220, 33, 70, 20}},
    {kRenameNameEdit, L"EDIT", nullptr, kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {10, 30, 200, 20}},
    {kRenameBackupCheckBox, L"BUTTON", L"Create backup", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, {10, 60, 100, 20}},
}};

// The edit's limit counts UTF-16 units, so a pasted name can end in half a character; the name
// handed over ends between two characters.
std::wstring EditText(HWND edit) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return win::ToWide(FitInternalName(win::ToUtf16(text)));
}

class RenameDialog {
public:
    RenameDialog(const std::wstring& currentName, const NameChangeHandler& change)
        : currentName_(currentName), change_(change) {}

    void Attach(HWND dialog) noexcept { dialog_ = dialog; }
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
        case WM_INITDIALOG: OnInit(); return FALSE;  // the focus is set
        case WM_COMMAND: OnCommand(LOWORD(wParam)); return TRUE;
        default: return FALSE;
        }
    }

private:
    void OnInit() {
        SetWindowPos(dialog_, nullptr, 0, 0, kDialogWidth, kDialogHeight, SWP_NOMOVE | SWP_NOZORDER);
        win::CenterOverParent(dialog_);
        const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog_, GWLP_HINSTANCE));
        win::CreateControls(dialog_, instance, kControls);
        win::SetChildFonts(dialog_, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), false);
        FitLimitLabel();
        HWND edit = GetDlgItem(dialog_, kRenameNameEdit);
        SetWindowTextW(edit, currentName_.c_str());
        Edit_LimitText(edit, kMaxInternalNameLength);
        Button_SetCheck(GetDlgItem(dialog_, kRenameBackupCheckBox), BST_CHECKED);
        // Enter presses "Change": the dialog manager sends the default button's id, or IDOK.
        SendMessageW(dialog_, DM_SETDEFID, kRenameChangeButton, 0);
        // The name is what the user came to change: it has the focus, selected whole.
        SetFocus(edit);
        Edit_SetSel(edit, 0, -1);
    }

    // The limit's label takes its text's width on one line; the dialog widens when that needs it.
    void FitLimitLabel() {
        HWND label = GetDlgItem(dialog_, kRenameLimitLabel);
        win::Static_FitToText(label);
        RECT labelPlace{}, client{}, frame{};
        GetWindowRect(label, &labelPlace);
        MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&labelPlace), 2);
        GetClientRect(dialog_, &client);
        GetWindowRect(dialog_, &frame);
        const int missing = labelPlace.right + 8 - client.right;
        if (missing > 0)
            SetWindowPos(dialog_, nullptr, 0, 0, frame.right - frame.left + missing, frame.bottom - frame.top,
                         SWP_NOMOVE | SWP_NOZORDER);
    }

    void OnCommand(int id) {
        if (id == kRenameChangeButton || id == IDOK) {
            const bool backup = Button_GetCheck(GetDlgItem(dialog_, kRenameBackupCheckBox)) == BST_CHECKED;
            // The dialog closes whatever the change did; a failed change has said so already.
            try {
                change_(NameChangeRequest{EditText(GetDlgItem(dialog_, kRenameNameEdit)), backup});
            } catch (...) {
            }
            EndDialog(dialog_, IDOK);
        } else if (id == kRenameCloseButton) {
            EndDialog(dialog_, IDCANCEL);
        }
    }

    const std::wstring& currentName_;
    const NameChangeHandler& change_;
    HWND dialog_ = nullptr;
};

}  // namespace

void RunRenameDialog(HINSTANCE instance, HWND owner, const std::wstring& currentName, const NameChangeHandler& change) {
    RenameDialog dialog(currentName, change);
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_RENAME_REPLAY), owner, win::DialogThunk<RenameDialog>,
                    reinterpret_cast<LPARAM>(&dialog));
}

}  // namespace tarnwick::app
