// Status bar timing texts.
#include "app/StatusTexts.h"

#include <filesystem>
#include <string>

#include "app/ProgramInfo.h"
#include "win/WideText.h"

namespace tarnwick::app {

NarrowText ScanTimingText(std::uint32_t elapsedMs) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal + temporary.
    NarrowText text = "analysed in ";
    text += DecimalText(elapsedMs);
    text += " ms";
    return text;
}

NarrowText ScanTimingTooltip(int commandCount, std::uint32_t elapsedMs) {
    // The rate is commands per millisecond times 1000, truncated toward zero; for example, 3
    // commands in 7 ms gives 428.57, shown as 428. Zero milliseconds gives 0 instead of dividing
    // by zero.
    const auto rate = elapsedMs == 0 ? 0LL : static_cast<long long>(commandCount / static_cast<double>(elapsedMs) * 1000.0);
    return "Parsed " + DecimalText(commandCount) + " commands in " + DecimalText(elapsedMs) + "ms (" +
           DecimalText(rate) + " commands per second)";
}

std::wstring StatusFileText(const std::wstring& replayPath, const RecordingCut& cut) {
    if (!cut.IsCut()) return replayPath;
    // The warning is built as 1252 text and widened before the wide path is appended, giving
    // "Warning: <description> - <path>".
    return win::WideFrom1252("Warning: " + DescribeRecordingCut(cut) + " - ") + replayPath;
}

std::wstring WindowTitleFor(const std::wstring& replayPath) {
    const std::wstring title = kWindowTitle;
    if (replayPath.empty()) return title;
    // Only the file name is shown, so "C:\games\match.rec" gives "match.rec".
    return title + L" - " + std::filesystem::path(replayPath).filename().wstring();
}

}  // namespace tarnwick::app
