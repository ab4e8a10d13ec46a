// The colours and markers of the two teams in the reports' texts.
#pragma once

#include "replay/Side.h"
#include "reports/ColoredText.h"

namespace tarnwick {

// Names and chat lines of each team in the Chat and Command Log views.
inline constexpr Rgb kAlliedTextColour{50, 100, 200};
inline constexpr Rgb kAxisTextColour{180, 30, 20};

// '*' allies, '#' axis, 0 for none: the markers of the reports and the JSON document.
inline char SideMarker(Side side) {
    switch (side) {
    case Side::Allies: return '*';
    case Side::Axis: return '#';
    case Side::None: break;
    }
    return 0;
}

}  // namespace tarnwick
