// Placing a dialog over its owner.
#pragma once

#include <windows.h>

namespace tarnwick::win {

// Moves the dialog, keeping its size, so that its window rectangle is centred in its parent's.
void CenterOverParent(HWND dialog);

}  // namespace tarnwick::win
