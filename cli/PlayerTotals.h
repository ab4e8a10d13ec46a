// `summary --players`: one row per player name over all matches.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "cli/ReplaySummary.h"

namespace tarnwick::cli {

struct PlayerTotal {
    std::string name;
    int games = 0;
    int probableWins = 0;
    int probableLosses = 0;
    int unknownResults = 0;
    std::map<std::string, int> factions;  // games per faction
    std::map<std::string, int> maps;      // games per map
    std::string averageCpm;               // one decimal
};

// The human players of the read rows, sorted by name. Give one row per match (UniqueMatches), so
// that copies count once.
std::vector<PlayerTotal> TotalPlayers(const std::vector<SummaryRow>& rows);

void WritePlayerTotalsText(const std::vector<PlayerTotal>& totals, std::ostream& out);
void WritePlayerTotalsCsv(const std::vector<PlayerTotal>& totals, std::ostream& out);
void WritePlayerTotalsJson(const std::vector<PlayerTotal>& totals, std::ostream& out);

}  // namespace tarnwick::cli
