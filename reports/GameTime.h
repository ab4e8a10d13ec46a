// Game time as the reports show it.
#pragma once

#include "replay/TextEncoding.h"

namespace tarnwick {

// Seconds as hh:mm:ss, two digits each (more for the hours of an absurdly long game).
NarrowText FormatGameTime(int seconds);

// The short form for times inside sentences: mm:ss, hh:mm:ss from an hour on.
NarrowText FormatShortGameTime(int seconds);

}  // namespace tarnwick
