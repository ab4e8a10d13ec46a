// Options that name a player or a command class: a number as before, or a name a person can type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "replay/PlayerRecord.h"
#include "replay/Result.h"

namespace tarnwick::cli {

// The player number `given` stands for: a number of a player of the match (0 for every player),
// else a player's name: the whole name first, then the one name it begins; letters compare
// without case. The failure is the line that says why: no such player, or the names it could be.
Result<int, std::string> ChoosePlayer(std::string_view given, const std::vector<PlayerRecord>& players);

// The code of a command class that the Command Log filters by: its code, or its name as the usage
// text lists it ("production", "buildings", "unit upgrades"; '-' or '_' may stand for the space),
// whole or a beginning only one name has, without case.
Result<int, std::string> ChooseCommandClass(std::string_view given);

}  // namespace tarnwick::cli
