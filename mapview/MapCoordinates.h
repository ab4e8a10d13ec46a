// The game coordinates under the mouse over the Map View's scaled picture.
#pragma once

#include <optional>

#include "gamedata/MapCatalogue.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// The picture is shown as a side x side square at (10, 10) of the dialog's client area.
inline constexpr int kMapViewPictureOrigin = 10;

struct GameCoordinates {
    int x = 0;
    int y = 0;
    friend bool operator==(const GameCoordinates&, const GameCoordinates&) = default;
};

// The world position at client point (x, y), the inverse of the pixels the Command Log gives a
// position; nothing over the margins or outside the picture.
std::optional<GameCoordinates> GameCoordinatesAt(int x, int y, int side, const MapExtent& extent, const MapEntry& map);

// "X , Y", or empty for nothing.
NarrowText CoordinatesText(const std::optional<GameCoordinates>& at);

}  // namespace tarnwick
