// Stand-ins for control characters in names and messages from replays and data files, so that
// text shown in the window or written to a report never carries a line break, NUL or escape of
// its own. Text without control characters is returned unchanged.
#pragma once

#include <string_view>

#include "replay/TextEncoding.h"

namespace tarnwick {

// The visible stand-in of a control character (C0, DEL, C1), or 0 for any other character:
// the Unicode control pictures U+2400 to U+241F and U+2421 for C0 and DEL, U+FFFD for C1.
char32_t ControlStandIn(char32_t c);

// UTF-16 text with each control character replaced by its stand-in.
WideText VisibleText(std::u16string_view text);

// Windows-1252 text with each control byte (0x00-0x1F, 0x7F and the five unassigned bytes that
// read as C1 controls) replaced by '?', the mark the conversions use for what they cannot show.
NarrowText VisibleText(NarrowView text);

}  // namespace tarnwick
