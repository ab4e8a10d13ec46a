// The game settings box, and the settings' words shared by every output.
#pragma once

#include <string_view>

#include "replay/GameSettings.h"
#include "replay/OperationKind.h"
#include "reports/ColoredText.h"

namespace tarnwick {

// "None", "Stonewall", "Panzerkrieg" or "Assault".
NarrowView OperationName(OperationKind kind);

// "250", "500", "1000", or empty when the replay does not say.
NarrowText VictoryPointsText(const GameSettings& settings);
// "Standard" or "High"; empty for operations, which have no such setting.
NarrowText StartingResourcesText(const GameSettings& settings);

// The settings' values as every output words them; empty where the match has no such setting.
struct SettingsWords {
    NarrowText winCondition;       // "Annihilate" or "Victory Point"; empty for Stonewall and Assault
    NarrowText victoryPoints;      // as VictoryPointsText
    NarrowText startingLocation;   // "Random" or "Fixed"; empty for operations
    NarrowText startingResources;  // as StartingResourcesText
};

SettingsWords DescribeSettings(const GameSettings& settings);

// Beige labels and white values for the settings box; `reversalSuffix` follows "Random".
NarrowRuns BuildSettingsText(const GameSettings& settings, const NarrowText& reversalSuffix);

}  // namespace tarnwick
