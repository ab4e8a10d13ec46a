// The cut-file rule: the tick stream broken off inside a record, or its last time far before the
// match's stated length.
#include "reports/RecordingCut.h"

#include <algorithm>

#include "reports/GameTime.h"

namespace tarnwick {
namespace {

constexpr std::uint32_t kTicksPerSecond = 8;

// The latest game time the file's clock reaches; 0 when it holds no tick at all.
int LastTickSeconds(const TickClock& clock) {
    int seconds = 0;
    if (!clock.index.ticks.empty())
        seconds = static_cast<int>(std::min<std::uint32_t>(clock.index.ticks.back() / kTicksPerSecond, 0x7fffffff));
    if (!clock.markers.seconds.empty()) seconds = std::max(seconds, clock.markers.seconds.back());
    return seconds;
}

}  // namespace

RecordingCut FindRecordingCut(const Replay& replay, const TickClock& clock, int lengthSeconds, int lastCommandSeconds) {
    RecordingCut cut;
    cut.lengthSeconds = lengthSeconds;
    cut.lastSeconds = std::max(LastTickSeconds(clock), lastCommandSeconds);
    // A whole walk ends one past the last byte; a walk that stopped inside the file met a record
    // whose size runs past the end.
    const bool walked = !clock.index.starts.empty();
    if (walked && clock.index.walkedUntil <= Size(replay)) {
        cut.reason = CutReason::EndsMidRecord;
    } else if (lengthSeconds - cut.lastSeconds > kCutToleranceSeconds) {
        // An empty recording under a header that states a length is cut too: it holds none of the match.
        cut.reason = CutReason::EndsEarly;
    }
    return cut;
}

NarrowText DescribeRecordingCut(const RecordingCut& cut) {
    if (!cut.IsCut()) return {};
    const NarrowText where = cut.reason == CutReason::EndsMidRecord ? "the file breaks off inside a record at "
                                                                    : "the file ends at ";
    return where + FormatShortGameTime(cut.lastSeconds) + " of the match's " + FormatShortGameTime(cut.lengthSeconds) +
           ": it was cut short";
}

const char* CutReasonKey(CutReason reason) {
    switch (reason) {
    case CutReason::None: return "";
    case CutReason::EndsMidRecord: return "endsMidRecord";
    case CutReason::EndsEarly: return "endsEarly";
    }
    return "";
}

}  // namespace tarnwick
