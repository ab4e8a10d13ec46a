// `stats` and `graph`: the Command Statistics as indented text and the CPM Graph as SVG.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/ExitCodes.h"
#include "cli/ReplayAnalysis.h"
#include "reports/Statistics.h"

namespace tarnwick::cli {

inline constexpr int kDefaultGraphWidth = 800;
inline constexpr int kDefaultGraphHeight = 400;
inline constexpr int kMaxGraphSide = 10000;

// The statistics of the analysis (raised total commands and CPM texts are in its players).
Statistics StatisticsOf(const AnalysedReplay& analysed);

// "WxH" with both sides from 1 to kMaxGraphSide; false for anything else.
bool ParseGraphSize(std::string_view text, int& width, int& height);

// The summary line, then the allied and the axis tree, two blanks of indentation a level, UTF-8.
int RunStatsCommand(const AnalysedReplay& analysed, std::ostream& out);

// The CPM Graph of `width` x `height` pixels as an SVG document.
std::string CpmGraphSvg(const AnalysisResult& result, int width, int height);

// Writes the CPM Graph of `width` x `height` pixels to `outFile` as SVG.
int RunGraphCommand(const AnalysedReplay& analysed, const std::filesystem::path& outFile, int width, int height,
                    std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
