// One total per player over many matches: games, probable results, factions, doctrines, maps, CPM.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "collection/ReplayRow.h"
#include "collection/Roster.h"

namespace tarnwick::collection {

struct PlayerTotal {
    WideText name;                 // the roster's name of the player, else the name played under
    std::vector<WideText> aliases;  // other names played under, as the replays hold them, sorted
    int games = 0;
    int probableWins = 0;
    int probableLosses = 0;
    int unknownResults = 0;
    std::map<NarrowText, int> factions;  // games per faction; "?" when unknown
    std::map<NarrowText, int> doctrines;  // games per doctrine; "None" when none was chosen
    std::map<NarrowText, int> maps;      // games per map
    double averageCpm = 0;
};

// The human players of the replays' rows, sorted by name. Give one row per match (UniqueMatches),
// so that copies count once. With a roster, the names of one roster player are one total under
// the roster's name; names the roster does not know keep totals of their own.
std::vector<PlayerTotal> TotalPlayers(const std::vector<ReplayRow>& rows, const Roster* roster = nullptr);

}  // namespace tarnwick::collection
