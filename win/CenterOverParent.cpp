// CenterOverParent: window rectangles on both sides, so frames and captions count too.
#include "win/CenterOverParent.h"

namespace tarnwick::win {

void CenterOverParent(HWND dialog) { CenterOver(dialog, GetParent(dialog)); }

void CenterOver(HWND dialog, HWND parent) {
    if (parent == nullptr) return;
    RECT own{};
    RECT outer{};
    GetWindowRect(dialog, &own);
    GetWindowRect(parent, &outer);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    const int left = outer.left + (outer.right - outer.left - width) / 2;
    const int top = outer.top + (outer.bottom - outer.top - height) / 2;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tarnwick::win
