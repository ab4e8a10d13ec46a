// Enabling and filling the main window's menu bar.
#include "app/MainMenu.h"

#include "app/VersionMenu.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

void EnableReplayMenuItems(HWND window, bool enabled) {
    HMENU menu = GetMenu(window);
    const UINT state = MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(menu, IDM_SAVE_REPORT, state);
    EnableMenuItem(menu, IDM_EDIT_INTERNAL_NAME, state);
    EnableMenuItem(menu, IDM_COPY_AND_START_GAME, state);
    EnableMenuItem(GetSubMenu(menu, kOptionsMenuPosition), kOverridePopupPosition,
                   MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    // Every item lies in a popup, drawn when it opens: the bar itself need not be drawn again.
}

void ShowBandMenuItems(HWND window, const BandNameList& bands) {
    FillBandItems(GetMenu(window), bands);
    DrawMenuBar(window);
}

}  // namespace tarnwick::app
