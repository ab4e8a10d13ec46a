// The texts of the status bar's timing part.
#pragma once

#include <cstdint>

#include "replay/TextEncoding.h"

namespace tarnwick::app {

// " 12ms            ." and "Parsed n commands in 12ms (r commands per second)"; r is 0 for 0 ms.
NarrowText ScanTimingText(std::uint32_t elapsedMs);
NarrowText ScanTimingTooltip(int commandCount, std::uint32_t elapsedMs);

}  // namespace tarnwick::app
