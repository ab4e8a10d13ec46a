// Items of the version popup that only exist when tarnwick.dat adds bands.
#include "app/VersionMenu.h"

#include "app/win/WideText.h"

namespace tarnwick::app {

HMENU OverridePopup(HMENU menuBar) { return GetSubMenu(GetSubMenu(menuBar, kOptionsMenuPosition), kOverridePopupPosition); }

void AppendExternalBandItems(HMENU menuBar, const BandNameList& bands) {
    HMENU popup = OverridePopup(menuBar);
    for (std::size_t band = kBuiltInBandCount; band < bands.names.size(); ++band) {
        const std::wstring text = win::WideFrom1252(ExternalBandMenuText(bands.names[band]));
        AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(BandMenuCommand(static_cast<VersionBand>(band))), text.c_str());
    }
}

}  // namespace tarnwick::app
