// The texts of one analysed replay, built from the run's facts.
#include "reports/AnalysisViews.h"

#include "reports/HeaderText.h"

namespace tarnwick {

// Each view gets only its facts. The header gets the match and the probable result put into words
// with the players. The settings text gets the match's reversal suffix, and the statistics get the
// tables and the three times.
AnalysisViews BuildViews(const ViewFacts& facts) {
    AnalysisViews views;
    views.headerText = BuildHeaderText(facts.match, DescribeProbableResult(facts.probableResult, facts.players));
    views.settingsWords = DescribeSettings(facts.settings);
    views.settingsText = BuildSettingsText(facts.settings, facts.match.reversalSuffix);
    const StatisticsInput statisticsInput{facts.tables, facts.match.lengthSeconds, facts.matchLastCommandSeconds,
                                          facts.takeoverSeconds};
    views.statistics = BuildStatistics(facts.players, statisticsInput);
    return views;
}

}  // namespace tarnwick
