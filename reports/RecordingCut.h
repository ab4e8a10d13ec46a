// Whether a replay file stops before its match did: a copy taken while the game was still
// writing, or a download broken off. Its figures then cover only part of the match.
#pragma once

#include "replay/Replay.h"
#include "replay/TextEncoding.h"
#include "replay/TickTime.h"

namespace tarnwick {

enum class CutReason {
    None,
    EndsMidRecord,  // the tick stream's last record runs past the end of the file
    EndsEarly,      // the last tick or command lies far before the length the header states
};

struct RecordingCut {
    CutReason reason = CutReason::None;
    int lastSeconds = 0;    // the last game time the file holds (tick or command)
    int lengthSeconds = 0;  // the match length the header states

    bool IsCut() const { return reason != CutReason::None; }
};

// How far before the stated length a recording may end and still count as whole: the header's
// length is rounded, and the last ticks hold no command.
inline constexpr int kCutToleranceSeconds = 60;

// `lastCommandSeconds` is the latest command of any player; it stands in for the tick time of
// replays whose ticks cannot be read.
RecordingCut FindRecordingCut(const Replay& replay, const TickClock& clock, int lengthSeconds, int lastCommandSeconds);

// "the file ends at 11:37 of the match's 26:00: it was cut short"; empty for a whole file.
NarrowText DescribeRecordingCut(const RecordingCut& cut);

// The reason as the JSON document names it ("endsMidRecord", "endsEarly"); empty for None.
const char* CutReasonKey(CutReason reason);

}  // namespace tarnwick
