// MemoryPicture: the bitmap is made compatible with the reference DC, not with the memory DC,
// which would give a one-bit monochrome bitmap.
#include "win/MemoryPicture.h"

#include <algorithm>

namespace tarnwick::win {

namespace {

HBITMAP CompatibleBitmap(HDC reference, int width, int height) {
    if (reference != nullptr) return CreateCompatibleBitmap(reference, width, height);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

}  // namespace

MemoryPicture::MemoryPicture(HDC reference, int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      bitmap_(CompatibleBitmap(reference, width_, height_)),
      dc_(CreateCompatibleDC(reference)),
      selection_(dc_.Get(), bitmap_.Get()) {}

void MemoryPicture::PaintAt(HDC target, int x, int y) const {
    BitBlt(target, x, y, width_, height_, dc_.Get(), 0, 0, SRCCOPY);
}

}  // namespace tarnwick::win
