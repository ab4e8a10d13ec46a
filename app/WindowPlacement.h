// Opening the main window where it was last closed.
#pragma once

#include <windows.h>

#include <optional>

#include "integration/WindowPlace.h"

namespace tarnwick::app {

// Moves the window to the stored place when that place lies on a screen now attached, at least
// `minimum` in size, its title bar kept on the screen, maximized over it when it was; without a
// stored place on a screen, opens it at three quarters of the screen it is on.
void RestoreWindowPlace(HWND window, const std::optional<integration::WindowPlace>& place, SIZE minimum);

// The restored frame (also while maximized or minimized) and whether it is maximized.
integration::WindowPlace CurrentWindowPlace(HWND window);

}  // namespace tarnwick::app
