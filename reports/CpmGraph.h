// CPM Graph: every player's commands per game minute as a line over a time and a count axis.
#pragma once

#include <vector>

#include "reports/PlayerColours.h"
#include "replay/PlayerRecord.h"
#include "reports/Canvas.h"

namespace tarnwick {

// The count scale: the largest per-minute count below 1000 of any player at the minutes 0 to
// `lengthMinutes` (within the counted minutes); 0 when there is none.
int PrepareCpmGraph(const std::vector<PlayerRecord>& players, int lengthMinutes);

struct CpmGraphInput {
    const std::vector<PlayerRecord>& players;
    const ColourTable& colours;
    int lengthMinutes = 0;
    int scale = 0;  // from PrepareCpmGraph
};

// The count axis's step between labels for a graph `height` pixels high: 10, or 20 once the scale
// is above 150; where those labels would stand closer than about 14 pixels, the next step of 10,
// 20, 50, 100, 200, 500, ... that keeps them apart.
int CountAxisStep(int scale, int height);

// Draws the whole picture of `width` x `height` pixels. Positions come from floating-point
// scale factors truncated toward zero. A match of 0 minutes or a scale of 0 gives the white
// framed picture with the two captions only. A legend of the players' colours and names sits at
// the top right.
void DrawCpmGraph(Canvas& canvas, int width, int height, const CpmGraphInput& input);

}  // namespace tarnwick
