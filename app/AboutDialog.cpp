// The About dialog: the template holds the group box and the text; the banner and the two buttons
// are added in pixels when it opens.
#include "app/AboutDialog.h"

#include <iterator>

#include "app/ProgramInfo.h"
#include "app/win/BitmapPicture.h"
#include "app/win/CenterOverParent.h"
#include "app/win/WideText.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

namespace {

void AddButton(HWND dialog, const wchar_t* text, int id, DWORD style, int x, int y, int width, int height) {
    CreateWindowExW(0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y, width, height, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

void InitAboutDialog(HWND dialog, Shell* shell) {
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(shell));
    win::CenterOverParent(dialog);
    // Looked up before the button exists: afterwards id 1 would name two controls.
    HWND text = GetDlgItem(dialog, kAboutTextId);
    SetWindowTextW(text, AboutText().c_str());
    win::AddBitmapPicture(GetModuleHandleW(nullptr), IDB_BANNER, 0, 0, dialog);
    AddButton(dialog, L"Visit website", kVisitWebsiteButton, BS_DEFPUSHBUTTON, 20, 263, 360, 30);
    AddButton(dialog, L"Close", kAboutCloseButton, BS_PUSHBUTTON, 290, 305, 100, 25);
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        InitAboutDialog(dialog, reinterpret_cast<Shell*>(lParam));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == kVisitWebsiteButton) {
            auto* shell = reinterpret_cast<Shell*>(GetWindowLongPtrW(dialog, DWLP_USER));
            shell->OpenWithDefaultHandler(win::WideFrom1252(kProjectWebPage));
            return TRUE;
        }
        if (LOWORD(wParam) == kAboutCloseButton) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

std::wstring AboutText() {
    const std::wstring lines[] = {
        L"Tarnwick, made by its developers for the players of Company of Heroes.",
        L"Questions and reports: see the project page.",
        L"",
        win::WideFrom1252(kProjectWebPage),
        L"",
        L"",
        L"",
        L"",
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

void ShowAboutDialog(HINSTANCE instance, HWND owner, Shell& shell) {
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), owner, AboutProc, reinterpret_cast<LPARAM>(&shell));
}

}  // namespace tarnwick::app
