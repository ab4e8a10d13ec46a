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
// 20, 50, 100, 200, 500, ... that keeps them apart (and at least `labelHeight` apart, so that
// labels of that height never touch).
int CountAxisStep(int scale, int height, int labelHeight = 0);

// Draws the whole picture of `width` x `height` pixels. Positions come from floating-point
// scale factors truncated toward zero. A match of 0 minutes or a scale of 0 gives the white
// framed picture with the two captions only. Every label stands whole inside the picture and
// clear of the others: one that would be cut or run into another is left out, and the time
// labels thin out to every 10, 15, 30, ... minutes where five minutes are too narrow for them.
// A legend of the players' colours and names sits in the corner where it hides least of the lines.
void DrawCpmGraph(Canvas& canvas, int width, int height, const CpmGraphInput& input);

}  // namespace tarnwick
