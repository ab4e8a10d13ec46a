// MapPicture: a screen-compatible memory DC with the cover bitmap selected into it.
#include "app/MapPicture.h"

namespace tarnwick::app {

MapPicture::MapPicture(HINSTANCE instance, int coverBitmapId)
    : bitmap_(static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(coverBitmapId), IMAGE_BITMAP, 0, 0, 0))),
      dc_(CreateCompatibleDC(nullptr)),
      selection_(dc_.Get(), bitmap_.Get()) {}

void MapPicture::PaintAt(HDC target, int x, int y) const {
    BitBlt(target, x, y, kMapPictureSize, kMapPictureSize, dc_.Get(), 0, 0, SRCCOPY);
}

}  // namespace tarnwick::app
