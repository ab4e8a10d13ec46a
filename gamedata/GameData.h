// The game data a process reads once at start-up: band names and the extra identifier data.
#pragma once

#include <filesystem>

#include "gamedata/BandNames.h"
#include "gamedata/IdTables.h"

namespace tarnwick {

struct GameData {
    BandNameList bandNames;
    ExternalIdData externalIds;
};

// The built-in bands and no extra data.
GameData BuiltInGameData();

// The built-in bands plus what the data file adds; a missing or unreadable file adds nothing.
GameData LoadGameData(const std::filesystem::path& dataFile);

}  // namespace tarnwick
