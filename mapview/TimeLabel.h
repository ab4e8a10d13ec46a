// The Map View's time label and the Command Log line it follows.
#pragma once

#include "replay/TextEncoding.h"

namespace tarnwick {

struct TimeLabel {
    NarrowText text;     // two lines, CR LF between them
    int syncSeconds = 0; // the time the Command Log is scrolled to
};

// Cumulative (row 0): from 00:00:00 to t. A time window: its ends, held within the match.
TimeLabel MakeTimeLabel(int timeSeconds, int rangeRow, int lengthSeconds);

}  // namespace tarnwick
