// Start-up game data: band names, then the external identifier data file.
#include "gamedata/GameData.h"

#include "gamedata/ExternalIdData.h"

namespace tarnwick {

GameData BuiltInGameData() {
    return GameData{InitBandNameList(), InitExternalIdData()};
}

GameData LoadGameData(const std::filesystem::path& dataFile) {
    GameData data = BuiltInGameData();
    LoadExternalIdData(dataFile, data.bandNames, data.externalIds);
    return data;
}

}  // namespace tarnwick
