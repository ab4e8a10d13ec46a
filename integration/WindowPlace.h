// Where the main window was when it closed, so that it opens there again.
#pragma once

#include <optional>

#include "integration/Settings.h"

namespace tarnwick::integration {

// The window's restored frame in screen pixels, and whether it was maximized over it.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// A screen's work area (the desktop less the taskbar), in screen pixels.
struct WorkArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The first start's frame: about three quarters of the work area, never below `minimum`, centred.
WindowPlace FirstWindowPlace(const WorkArea& area, int minimumWidth, int minimumHeight);

// A remembered frame moved as little as needed to keep its title bar reachable on the work area
// (a frame that left only a corner on the screen could not be dragged back); no larger than it.
WindowPlace KeptReachable(WindowPlace place, const WorkArea& area);

// Nothing when the value is missing or is not five whole numbers with a sensible size.
std::optional<WindowPlace> ReadWindowPlace(SettingsStore& store);
bool WriteWindowPlace(SettingsStore& store, const WindowPlace& place);

}  // namespace tarnwick::integration
