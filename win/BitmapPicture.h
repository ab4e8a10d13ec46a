// Static pictures that show a bitmap resource at its natural size.
#pragma once

#include <windows.h>

namespace tarnwick::win {

// A visible static child at (x, y) showing bitmap resource `bitmapId` of `instance`.
HWND AddBitmapPicture(HINSTANCE instance, int bitmapId, int x, int y, HWND parent);

}  // namespace tarnwick::win
