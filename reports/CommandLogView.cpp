// The Command Log's text: lines in the side's colour for the time and player, the class's colour
// for the words.
#include "reports/CommandLogView.h"

#include "replay/VisibleText.h"
#include "reports/GameTime.h"
#include "reports/SideColours.h"

namespace tarnwick {

WideText LogLine(const LogEntry& entry) {
    return FromWindows1252(FormatGameTime(entry.seconds) + " ") + entry.playerName + u" " + FromWindows1252(entry.text);
}

NarrowText ReportLogLine(const LogEntry& entry) {
    return FormatGameTime(entry.seconds) + " " + ToWindows1252(entry.playerName) + " " + entry.text;
}

WideRuns CommandLogRuns(const std::vector<LogEntry>& entries, int playerFilter,
                        std::optional<CommandClass> classFilter) {
    WideRuns runs;
    for (const LogEntry& entry : entries) {
        if (playerFilter != kAllPlayers && playerFilter != entry.playerNumber) continue;
        if (classFilter && *classFilter != entry.commandClass) continue;
        // Players of no side show in the axis colour, as they always have.
        const Rgb side = entry.side == Side::Allies ? kAlliedTextColour : kAxisTextColour;
        // Player and identifier names come from the replay and the data file.
        runs.push_back({FromWindows1252(FormatGameTime(entry.seconds) + " ") + VisibleName(entry.playerName) + u" ", side});
        runs.push_back({FromWindows1252(VisibleText(entry.text) + "\r\n"), CommandClassOf(entry.commandClass).colour});
    }
    return runs;
}

}  // namespace tarnwick
