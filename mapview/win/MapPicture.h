// The 225x225 off-screen map picture: the map's bitmap (the cover until a replay is analysed) with
// the marks DrawMarks puts on it; shown by the main window and, scaled, by the Map View Player.
#pragma once

#include <windows.h>

#include <optional>

#include "win/GdiCanvas.h"
#include "win/MemoryPicture.h"
#include "win/UniqueHandle.h"
#include "gamedata/MapCatalogue.h"
#include "mapview/MapMarks.h"

namespace tarnwick::mapview {

class MapPicture final : public MapPictureTarget {
public:
    MapPicture(HINSTANCE instance, int coverBitmapId);
    MapPicture(const MapPicture&) = delete;
    MapPicture& operator=(const MapPicture&) = delete;

    // Takes the map's bitmap (the cover when the resource is missing) as the bare map and shows it.
    void UseMap(int bitmapId);
    // A map without a picture of its own: the plain field in the map's proportions is the bare map.
    void UseField(MapEntry map);
    void PutMapBitmap() override;
    Canvas& Surface() override { return canvas_; }

    HDC Dc() const noexcept { return picture_.Dc(); }
    void PaintAt(HDC target, int x, int y) const { picture_.PaintAt(target, x, y); }
    void PaintScaled(HDC target, int x, int y, int sidePixels) const;

    // Draws the selected marks; a cumulative drawing goes on from where the last one stopped.
    void Draw(const MapMarksInput& input, const MarkSelection& selection) { DrawMarks(*this, input, selection, cursor_); }

private:
    HINSTANCE instance_;
    int coverBitmapId_;
    int mapBitmapId_ = 0;
    std::optional<MapEntry> field_;  // set while the bare map is a plain field
    win::UniqueBitmap map_;
    win::MemoryPicture picture_;
    win::GdiCanvas canvas_;  // after the picture: it restores the picture's DC before that goes
    MarkCursor cursor_;
};

}  // namespace tarnwick::mapview
