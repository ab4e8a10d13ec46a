// hh:mm:ss formatting of game seconds.
#include "reports/GameTime.h"

#include <string>

namespace tarnwick {

namespace {

void AppendTwoDigits(NarrowText& text, int value) {
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

}  // namespace

// Written by hand: every command line of a run gets one, and printf-style formatting showed.
NarrowText FormatGameTime(int seconds) {
    if (seconds < 0) seconds = 0;
    const int hours = seconds / 3600;
    NarrowText text = hours < 100 ? NarrowText{} : DecimalText(hours / 100);
    AppendTwoDigits(text, hours % 100);
    text += ':';
    AppendTwoDigits(text, seconds / 60 % 60);
    text += ':';
    AppendTwoDigits(text, seconds % 60);
    return text;
}

NarrowText FormatShortGameTime(int seconds) {
    const NarrowText text = FormatGameTime(seconds);
    return seconds < 3600 ? text.substr(3) : text;
}

}  // namespace tarnwick
