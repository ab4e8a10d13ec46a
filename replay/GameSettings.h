// The rules of the match: operation, win condition, victory points, start and resources.
#pragma once

#include <cstdint>

#include "gamedata/IdTables.h"
#include "replay/ColoredText.h"
#include "replay/Replay.h"

namespace tarnwick {

struct GameSettings {
    OperationKind operationKind = kNoOperation;
    NarrowText victoryPoints;      // "250", "500", "1000" or empty
    bool randomStart = false;      // starting location; only read when there is no operation
    NarrowText startingResources;  // "Standard" or "High"
    bool annihilate = false;       // the win-condition pattern lies before FOLDGPLY
};

// Reads the settings; leaves in `searchCursor` the position of its last search, which the
// whisper scan starts after.
GameSettings ReadGameSettings(const Replay& replay, Pos& searchCursor);

// Beige labels and white values for the settings box; `reversalSuffix` follows "Random".
NarrowRuns BuildSettingsText(const GameSettings& settings, const NarrowText& reversalSuffix);

}  // namespace tarnwick
