// The version popup's band items, built from the band names at start-up and after tarnwick.dat.
#include "app/VersionMenu.h"

#include "replay/VisibleText.h"
#include "resources/ResourceIds.h"
#include "win/WideText.h"

namespace tarnwick::app {

// Every band's command lies below Auto-detect's.
static_assert(IDM_PARSE_WITH_BAND_FIRST + kMaxBandCount <= IDM_AUTO_DETECT_BAND);

namespace {

// "Auto-detect" and the separator below it come from the resource script.
constexpr int kFixedItemCount = 2;

void AppendItem(HMENU popup, int command, const NarrowText& text) {
    AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(command), win::WideFrom1252(text).c_str());
}

}  // namespace

HMENU OverridePopup(HMENU menuBar) { return GetSubMenu(GetSubMenu(menuBar, kOptionsMenuPosition), kOverridePopupPosition); }

int BandMenuCommand(VersionBand band) { return IDM_PARSE_WITH_BAND_FIRST + band; }

NarrowText BuiltInBandMenuText(const NarrowText& bandName) { return "Parse with " + bandName + " data"; }

// The name comes from the data file: a tab or line break of its own must not act in the menu.
NarrowText ExternalBandMenuText(const NarrowText& bandName) { return "External: " + VisibleText(bandName); }

void FillBandItems(HMENU menuBar, const BandNameList& bands) {
    HMENU popup = OverridePopup(menuBar);
    while (GetMenuItemCount(popup) > kFixedItemCount) DeleteMenu(popup, kFixedItemCount, MF_BYPOSITION);
    const std::size_t count = bands.names.size();
    for (std::size_t band = 0; band < count && band < kBuiltInBandCount; ++band)
        AppendItem(popup, BandMenuCommand(static_cast<VersionBand>(band)), BuiltInBandMenuText(bands.names[band]));
    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    for (std::size_t band = kBuiltInBandCount; band < count; ++band)
        AppendItem(popup, BandMenuCommand(static_cast<VersionBand>(band)), ExternalBandMenuText(bands.names[band]));
}

void TickBandInUse(HMENU menuBar, bool bandChosen, VersionBand bandInUse) {
    HMENU popup = OverridePopup(menuBar);
    const int count = GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        const UINT command = GetMenuItemID(popup, position);
        const bool tick = (command == IDM_AUTO_DETECT_BAND && !bandChosen) ||
                          command == static_cast<UINT>(BandMenuCommand(bandInUse));
        CheckMenuItem(popup, static_cast<UINT>(position), MF_BYPOSITION | (tick ? MF_CHECKED : MF_UNCHECKED));
    }
}

std::optional<VersionOverride> VersionOverrideFromMenuCommand(int command, const BandNameList& bands) {
    if (command == IDM_AUTO_DETECT_BAND) return VersionOverride{};
    const int band = command - IDM_PARSE_WITH_BAND_FIRST;
    if (band < 0 || static_cast<std::size_t>(band) >= bands.names.size() ||
        static_cast<std::size_t>(band) >= kMaxBandCount) {
        return std::nullopt;
    }
    return VersionOverride{true, static_cast<VersionBand>(band)};
}

}  // namespace tarnwick::app
