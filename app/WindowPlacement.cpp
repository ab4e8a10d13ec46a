// Window places through GetWindowPlacement and SetWindowPlacement, so that both sides speak of the
// same restored frame.
#include "app/WindowPlacement.h"

#include <algorithm>

namespace tarnwick::app {

namespace {

// The work area of `monitor` in the coordinates window placements use: the primary screen's work
// area starts at 0, 0 there.
integration::WorkArea PlacementWorkArea(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    MONITORINFO primary{};
    primary.cbSize = sizeof primary;
    if (!GetMonitorInfoW(monitor, &info) || !GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary))
        return {0, 0, 815, 595};
    const RECT& work = info.rcWork;
    return {work.left - primary.rcWork.left, work.top - primary.rcWork.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace

void RestoreWindowPlace(HWND window, const std::optional<integration::WindowPlace>& place, SIZE minimum) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) return;
    integration::WindowPlace target;
    std::optional<RECT> frame;
    if (place) {
        frame = RECT{place->left, place->top, place->left + std::max<LONG>(place->width, minimum.cx),
                     place->top + std::max<LONG>(place->height, minimum.cy)};
        // A screen unplugged since, or a smaller desktop: the first start's place is better.
        if (MonitorFromRect(&*frame, MONITOR_DEFAULTTONULL) == nullptr) frame.reset();
    }
    if (frame) {
        const integration::WorkArea area = PlacementWorkArea(MonitorFromRect(&*frame, MONITOR_DEFAULTTONEAREST));
        target = integration::KeptReachable({frame->left, frame->top, frame->right - frame->left,
                                             frame->bottom - frame->top, place->maximized},
                                            area);
    } else {
        const integration::WorkArea area = PlacementWorkArea(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
        target = integration::FirstWindowPlace(area, minimum.cx, minimum.cy);
    }
    placement.rcNormalPosition = {target.left, target.top, target.left + target.width, target.top + target.height};
    placement.showCmd = target.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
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
