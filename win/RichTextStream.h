// Coloured runs as one RTF document, streamed into a rich edit view in a single message.
#pragma once

#include <windows.h>

#include <string>

#include "reports/ColoredText.h"

namespace tarnwick::win {

// The runs as RTF: a colour table of the colours used and each run's text behind its colour.
// No font is named, so the view keeps its own. Line breaks (CR LF, LF or CR) become paragraphs.
std::string RunsAsRtf(const WideRuns& runs);
std::string RunsAsRtf(const NarrowRuns& runs);

// Replaces the view's whole text with the RTF document.
void RichEdit_StreamRtf(HWND edit, const std::string& rtf);

}  // namespace tarnwick::win
