// The match information box: the match facts as labelled coloured lines.
#pragma once

#include "replay/MatchHeader.h"
#include "reports/ColoredText.h"

namespace tarnwick {

// "Name: ", "Match: " ... "Recorded by: " with grey labels and black values, then "Result: " with
// `resultText` when it is not empty.
WideRuns BuildHeaderText(const MatchInfo& match, const WideText& resultText = {});

}  // namespace tarnwick
