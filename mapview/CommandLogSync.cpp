// The Command Log search for the Map View's shown time.
#include "mapview/CommandLogSync.h"

#include "reports/GameTime.h"

namespace tarnwick {

std::optional<long> FindSyncPosition(int seconds, bool playing, SyncMemory& memory, const FindWord& find) {
    // Time 0 is searched as second 1.
    const int t = seconds == 0 ? 1 : seconds;
    // Only a forward-moving playback resumes from its last match; a backwards jump or a single
    // sync searches from the start.
    const long start = playing && memory.previousSeconds <= t ? memory.searchStart : 0;
    memory.previousSeconds = t;
    std::optional<long> match = find(FormatGameTime(t), start);
    if (!match && playing) return std::nullopt;
    for (int earlier = t - 1; !match && earlier > 0; --earlier) match = find(FormatGameTime(earlier), start);
    // Position 1 is the fallback when no earlier second is found.
    const long position = match.value_or(1);
    memory.searchStart = position;
    return position;
}

}  // namespace tarnwick
