// The "Keep every match" dialog: an empty template whose controls are created from a table and then
// sized from their texts as drawn in the dialog's font, so no label is cut in any font or language.
#include "app/KeepMatchesDialog.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <string>

#include "win/CenterOverParent.h"
#include "win/CommonControls.h"
#include "win/ControlTable.h"
#include "win/DialogThunk.h"
#include "win/UniqueHandle.h"
#include "win/WideText.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {
namespace {

// Every control is a visible child. Each row adds its own tab stop and group flags, and its place
// is set later by LayOut.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// In tab order; the places are set once the texts are measured.
constexpr std::array<win::ControlRow, 7> kControls{{
    {kKeepMatchesOnCheck, L"BUTTON", L"&Keep a copy of every match Company of Heroes records",
     kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0, {}},
    {kKeepMatchesFolderLabel, L"STATIC", L"&Archive folder:", kChild | SS_LEFT, 0, {}},
    {kKeepMatchesFolderEdit, L"EDIT", nullptr, kChild | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {}},
    {kKeepMatchesChooseButton, L"BUTTON", L"Choose &folder...", kChild | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0, {}},
    {kKeepMatchesOpenNewestCheck, L"BUTTON", L"&Open the newest kept match", kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX,
     0, {}},
    {IDOK, L"BUTTON", L"OK", kChild | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0, {}},
    {IDCANCEL, L"BUTTON", L"Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, {}},
}};

// These spacings are fixed pixel counts. The heights and widths below come from the font's line
// height instead.
constexpr int kMargin = 11;
constexpr int kGap = 7;
constexpr int kRowGap = 9;
constexpr int kLeastButtonWidth = 75;
// The edit is never narrower than this. The row reserves exactly this width, and any extra width
// of the dialog goes to the edit.
constexpr int kLeastEditWidth = 300;

std::wstring TextOf(HWND control) {
    // The extra character is room for the terminator GetWindowTextW writes. The string is then cut
    // to the count it returns, so a failed call gives an empty string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Lives on RunKeepMatchesDialog's stack for the whole modal loop. chosen_ is set only by an
// accepted OK, so an empty result means the dialog was cancelled or closed.
class KeepMatchesDialog {
public:
    KeepMatchesDialog(Dialogs& dialogs, const integration::KeepMatchesOptions& current)
        : dialogs_(dialogs), options_(current) {}

    void Attach(HWND dialog) noexcept { dialog_ = dialog; }
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
        // FALSE tells the dialog manager that OnInit has already set the focus, so it leaves the
        // focus where it is.
        case WM_INITDIALOG: OnInit(); return FALSE;  // the focus is set: on the first control
        // Every command counts as handled. Notifications from the edit carry its id in LOWORD and
        // fall to OnCommand's default case.
        case WM_COMMAND: OnCommand(LOWORD(wParam)); return TRUE;
        default: return FALSE;
        }
    }

    const std::optional<integration::KeepMatchesOptions>& Chosen() const noexcept { return chosen_; }

private:
    HWND Control(int id) const { return GetDlgItem(dialog_, id); }

    void OnInit() {
        const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog_, GWLP_HINSTANCE));
        // The template is empty, so the controls are created here. They take the dialog's font
        // before anything is measured, so LayOut measures what is drawn.
        win::CreateControls(dialog_, instance, kControls);
        win::SetChildFonts(dialog_, reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0)), false);
        Button_SetCheck(Control(kKeepMatchesOnCheck), options_.on ? BST_CHECKED : BST_UNCHECKED);
        SetWindowTextW(Control(kKeepMatchesFolderEdit), win::ToWide(options_.archiveFolder).c_str());
        Button_SetCheck(Control(kKeepMatchesOpenNewestCheck), options_.openNewest ? BST_CHECKED : BST_UNCHECKED);
        // LayOut runs after the texts are set and before centring, because centring uses the size
        // LayOut gives the window.
        LayOut();
        win::CenterOverParent(dialog_);
        SetFocus(Control(kKeepMatchesOnCheck));
    }

    // Every width from its text: the check boxes through the toolkit's rule, the label from its
    // extent, the buttons from theirs with room for their frame; the edit takes what the row leaves.
    void LayOut() {
        // All heights follow the label's line height: a 16-pixel line gives check boxes of 24, the
        // folder row 26 and buttons 28.
        const int line = win::Window_TextExtent(Control(kKeepMatchesFolderLabel)).cy;
        const int checkHeight = line + 8;
        const int rowHeight = line + 10;
        const int buttonHeight = line + 12;
        const auto buttonWidth = [&](int id) {
            // A button is its text plus one line on each side, never under 75. With a 16-pixel
            // line and a 60-pixel text: max(75, 92) = 92.
            return std::max(kLeastButtonWidth, static_cast<int>(win::Window_TextExtent(Control(id)).cx) + 2 * line);
        };
        const int onWidth = win::Button_CheckBoxWidthForText(Control(kKeepMatchesOnCheck));
        const int openWidth = win::Button_CheckBoxWidthForText(Control(kKeepMatchesOpenNewestCheck));
        const int labelWidth = win::Window_TextExtent(Control(kKeepMatchesFolderLabel)).cx + 4;
        const int chooseWidth = buttonWidth(kKeepMatchesChooseButton);
        // OK and Cancel share the wider of their two widths.
        const int okWidth = std::max(buttonWidth(IDOK), buttonWidth(IDCANCEL));
        const int folderRow = labelWidth + kGap + kLeastEditWidth + kGap + chooseWidth;
        // The inner width is the widest of the two check boxes, the folder row at its least edit
        // width, and the button pair. For example, 380, 220, 90+7+300+7+110 = 514 and 2×92+7 = 191
        // give 514.
        const int inner = std::max({onWidth, openWidth, folderRow, 2 * okWidth + kGap});

        int y = kMargin;
        Place(kKeepMatchesOnCheck, kMargin, y, onWidth, checkHeight);
        y += checkHeight + kRowGap;
        // The label is centred in the row: a 16-pixel line in a 26-pixel row sits 5 pixels down.
        Place(kKeepMatchesFolderLabel, kMargin, y + (rowHeight - line) / 2, labelWidth, line);
        const int editX = kMargin + labelWidth + kGap;
        // The Choose button is aligned to the inner right edge. The edit fills the space from
        // editX to kGap before it, so it gets at least kLeastEditWidth plus any width a wider
        // check box adds.
        const int chooseX = kMargin + inner - chooseWidth;
        Place(kKeepMatchesFolderEdit, editX, y, chooseX - kGap - editX, rowHeight);
        // The button is 2 pixels taller than the row, so (26 − 28) / 2 = −1 lifts it one pixel to
        // centre it on the row.
        Place(kKeepMatchesChooseButton, chooseX, y + (rowHeight - buttonHeight) / 2, chooseWidth, buttonHeight);
        y += rowHeight + kRowGap;
        Place(kKeepMatchesOpenNewestCheck, kMargin, y, openWidth, checkHeight);
        y += checkHeight + 2 * kRowGap;
        Place(IDCANCEL, kMargin + inner - okWidth, y, okWidth, buttonHeight);
        Place(IDOK, kMargin + inner - 2 * okWidth - kGap, y, okWidth, buttonHeight);
        y += buttonHeight + kMargin;

        // The laid-out client size is widened by the frame and caption of the dialog's own styles,
        // with no menu.
        RECT frame{0, 0, inner + 2 * kMargin, y};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
        // Only the size changes here; CenterOverParent sets the position afterwards.
        SetWindowPos(dialog_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void Place(int id, int x, int y, int width, int height) const {
        // No repaint is asked for, because the whole layout runs inside WM_INITDIALOG.
        MoveWindow(Control(id), x, y, width, height, FALSE);
    }

    void OnCommand(int id) {
        switch (id) {
        case kKeepMatchesChooseButton: ChooseFolder(); break;
        case IDOK: Accept(); break;
        // Escape and the close box also arrive as IDCANCEL, so chosen_ stays empty.
        case IDCANCEL: EndDialog(dialog_, IDCANCEL); break;
        default: break;
        }
    }

    void ChooseFolder() {
        HWND edit = Control(kKeepMatchesFolderEdit);
        // The folder dialog starts from the edit's current text. Cancelling it leaves both the
        // edit and the check box as they were.
        if (const std::optional<std::wstring> folder = dialogs_.ChooseFolder(dialog_, TextOf(edit), L"Choose the folder to keep every match in.")) {
            SetWindowTextW(edit, folder->c_str());
            Button_SetCheck(Control(kKeepMatchesOnCheck), BST_CHECKED);  // choosing a folder means keeping there
        }
    }

    void Accept() {
        integration::KeepMatchesOptions chosen;
        // The result is read from the controls, not from options_, which keeps only the values the
        // dialog opened with.
        chosen.on = Button_GetCheck(Control(kKeepMatchesOnCheck)) == BST_CHECKED;
        chosen.archiveFolder = win::ToUtf16(TextOf(Control(kKeepMatchesFolderEdit)));
        chosen.openNewest = Button_GetCheck(Control(kKeepMatchesOpenNewestCheck)) == BST_CHECKED;
        // With keeping off, an empty folder is accepted, so the watch can be switched off without
        // any folder.
        if (chosen.on && chosen.archiveFolder.empty()) {
            dialogs_.ShowError(dialog_, L"Choose the folder to keep the matches in.");
            SetFocus(Control(kKeepMatchesFolderEdit));
            return;
        }
        // chosen_ is set before EndDialog so that RunKeepMatchesDialog can read it once the modal
        // loop returns.
        chosen_ = std::move(chosen);
        EndDialog(dialog_, IDOK);
    }

    Dialogs& dialogs_;
    // Only seeds the controls in OnInit; it is never updated.
    integration::KeepMatchesOptions options_;
    std::optional<integration::KeepMatchesOptions> chosen_;
    HWND dialog_ = nullptr;
};

}  // namespace

std::optional<integration::KeepMatchesOptions> RunKeepMatchesDialog(HINSTANCE instance, HWND owner, Dialogs& dialogs,
                                                                    const integration::KeepMatchesOptions& current) {
    KeepMatchesDialog dialog(dialogs, current);
    // The object's address becomes the init parameter for DialogThunk. DialogBoxParamW returns
    // only after EndDialog, so the stack object outlives every message.
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_KEEP_MATCHES), owner, win::DialogThunk<KeepMatchesDialog>,
                    reinterpret_cast<LPARAM>(&dialog));
    // Returns a copy that is empty unless Accept passed its check.
    return dialog.Chosen();
}

}  // namespace tarnwick::app
