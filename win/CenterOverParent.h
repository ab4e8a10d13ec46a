// Centres a dialog over its parent window.
#pragma once

#include <windows.h>

namespace tarnwick::win {

// Keeps the dialog's size; its window rectangle is centred in the parent's (integer halves).
void CenterOverParent(HWND dialog);
// The same over any window: a top-level window that has no parent starts over the one it belongs with.
void CenterOver(HWND dialog, HWND over);

}  // namespace tarnwick::win
