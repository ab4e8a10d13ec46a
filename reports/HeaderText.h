// The match information box: the match facts as labelled coloured lines.
#pragma once

#include "replay/MatchHeader.h"
#include "reports/ColoredText.h"

namespace tarnwick {

// "Name: ", "Match: " ... "Recorded by: " with grey labels and black values.
WideRuns BuildHeaderText(const MatchInfo& match);

}  // namespace tarnwick
