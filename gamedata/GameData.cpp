// Start-up game data: band names, then the external identifier data file, then the tables.
#include "gamedata/GameData.h"

#include "gamedata/ExternalIdData.h"

namespace tarnwick {
namespace {

// Every analysis looks names up in these; building them here keeps that work out of each run.
void BuildAllIdTables(GameData& data) {
    data.idTables.resize(data.bandNames.names.size());
    for (std::size_t band = 0; band < data.idTables.size(); ++band) {
        for (OperationKind operation = 0; operation < kOperationKindCount; ++operation) {
            data.idTables[band][operation] =
                BuildIdTables(static_cast<VersionBand>(band), operation, data.externalIds);
        }
    }
}

}  // namespace

GameData BuiltInGameData() {
    static const GameData builtIn = [] {
        GameData data{InitBandNameList(), InitExternalIdData(), {}};
        BuildAllIdTables(data);
        return data;
    }();
    return builtIn;
}

GameData LoadGameData(const std::filesystem::path& dataFile) {
    GameData data{InitBandNameList(), InitExternalIdData(), {}};
    LoadExternalIdData(dataFile, data.bandNames, data.externalIds);
    BuildAllIdTables(data);
    return data;
}

IdTables GameDataIdTables(const GameData& gameData, VersionBand band, OperationKind operation) {
    if (band < gameData.idTables.size() && operation < kOperationKindCount) return gameData.idTables[band][operation];
    return BuildIdTables(band, operation, gameData.externalIds);
}

}  // namespace tarnwick
