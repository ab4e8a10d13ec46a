// An off-screen picture: a bitmap of a given size selected into its own memory DC.
#pragma once

#include <windows.h>

#include "win/UniqueHandle.h"

namespace tarnwick::win {

class MemoryPicture {
public:
    // Compatible with `reference` (the screen when null); a size below 1 becomes 1.
    MemoryPicture(HDC reference, int width, int height);
    MemoryPicture(const MemoryPicture&) = delete;
    MemoryPicture& operator=(const MemoryPicture&) = delete;

    HDC Dc() const noexcept { return dc_.Get(); }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    // Copies the whole picture, unscaled, with its top-left corner at (x, y) of `target`.
    void PaintAt(HDC target, int x, int y) const;

private:
    int width_;
    int height_;
    // In this order so that the bitmap is deselected before the DC and then the bitmap go.
    UniqueBitmap bitmap_;
    UniqueDc dc_;
    SelectScope selection_;
};

}  // namespace tarnwick::win
