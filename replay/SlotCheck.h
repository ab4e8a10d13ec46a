// The check that corrects which command-stream slot belongs to which header entry, decided by
// one doctrine choice.
#pragma once

#include <vector>

#include "gamedata/IdTables.h"
#include "gamedata/VersionDetection.h"
#include "replay/PlayerRecord.h"
#include "replay/Replay.h"

namespace tarnwick {

enum class SlotDecision { NoChange, SwapAlliedPair, SwapAxisPair, Reverse };

struct SlotCheckInput {
    VersionBand band = 0;
    OperationKind operationKind = 0;
    int alliedCount = 0;
    int axisCount = 0;
};

// Applies the decision to the players' bytes and returns it; Reverse means the match's
// reversal suffix becomes " (reversed)".
SlotDecision RunSlotCheck(const Replay& replay, const SlotCheckInput& input, std::vector<PlayerRecord>& players);

}  // namespace tarnwick
