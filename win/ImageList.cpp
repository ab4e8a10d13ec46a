// Image lists from icon resources.
#include "win/ImageList.h"

namespace tarnwick::win {

namespace {
using UniqueIcon = UniqueHandle<ClosedBy<HICON, &DestroyIcon>>;
}  // namespace

UniqueImageList LoadIconImageList(HINSTANCE instance, int firstIconId, int count, int width, int height) {
    UniqueImageList list(ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, count, 0));
    for (int id = firstIconId; id < firstIconId + count; ++id) {
        // The list copies the icon's pictures, so our copy of the icon can go at once.
        const UniqueIcon icon(static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, 0)));
        ImageList_AddIcon(list.Get(), icon.Get());
    }
    return list;
}

}  // namespace tarnwick::win
