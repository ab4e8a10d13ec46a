// A plain field in the map pictures' palette, for pictures drawn where the bitmaps are not at hand.
#pragma once

#include "gamedata/MapCatalogue.h"
#include "mapview/MapMarks.h"

namespace tarnwick {

// The dark border, the playable area by the map's margins with a light grid and a frame, and the
// map's name at its foot; 225 x 225 pixels.
void DrawMapField(Canvas& canvas, const MapEntry& map);

// A map picture whose bare map is the plain field.
class FieldPictureTarget final : public MapPictureTarget {
public:
    FieldPictureTarget(Canvas& canvas, MapEntry map) : canvas_(canvas), map_(std::move(map)) {}
    void PutMapBitmap() override { DrawMapField(canvas_, map_); }
    Canvas& Surface() override { return canvas_; }

private:
    Canvas& canvas_;
    MapEntry map_;
};

}  // namespace tarnwick
