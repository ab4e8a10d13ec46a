// `tarnwick-cli json REPLAY`: the whole analysis as one JSON document (UTF-8), for replay sites,
// bots and scripts. The keys are described in docs/json.md and stay stable once published.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/ExitCodes.h"
#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

int RunJsonCommand(const AnalysedReplay& analysed, std::ostream& out);

// The document for an analysed replay, ending in a line break.
void WriteAnalysisJson(const AnalysedReplay& analysed, std::ostream& out);

}  // namespace tarnwick::cli
