// MapPicture: the bare map copied in from its bitmap resource, marks drawn through the GDI canvas.
#include "mapview/win/MapPicture.h"

#include "mapview/MapField.h"

namespace tarnwick::mapview {
namespace {

// LR_CREATEDIBSECTION loads the resource as a DIB section. A missing or unloadable resource gives
// null, which UseMap checks before falling back to the cover.
HBITMAP LoadBitmapResource(HINSTANCE instance, int id) {
    return static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

}  // namespace

// The members are built in declaration order, so picture_ exists before canvas_ takes its DC. The
// constructor then shows the cover as the bare map.
MapPicture::MapPicture(HINSTANCE instance, int coverBitmapId)
    : instance_(instance),
      coverBitmapId_(coverBitmapId),
      picture_(nullptr, kMapPictureSize, kMapPictureSize),
      canvas_(picture_.Dc()) {
    UseMap(coverBitmapId);
}

// Clearing field_ first makes PutMapBitmap copy the bitmap instead of drawing a field.
void MapPicture::UseMap(int bitmapId) {
    field_.reset();
    // The bitmap is loaded again only for a new id or when none is held. mapBitmapId_ keeps the
    // requested id even after a fallback to the cover, so asking again for the same missing id
    // reuses the cover.
    if (bitmapId != mapBitmapId_ || !map_) {
        map_.Reset(LoadBitmapResource(instance_, bitmapId));
        if (!map_) map_.Reset(LoadBitmapResource(instance_, coverBitmapId_));
        mapBitmapId_ = bitmapId;
    }
    PutMapBitmap();
}

void MapPicture::UseField(MapEntry map) {
    field_ = std::move(map);
    PutMapBitmap();
}

void MapPicture::PutMapBitmap() {
    // A plain field takes precedence over any loaded bitmap.
    if (field_) return DrawMapField(canvas_, *field_);
    win::UniqueDc source(CreateCompatibleDC(picture_.Dc()));
    // If the memory DC or the bitmap is missing, the picture keeps whatever it last showed.
    if (!source || !map_) return;
    win::SelectScope selection(source.Get(), map_.Get());
    BitBlt(picture_.Dc(), 0, 0, kMapPictureSize, kMapPictureSize, source.Get(), 0, 0, SRCCOPY);
}

void MapPicture::PaintScaled(HDC target, int x, int y, int sidePixels) const {
    // COLORONCOLOR drops the rows and columns that scaling removes instead of blending them.
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, x, y, sidePixels, sidePixels, picture_.Dc(), 0, 0, kMapPictureSize, kMapPictureSize, SRCCOPY);
}

}  // namespace tarnwick::mapview
