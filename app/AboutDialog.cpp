// The About dialog: the template holds the group box and the text; the banner and the two buttons
// are added in pixels when it opens.
#include "app/AboutDialog.h"

#include <array>
#include <iterator>

#include "app/ProgramInfo.h"
#include "win/BitmapPicture.h"
#include "win/CenterOverParent.h"
#include "win/ControlTable.h"
#include "win/DialogThunk.h"
#include "win/WideText.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

namespace {

// Below the template's text, in pixels.
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr std::array<win::ControlRow, 2> kButtons{{
    {kVisitWebsiteButton, L"BUTTON", L"Visit website", kButton | BS_DEFPUSHBUTTON, 0, {20, 263, 360, 30}},
    {kAboutCloseButton, L"BUTTON", L"Close", kButton | BS_PUSHBUTTON, 0, {290, 305, 100, 25}},
}};

class AboutDialog {
public:
    AboutDialog(Shell& shell, Dialogs& dialogs) : shell_(shell), dialogs_(dialogs) {}

    void Attach(HWND dialog) noexcept { dialog_ = dialog; }
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
        case WM_INITDIALOG: OnInit(); return TRUE;
        case WM_COMMAND: return OnCommand(LOWORD(wParam));
        default: return FALSE;
        }
    }

private:
    void OnInit() {
        win::CenterOverParent(dialog_);
        // Looked up before the button exists: afterwards id 1 would name two controls.
        HWND text = GetDlgItem(dialog_, kAboutTextId);
        SetWindowTextW(text, AboutText().c_str());
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        win::AddBitmapPicture(instance, IDB_BANNER, 0, 0, dialog_);
        win::CreateControls(dialog_, instance, kButtons);
    }

    INT_PTR OnCommand(int id) {
        if (id == kVisitWebsiteButton) {
            const std::wstring target = WebsiteTarget();
            if (!shell_.OpenWithDefaultHandler(target)) dialogs_.ShowError(dialog_, L"Could not open " + target + L".");
            return TRUE;
        }
        if (id == kAboutCloseButton) {
            EndDialog(dialog_, 0);
            return TRUE;
        }
        return FALSE;
    }

    Shell& shell_;
    Dialogs& dialogs_;
    HWND dialog_ = nullptr;
};

}  // namespace

std::wstring WebsiteTarget() {
    if (kProjectWebPage[0] != '\0') return win::WideFrom1252(kProjectWebPage);
    // The running program's own folder, wherever it was started from.
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    path.resize(path.find_last_of(L"\\/") + 1);  // npos + 1: no folder at all
    return path + kShippedReadmeName;
}

std::wstring AboutText() {
    const std::wstring lines[] = {
        L"Tarnwick, made by its developers for the players of Company of Heroes.",
        L"Free software under the MIT License.",
        L"",
        kProjectWebPage[0] != '\0' ? win::WideFrom1252(kProjectWebPage)
                                   : std::wstring(L"\"Visit website\" opens ") + kShippedReadmeName + L".",
        // One empty line here, not five: with five the last lines fall under "Visit website".
        L"",
        L"This program is not endorsed by, authorized by, or associated with",
        L"THQ or Relic Entertainment in any way.",
        L"",
        L"Thanks to Relic for making a superb game!",
    };
    std::wstring text;
    for (std::size_t i = 0; i < std::size(lines); ++i) text += (i == 0 ? L"" : L"\r\n") + lines[i];
    return text;
}

void ShowAboutDialog(HINSTANCE instance, HWND owner, Shell& shell, Dialogs& dialogs) {
    AboutDialog dialog(shell, dialogs);
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), owner, win::DialogThunk<AboutDialog>,
                    reinterpret_cast<LPARAM>(&dialog));
}

}  // namespace tarnwick::app
