// `build-order`: each player's heading, then one line per step: time, verb, name.
#include "cli/BuildOrderCommand.h"

#include <ostream>

#include "cli/ExitCodes.h"
#include "replay/TextEncoding.h"
#include "reports/BuildOrder.h"
#include "reports/GameTime.h"
#include "cli/TerminalText.h"

namespace tarnwick::cli {

int RunBuildOrderCommand(const AnalysedReplay& analysed, const BuildOrderFilter& filter, std::ostream& out) {
    const AnalysisResult& result = analysed.result;
    // The order is built once, for the players the filter allows and up to untilSeconds, and each
    // player's steps are then picked from it below, so they keep the order BuildOrder returns them
    // in.
    const std::vector<BuildOrderEntry> order = BuildOrder(result.logEntries, result.tables, filter.player,
                                                          filter.untilSeconds);
    bool first = true;
    for (const PlayerRecord& player : result.players) {
        // A filter naming one player number skips every other player's heading and steps;
        // kAllPlayers keeps them all.
        if (filter.player != kAllPlayers && filter.player != player.playerNumber) continue;
        // Each heading after the first is preceded by a blank line, so the output never starts
        // with one. The name is converted from UTF-16 and the faction and doctrine from
        // Windows-1252; an empty faction prints as "?".
        out << (first ? "" : "\n") << player.playerNumber << ' '
            << TerminalText(Utf8FromUtf16(player.name) + " (" +
                            Utf8FromWindows1252(player.faction.empty() ? "?" : player.faction) + ", " +
                            Utf8FromWindows1252(player.doctrine) + ")")
            << '\n';
        first = false;
        for (const BuildOrderEntry& step : order) {
            if (step.playerNumber != player.playerNumber) continue;
            out << "  " << Utf8FromWindows1252(FormatGameTime(step.seconds)) << ' '
                << step.verb << ' ' << TerminalText(Utf8FromWindows1252(step.name))
                << '\n';
        }
    }
    // No filter or empty order makes this fail: a player with no steps still gets a heading.
    return kExitOk;
}

}  // namespace tarnwick::cli
