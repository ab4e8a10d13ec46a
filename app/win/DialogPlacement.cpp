// Centring a dialog over its owner window.
#include "app/win/DialogPlacement.h"

namespace tarnwick::win {

void CenterOverParent(HWND dialog) {
    HWND parent = GetParent(dialog);
    // When GetParent gives none, the owner window is used.
    if (parent == nullptr) parent = GetWindow(dialog, GW_OWNER);
    RECT own{}, outer{};
    if (parent == nullptr || !GetWindowRect(dialog, &own) || !GetWindowRect(parent, &outer)) return;
    const int width = own.right - own.left, height = own.bottom - own.top;
    // For a parent at left 100 and 800 wide with a dialog 300 wide, left is 100 + 250 = 350. A
    // dialog wider than its parent spills over both sides equally.
    const int left = outer.left + (outer.right - outer.left - width) / 2;
    const int top = outer.top + (outer.bottom - outer.top - height) / 2;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tarnwick::win
