// Which Command Log position the Map View scrolls to for a time: the search for the time's text
// and where it starts, independent of the control that holds the text.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "replay/TextEncoding.h"

namespace tarnwick {

// Kept between searches so that a playback searches on from its last match.
struct SyncMemory {
    int previousSeconds = 0;
    long searchStart = 0;  // character position of the last match
};

// Finds `timeText` as a whole word at or after `start`; its character position or nothing.
using FindWord = std::function<std::optional<long>(NarrowView timeText, long start)>;

// The character position whose line goes to the top of the Command Log, or nothing when the view
// stays where it is (only while playing). When not playing, a time missing from the log falls
// back to the latest earlier second that is present, and to position 1 when none is.
std::optional<long> FindSyncPosition(int seconds, bool playing, SyncMemory& memory, const FindWord& find);

}  // namespace tarnwick
