// The two lines of the Map View's time label.
#include "mapview/TimeLabel.h"

#include <algorithm>

#include "mapview/MapMarks.h"
#include "reports/GameTime.h"

namespace tarnwick {

TimeLabel MakeTimeLabel(int timeSeconds, int rangeRow, int lengthSeconds) {
    if (rangeRow == 0) return {FormatGameTime(0) + "\r\n" + FormatGameTime(timeSeconds), timeSeconds};
    const int h = TimeRangeHalfWidth(rangeRow);
    const int lo = std::max(timeSeconds - h, 0);
    const int hi = std::min(timeSeconds + h, lengthSeconds);
    return {FormatGameTime(lo) + "\r\n" + FormatGameTime(hi), hi};
}

}  // namespace tarnwick
