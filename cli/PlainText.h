// Coloured runs flattened to UTF-8 text for the terminal.
#pragma once

#include <string>

#include "reports/ColoredText.h"

namespace tarnwick::cli {

std::string PlainText(const WideRuns& runs);
std::string PlainText(const NarrowRuns& runs);

}  // namespace tarnwick::cli
