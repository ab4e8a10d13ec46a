// The analysis run: one loaded replay in, everything the views show out.
#pragma once

#include <vector>

#include "gamedata/GameData.h"
#include "gamedata/MapCatalogue.h"
#include "replay/ColoredText.h"
#include "replay/GameSettings.h"
#include "replay/MatchHeader.h"
#include "replay/PlayerRecord.h"

namespace tarnwick {

struct AnalysisOptions {
    bool batch = false;          // skip what only the interactive views need
    bool overrideBand = false;   // build the identifier tables for `band` instead of the detected one
    VersionBand band = 0;
};

struct AnalysisResult {
    MatchInfo match;
    std::vector<PlayerRecord> players;  // header order
    MapIdentification map;              // CurrentMap, mapKnown and MapExtent
    GameSettings settings;
    WideRuns headerText;                // the match information box
    NarrowRuns settingsText;            // the game settings box
    Pos searchCursor = 0;               // where the settings reader left the shared cursor
};

// `gameData` gives the band names (for the version line) and the extra identifier data.
AnalysisResult RunAnalysis(const Replay& replay, const AnalysisOptions& options, const GameData& gameData);

}  // namespace tarnwick
