// One total per player name over many matches: games, probable results, factions, maps, CPM.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "collection/ReplayRow.h"

namespace tarnwick::collection {

struct PlayerTotal {
    WideText name;
    int games = 0;
    int probableWins = 0;
    int probableLosses = 0;
    int unknownResults = 0;
    std::map<NarrowText, int> factions;  // games per faction; "?" when unknown
    std::map<NarrowText, int> maps;      // games per map
    double averageCpm = 0;
};

// The human players of the replays' rows, sorted by name. Give one row per match (UniqueMatches),
// so that copies count once.
std::vector<PlayerTotal> TotalPlayers(const std::vector<ReplayRow>& rows);

}  // namespace tarnwick::collection
