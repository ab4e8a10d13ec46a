// The Map View on the report page: the plain map field, the match's marks as data, and the
// controls its script draws them with.
#pragma once

#include <string>
#include <string_view>

#include "analysis/Analysis.h"

namespace tarnwick::cli {

// The "Map" section: the field as inline SVG under a canvas, a time slider, play and pause, the
// time ranges and the player and command filters of the Map View; the marks, colours and time
// windows ride in data attributes, so the page needs nothing outside itself.
std::string HtmlMapView(const AnalysisResult& result);

// The plain JavaScript that draws the section's marks as the `map` command does. With
// #maptest=SECONDS in the address it drives the controls once and leaves the counts it drew in
// the body, for the browser test.
std::string_view HtmlMapScript();

}  // namespace tarnwick::cli
