// Per-player totals from the rows' facts.
#include "collection/PlayerTotals.h"

#include <algorithm>

namespace tarnwick::collection {
namespace {

// The name a player's games are totalled under.
WideText TotalName(const RowPlayer& player, const Roster* roster) {
    // With no roster, or a name the roster does not know, the player's own name is used. The
    // roster's UTF-8 name falls back to the played name when it does not convert.
    const RosterPlayer* entry = roster ? FindRosterPlayer(*roster, player.name) : nullptr;
    if (!entry) return player.name;
    return Utf16FromUtf8(entry->name).value_or(player.name);
}

}  // namespace

std::vector<PlayerTotal> TotalPlayers(const std::vector<ReplayRow>& rows, const Roster* roster) {
    std::map<WideText, PlayerTotal> byName;
    std::map<WideText, double> cpmSums;
    for (const ReplayRow& row : rows) {
        if (row.problem) continue;
        for (const RowPlayer& player : row.players) {
            // Only human players are totalled.
            if (!player.human) continue;
            const WideText name = TotalName(player, roster);
            PlayerTotal& total = byName[name];
            total.name = name;
            // Each name that differs from the total's name is recorded once as an alias.
            if (player.name != name &&
                std::find(total.aliases.begin(), total.aliases.end(), player.name) == total.aliases.end())
                total.aliases.push_back(player.name);
            ++total.games;
            const Side winner = row.result.winner;
            // The result is unknown when the row has no winner or the player has no side.
            if (winner == Side::None || player.side == Side::None) ++total.unknownResults;
            else if (winner == player.side) ++total.probableWins;
            else ++total.probableLosses;
            ++total.factions[player.faction.empty() ? NarrowText("?") : player.faction];
            ++total.doctrines[player.doctrine.empty() ? NarrowText("None") : player.doctrine];
            ++total.maps[row.map];
            cpmSums[name] += CpmOf(player);
        }
    }
    std::vector<PlayerTotal> totals;
    for (auto& [name, total] : byName) {
        // Each entry in byName has at least one game, so there is no division by zero. std::map
        // keeps the totals in name order.
        total.averageCpm = cpmSums[name] / total.games;
        std::sort(total.aliases.begin(), total.aliases.end());
        totals.push_back(std::move(total));
    }
    return totals;
}

}  // namespace tarnwick::collection
