// The rows of the allies and axis lists: faction picture, name and doctrine.
#pragma once

#include <vector>

#include "replay/OperationKind.h"
#include "replay/PlayerRecord.h"

namespace tarnwick {

struct TeamRow {
    int iconIndex = 0;  // into the faction pictures 400-409
    WideText name;
    NarrowText doctrine;
    int playerIndex = 0;  // in the player list
};

struct TeamLists {
    std::vector<TeamRow> allies;
    std::vector<TeamRow> axis;
};

// Players without a side are in neither list.
TeamLists BuildTeamLists(const std::vector<PlayerRecord>& players, OperationKind operationKind);

}  // namespace tarnwick
