// The game data a process reads once at start-up: band names, the extra identifier data, and the
// identifier tables of every band built from them.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "gamedata/BandNames.h"
#include "gamedata/IdTables.h"

namespace tarnwick {

struct GameData {
    BandNameList bandNames;
    ExternalIdData externalIds;
    // Per band of bandNames and per operation kind, the tables built from the built-in rows and
    // externalIds; filled by BuiltInGameData and LoadGameData, shared by copies.
    std::vector<std::array<IdTables, kOperationKindCount>> idTables;
};

// The built-in bands and no extra data; built once per process.
GameData BuiltInGameData();

// The built-in bands plus what the data file adds; a missing or unreadable file adds nothing.
GameData LoadGameData(const std::filesystem::path& dataFile);

// The tables of the band and operation kind. A band the game data has no tables for (one added to
// bandNames afterwards) gets what BuildIdTables builds for it.
IdTables GameDataIdTables(const GameData& gameData, VersionBand band, OperationKind operation);

}  // namespace tarnwick
