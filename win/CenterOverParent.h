// Centres a dialog over its parent window.
#pragma once

#include <windows.h>

namespace tarnwick::win {

// Keeps the dialog's size; its window rectangle is centred in the parent's (integer halves).
void CenterOverParent(HWND dialog);

}  // namespace tarnwick::win
