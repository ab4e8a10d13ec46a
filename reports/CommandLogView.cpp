// The Command Log's text: lines in the side's colour for the time and player, the class's colour
// for the words.
#include "reports/CommandLogView.h"

#include "replay/VisibleText.h"
#include "reports/GameTime.h"
#include "reports/SideColours.h"

namespace tarnwick {

NarrowText LogLine(const LogEntry& entry) {
    return FormatGameTime(entry.seconds) + " " + entry.playerName + " " + entry.text;
}

NarrowRuns CommandLogRuns(const std::vector<LogEntry>& entries, int playerFilter,
                          std::optional<CommandClass> classFilter) {
    NarrowRuns runs;
    for (const LogEntry& entry : entries) {
        if (playerFilter != kAllPlayers && playerFilter != entry.playerNumber) continue;
        if (classFilter && *classFilter != entry.commandClass) continue;
        // Players of no side show in the axis colour, as they always have.
        const Rgb side = entry.side == Side::Allies ? kAlliedTextColour : kAxisTextColour;
        // Player and identifier names come from the replay and the data file.
        runs.push_back({VisibleText(FormatGameTime(entry.seconds) + " " + entry.playerName + " "), side});
        runs.push_back({VisibleText(entry.text) + "\r\n", CommandClassOf(entry.commandClass).colour});
    }
    return runs;
}

}  // namespace tarnwick
