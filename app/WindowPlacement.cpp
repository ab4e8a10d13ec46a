// Window places through GetWindowPlacement and SetWindowPlacement, so that both sides speak of the
// same restored frame.
#include "app/WindowPlacement.h"

#include <algorithm>

namespace tarnwick::app {

void RestoreWindowPlace(HWND window, const std::optional<integration::WindowPlace>& place, SIZE minimum) {
    if (!place) return;
    const RECT frame{place->left, place->top, place->left + std::max<LONG>(place->width, minimum.cx),
                     place->top + std::max<LONG>(place->height, minimum.cy)};
    // A screen unplugged since, or a smaller desktop: the system's own place is better than none.
    if (MonitorFromRect(&frame, MONITOR_DEFAULTTONULL) == nullptr) return;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) return;
    placement.rcNormalPosition = frame;
    placement.showCmd = place->maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    SetWindowPlacement(window, &placement);
}

integration::WindowPlace CurrentWindowPlace(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    const RECT& frame = placement.rcNormalPosition;
    // Closed while minimized, it still opens maximized when it would have been restored so.
    const bool maximized = IsZoomed(window) != FALSE ||
                           (placement.showCmd == SW_SHOWMINIMIZED && (placement.flags & WPF_RESTORETOMAXIMIZED) != 0);
    return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, maximized};
}

}  // namespace tarnwick::app
