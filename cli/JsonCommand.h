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

// `stable` leaves out the one figure that differs between runs on the same file (how long the scan
// took), so two documents of a replay are byte for byte the same.
int RunJsonCommand(const AnalysedReplay& analysed, bool stable, std::ostream& out);

// The document for an analysed replay, ending in a line break.
void WriteAnalysisJson(const AnalysedReplay& analysed, std::ostream& out, bool stable = false);

}  // namespace tarnwick::cli
