// The eight player colours and which one each player draws in.
#pragma once

#include <array>
#include <vector>

#include "reports/ColoredText.h"
#include "replay/PlayerRecord.h"

namespace tarnwick {

using ColourTable = std::array<Rgb, 8>;

// Allied colours from entry 0, axis colours from the allied count on (overwriting allied ones).
ColourTable BuildColourTable(int alliedCount);

// Allied players take 0, 1, 2 ... in list order, axis players the allied count plus theirs.
// Players without a side get no slot (-1). More than four on a side wrap round that side's colours.
std::vector<int> ColourSlots(const std::vector<PlayerRecord>& players, int alliedCount);

// The player's colour, black when it has no slot.
Rgb PlayerColour(const ColourTable& table, const PlayerRecord& player);

}  // namespace tarnwick
