// hh:mm:ss formatting of game seconds.
#include "reports/GameTime.h"

#include <cstdio>

namespace tarnwick {

NarrowText FormatGameTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace tarnwick
