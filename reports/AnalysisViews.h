// The texts every edge shows of one analysed replay (the window, the CLI, the HTML page), built
// in one place from the run's facts.
#pragma once

#include <vector>

#include "gamedata/IdTables.h"
#include "replay/GameSettings.h"
#include "replay/MatchHeader.h"
#include "replay/PlayerRecord.h"
#include "reports/ColoredText.h"
#include "reports/ProbableResult.h"
#include "reports/SettingsText.h"
#include "reports/Statistics.h"

namespace tarnwick {

// The facts the views read; the analysis hands its result's fields over.
struct ViewFacts {
    const MatchInfo& match;
    const GameSettings& settings;
    const std::vector<PlayerRecord>& players;
    const IdTables& tables;
    int matchLastCommandSeconds = 0;
    const std::vector<int>& takeoverSeconds;  // per player in list order, 0 without a takeover
    const ProbableResult& probableResult;
};

struct AnalysisViews {
    WideRuns headerText;    // the match information box
    NarrowRuns settingsText;  // the game settings box
    SettingsWords settingsWords;  // the settings' values as words, for the documents
    Statistics statistics;  // the summary line and both trees
};

AnalysisViews BuildViews(const ViewFacts& facts);

}  // namespace tarnwick
