// The analysis of one replay as one self-contained HTML page, to send to anyone with a browser.
#pragma once

#include <string>
#include <string_view>

#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

// UTF-8 text made safe for element content and quoted attribute values.
std::string HtmlEscaped(std::string_view utf8);

// An SVG document as an element of the page: without the XML declaration that HTML does not take.
std::string InlineSvg(const std::string& document);

// Match facts and settings, both teams, the CPM Graph, the Map View with its playback and
// filters, build orders, chat and the Command Log with its player and class filters; no external
// files, no network.
std::string HtmlReportPage(const AnalysedReplay& analysed);

}  // namespace tarnwick::cli
