// AddBitmapPicture: an SS_BITMAP static sizes itself to the bitmap it is given.
#include "win/BitmapPicture.h"

namespace tarnwick::win {

HWND AddBitmapPicture(HINSTANCE instance, int bitmapId, int x, int y, HWND parent) {
    HWND picture = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, x, y, 0, 0, parent,
                                   nullptr, instance, nullptr);
    if (picture == nullptr) return nullptr;
    // LR_SHARED: the bitmap lives as long as the module, so no one has to delete it after the static.
    HANDLE bitmap = LoadImageW(instance, MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0, LR_SHARED);
    SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    return picture;
}

}  // namespace tarnwick::win
