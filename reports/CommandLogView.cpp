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

// Written straight into the lines, without a text per piece: a log of 45,000 lines is built in
// one pass. A player's visible name is made once for a run of their lines.
LogLines CommandLogLines(const std::vector<LogEntry>& entries, int playerFilter, std::optional<CommandClass> classFilter) {
    LogLines lines;
    lines.text.reserve(entries.size() * 64);
    lines.lineStarts.reserve(entries.size());
    lines.spans.reserve(entries.size() * 2);
    const WideText* named = nullptr;
    WideText visibleName;
    for (const LogEntry& entry : entries) {
        if (playerFilter != kAllPlayers && playerFilter != entry.playerNumber) continue;
        if (classFilter && *classFilter != entry.commandClass) continue;
        // Players of no side show in the axis colour, as they always have.
        const Rgb side = entry.side == Side::Allies ? kAlliedTextColour : kAxisTextColour;
        // Player and identifier names come from the replay and the data file.
        if (named == nullptr || *named != entry.playerName) {
            visibleName = VisibleName(entry.playerName);
            named = &entry.playerName;
        }
        StartLine(lines);
        AppendText(lines, FormatGameTime(entry.seconds) + " ", side);
        AppendText(lines, visibleName, side);
        AppendText(lines, u" ", side);
        AppendVisibleText(lines, entry.text, CommandClassOf(entry.commandClass).colour);
    }
    return lines;
}

}  // namespace tarnwick
