// Batch report text and file.
#include "reports/ReportExport.h"

#include <utility>

#include "replay/VisibleText.h"
#include "reports/GameTime.h"

namespace tarnwick {

NarrowText BuildReportText(const std::vector<LogEntry>& entries) {
    // A long log has tens of thousands of lines from a handful of players: each name is converted
    // once, and the lines are written straight into one text.
    std::vector<std::pair<const WideText*, NarrowText>> names;
    const auto narrowName = [&names](const WideText& name) -> const NarrowText& {
        for (const auto& known : names)
            if (*known.first == name) return known.second;
        return names.emplace_back(&name, ToWindows1252(name)).second;
    };
    NarrowText text;
    text.reserve(entries.size() * 48);
    for (const LogEntry& entry : entries) {
        const std::size_t start = text.size();
        text += FormatGameTime(entry.seconds);
        text += ' ';
        text += narrowName(entry.playerName);
        text += ' ';
        text += entry.text;
        // Names from the replay or the data file must not add or break lines of their own.
        MakeVisible(text, start);
        text += "\r\n";
    }
    return text;
}

std::optional<std::filesystem::path> ReportPathFor(const std::filesystem::path& replayPath, std::size_t maxPathUnits) {
    std::filesystem::path report = replayPath;
    report += ".txt";
    // Counted in UTF-16 units as the desktop program holds paths, plus the terminator.
    if (report.u16string().size() + 1 > maxPathUnits) return std::nullopt;
    return report;
}

Result<ReportFile> BatchReportFile(const std::filesystem::path& replayPath, const std::vector<LogEntry>& entries,
                                   std::size_t maxPathUnits) {
    std::optional<std::filesystem::path> report = ReportPathFor(replayPath, maxPathUnits);
    if (!report) return Problem{ProblemKind::WriteFailed, "the path is too long to add \".txt\""};
    return ReportFile{std::move(*report), BuildReportText(entries)};
}

}  // namespace tarnwick
