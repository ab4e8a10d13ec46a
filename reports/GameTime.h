// Game time as the reports show it.
#pragma once

#include "replay/TextEncoding.h"

namespace tarnwick {

// Seconds as hh:mm:ss, two digits each (more for the hours of an absurdly long game).
NarrowText FormatGameTime(int seconds);

}  // namespace tarnwick
