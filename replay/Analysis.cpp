// The analysis run. The order of the steps matters: several readers move the shared search
// cursor, and later steps depend on the band and the operation found by earlier ones.
#include "replay/Analysis.h"

#include "gamedata/VersionSelection.h"

namespace tarnwick {

AnalysisResult RunAnalysis(const Replay& replay, const AnalysisOptions& options, const GameData& gameData) {
    AnalysisResult result;
    MatchInfo& match = result.match;
    Pos cursor = 0;

    const HeaderVersion version = DetectVersionFromHeader(replay);
    match.versionBand = version.band;
    match.versionText = version.versionText;

    match.lengthSeconds = ReadGameLengthSeconds(replay, cursor);
    match.lengthMinutes = match.lengthSeconds / 60;

    PlayerEntries entries = ReadPlayerEntries(replay, match.versionBand, cursor);
    result.players = std::move(entries.players);
    match.recordedBy = entries.recordedBy;
    match.alliedCount = entries.alliedCount;
    match.axisCount = entries.axisCount;
    match.emptySlotCount = entries.emptySlotCount;

    // The map is identified with the band the header gave, before any refinement.
    result.map = IdentifyMap(replay, match.versionBand);
    match.mapName = result.map.mapName;

    result.settings = ReadGameSettings(replay, cursor);
    match.operationKind = result.settings.operationKind;
    result.searchCursor = cursor;
    result.settingsText = BuildSettingsText(result.settings, match.reversalSuffix);

    for (PlayerRecord& player : result.players)
        if (player.doctrine.empty()) player.doctrine = "None";

    const InternalName internalName = ReadInternalName(replay, cursor);
    match.internalName = internalName.name;
    match.internalNamePosition = internalName.namePosition;
    match.nameLengthPosition = internalName.lengthPosition;
    match.nameLength = internalName.length;
    match.infoFolderSizePosition = internalName.infoFolderSizePosition;
    match.baseChunkSizePosition = internalName.baseChunkSizePosition;
    const MatchName matchName = ReadMatchName(replay, cursor);
    match.hasMatchName = matchName.found;
    match.matchName = matchName.name;
    match.matchType = ReadMatchType(replay, cursor);
    match.date = ReadDate(replay);
    match.versionText = VersionText(version, VersionOverride{options.overrideBand, options.band}, gameData.bandNames);
    result.headerText = BuildHeaderText(match);
    return result;
}

}  // namespace tarnwick
