// Second stage of the version detection: bands 1 and 3 are told apart from their neighbours by
// the first production or build commands of the allied players.
#pragma once

#include <vector>

#include "replay/VersionDetection.h"
#include "replay/PlayerRecord.h"
#include "replay/Replay.h"

namespace tarnwick {

// Returns the refined band; bands other than 1 and 3 come back unchanged.
VersionBand RefineVersionFromCommands(const Replay& replay, const std::vector<PlayerRecord>& players, VersionBand band);

}  // namespace tarnwick
