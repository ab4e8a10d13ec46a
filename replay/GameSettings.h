// The rules of the match: operation, win condition, victory points, start and resources.
#pragma once

#include <cstdint>

#include "replay/OperationKind.h"
#include "replay/Replay.h"

namespace tarnwick {

struct GameSettings {
    OperationKind operationKind = kNoOperation;
    int victoryPoints = 0;         // 250, 500, 1000, or 0 when the setting is unknown
    bool randomStart = false;      // starting location; only read when there is no operation
    bool highResources = false;    // starting resources; only read when there is no operation
    bool annihilate = false;       // the win-condition pattern lies before FOLDGPLY
};

// Reads the settings; leaves in `searchCursor` the position of its last search, which the
// whisper scan starts after.
GameSettings ReadGameSettings(const Replay& replay, Pos& searchCursor);

}  // namespace tarnwick
