// An owned image list built from a run of icon resources.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "win/UniqueHandle.h"

namespace tarnwick::win {

using UniqueImageList = UniqueHandle<ClosedBy<HIMAGELIST, &ImageList_Destroy>>;

// `count` icons from resource `firstIconId` on, each loaded at width x height, 32-bit with a mask.
UniqueImageList LoadIconImageList(HINSTANCE instance, int firstIconId, int count, int width, int height);

}  // namespace tarnwick::win
