// Game time of a replay position: from the tick records of current replays, or by searching back
// for the tick markers of older ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "replay/VersionDetection.h"
#include "replay/Replay.h"

namespace tarnwick {

// Where each tick record of a file version 7+ replay starts, in file order.
struct TickIndex {
    std::vector<Pos> starts;
    std::vector<std::uint32_t> ticks;
    Pos walkedUntil = 0;  // positions from here on are not covered by the index
};

// Empty for file versions below 7, and when no record sequence can be found.
TickIndex BuildTickIndex(const Replay& replay);

// The tick marker of the older replays: 00 00 00 80 for bands 0-2, 00 00 00 20 for the others.
std::string_view TickMarker(VersionBand band);

// Every acceptable tick marker of an older replay, in file order. Markers cannot overlap, so the
// nearest acceptable one before a position is what the backward search would reach.
struct MarkerIndex {
    std::vector<Pos> starts;
    std::vector<int> seconds;
};

struct TickClock {
    std::string_view marker;
    bool tickOneByteEarlier = false;  // bands 7-9
    TickIndex index;
    MarkerIndex markers;              // empty when the tick records cover the whole file
};

TickClock MakeTickClock(const Replay& replay, VersionBand band);

// Where the whole tick records end: the start of a record that a cut broke off (its commands are not
// whole and its time is not known), else the end of the file.
Pos WholeRecordsEnd(const Replay& replay, const TickClock& clock);

// Whole seconds, at least 1. The clock holds everything it needs; the replay stays in the
// signature so that callers need not know that.
int TickTimeSeconds(const Replay& replay, const TickClock& clock, Pos position);

// Where the last answer lay, for a caller whose positions mostly grow (one per walk).
struct TickCursor {
    std::size_t tick = 0;
    std::size_t marker = 0;
};
// The same answer, found faster when the position lies at or just after the cursor's.
int TickTimeSeconds(const Replay& replay, const TickClock& clock, Pos position, TickCursor& cursor);

}  // namespace tarnwick
