// `html`: the analysis of one replay as one self-contained HTML page.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

int RunHtmlCommand(const AnalysedReplay& analysed, const std::filesystem::path& outFile, std::ostream& out,
                   std::ostream& err);

}  // namespace tarnwick::cli
