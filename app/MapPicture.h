// The 225x225 off-screen map picture: the cover bitmap until a map is drawn into it.
#pragma once

#include <windows.h>

#include "app/win/UniqueHandle.h"
#include "gamedata/MapCatalogue.h"

namespace tarnwick::app {

class MapPicture {
public:
    MapPicture(HINSTANCE instance, int coverBitmapId);
    HDC Dc() const noexcept { return dc_.Get(); }
    void PaintAt(HDC target, int x, int y) const;

private:
    // Declared in this order so that the bitmap is deselected before the DC and then the bitmap die.
    win::UniqueBitmap bitmap_;
    win::UniqueDc dc_;
    win::SelectScope selection_;
};

}  // namespace tarnwick::app
