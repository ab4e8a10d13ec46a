// The game settings box, and the settings' texts shared by every output.
#pragma once

#include "replay/GameSettings.h"
#include "reports/ColoredText.h"

namespace tarnwick {

// "250", "500", "1000", or empty when the replay does not say.
NarrowText VictoryPointsText(const GameSettings& settings);
// "Standard" or "High"; empty for operations, which have no such setting.
NarrowText StartingResourcesText(const GameSettings& settings);

// Beige labels and white values for the settings box; `reversalSuffix` follows "Random".
NarrowRuns BuildSettingsText(const GameSettings& settings, const NarrowText& reversalSuffix);

}  // namespace tarnwick
