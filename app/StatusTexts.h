// The texts of the status bar's timing part.
#pragma once

#include <cstdint>
#include <string>

#include "replay/TextEncoding.h"
#include "reports/RecordingCut.h"

namespace tarnwick::app {

// "analysed in 12 ms" and "Parsed n commands in 12ms (r commands per second)"; r is 0 for 0 ms.
NarrowText ScanTimingText(std::uint32_t elapsedMs);
NarrowText ScanTimingTooltip(int commandCount, std::uint32_t elapsedMs);

// The status bar's file part: the replay's path, after a warning when the file is cut.
std::wstring StatusFileText(const std::wstring& replayPath, const RecordingCut& cut);

// The main window's title: the program's name and version, then " - " and the open replay's file
// name when one is open.
std::wstring WindowTitleFor(const std::wstring& replayPath);

}  // namespace tarnwick::app
