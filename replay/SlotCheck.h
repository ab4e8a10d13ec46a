// The check that corrects which command-stream slot belongs to which header entry, decided by
// one doctrine choice.
#pragma once

#include <vector>

#include "replay/OperationKind.h"
#include "replay/VersionDetection.h"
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

struct SlotCheckResult {
    SlotDecision decision = SlotDecision::NoChange;  // Reverse: the match's reversal suffix becomes " (reversed)"
    std::vector<int> playerBytes;                    // per player in list order, the decision applied
};

SlotCheckResult RunSlotCheck(const Replay& replay, const SlotCheckInput& input, const std::vector<PlayerRecord>& players);

}  // namespace tarnwick
