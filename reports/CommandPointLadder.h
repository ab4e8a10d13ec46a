// The command-point ladder: per player, the doctrine choice and each unlock on the CPM Graph's time
// axis, so that a late doctrine or a long wait between unlocks stands out beside the graph.
#pragma once

#include <vector>

#include "gamedata/IdTables.h"
#include "reports/Canvas.h"
#include "reports/CommandLog.h"
#include "reports/CpmGraph.h"
#include "reports/PlayerColours.h"
#include "replay/PlayerRecord.h"

namespace tarnwick {

struct LadderMark {
    int seconds = 0;
    bool doctrine = false;  // the command tree chosen; otherwise an ability unlocked
    NarrowText name;        // as the build order names it
};

// One per player in list order, each in time order.
using LadderStrips = std::vector<std::vector<LadderMark>>;

LadderStrips CommandPointLadder(const std::vector<LogEntry>& entries, const IdTables& tables,
                                const std::vector<PlayerRecord>& players);

// Between two marks at least this far apart, the strip is shaded: points may have waited unspent.
inline constexpr int kLongLadderWaitSeconds = 5 * 60;

// The pixels the ladder of `playerCount` players takes: a caption row and one strip each; the
// strips grow thinner in less room, down to the lowest height that still shows the marks.
int CommandPointLadderHeight(int playerCount);
int LowestLadderHeight(int playerCount);

struct LadderInput {
    const LadderStrips& strips;
    const std::vector<PlayerRecord>& players;
    const ColourTable& colours;
    int lengthMinutes = 0;  // the graph's: the full width is this many minutes
};

// Draws into `area`, whose width the CPM Graph's time axis spans; its x for a second is the graph's.
void DrawCommandPointLadder(Canvas& canvas, const Rect& area, const LadderInput& input);

// The window's graph area: the CPM Graph over the ladder, in one picture of `width` x `height`.
// The ladder takes at most two fifths of the height; in a picture too low for both, the graph alone.
void DrawCpmGraphOverLadder(Canvas& canvas, int width, int height, const CpmGraphInput& graph, const LadderStrips& strips);

}  // namespace tarnwick
