// Per-player totals from the rows' facts.
#include "collection/PlayerTotals.h"

namespace tarnwick::collection {

std::vector<PlayerTotal> TotalPlayers(const std::vector<ReplayRow>& rows) {
    std::map<WideText, PlayerTotal> byName;
    std::map<WideText, double> cpmSums;
    for (const ReplayRow& row : rows) {
        if (row.problem) continue;
        for (const RowPlayer& player : row.players) {
            if (!player.human) continue;
            PlayerTotal& total = byName[player.name];
            total.name = player.name;
            ++total.games;
            const Side winner = row.result.winner;
            if (winner == Side::None || player.side == Side::None) ++total.unknownResults;
            else if (winner == player.side) ++total.probableWins;
            else ++total.probableLosses;
            ++total.factions[player.faction.empty() ? NarrowText("?") : player.faction];
            ++total.maps[row.map];
            cpmSums[player.name] += CpmOf(player);
        }
    }
    std::vector<PlayerTotal> totals;
    for (auto& [name, total] : byName) {
        total.averageCpm = cpmSums[name] / total.games;
        totals.push_back(std::move(total));
    }
    return totals;
}

}  // namespace tarnwick::collection
