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

// The embeddings, overrides and isolates that would turn the text around them (U+202A to U+202E,
// U+2066 to U+2069).
bool IsBidiControl(char32_t c);

// UTF-16 text with each control character replaced by its stand-in.
WideText VisibleText(std::u16string_view text);

// A player's name as every view shows it: control characters as their stand-ins and bidi
// controls as U+FFFD, so that a name cannot turn the rest of its line around. Right-to-left
// letters stay as they are.
WideText VisibleName(std::u16string_view name);

// Windows-1252 text with each control byte (0x00-0x1F, 0x7F and the five unassigned bytes that
// read as C1 controls) replaced by '?', the mark the conversions use for what they cannot show.
NarrowText VisibleText(NarrowView text);
// The same in place, for the bytes from `from` on.
void MakeVisible(NarrowText& text, std::size_t from = 0);
// The Windows-1252 text as UTF-16 at the end of `out`, its control bytes as '?': the Command Log's
// words without a narrow copy of their own.
void AppendVisible(WideText& out, NarrowView text);

}  // namespace tarnwick
