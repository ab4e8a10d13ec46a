// A league's roster: each player once, with the other names they play under.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "replay/Result.h"
#include "replay/TextEncoding.h"

namespace tarnwick::collection {

struct RosterPlayer {
    std::string name;                  // UTF-8, the name totals are kept under
    std::vector<std::string> aliases;  // UTF-8, other names of the same player
};

struct Roster {
    std::vector<RosterPlayer> players;
};

// One player a line: the name, then the aliases, comma-separated ("Able, Able2, [CoH] Able");
// `#` starts a comment line, blank lines are skipped, names are compared without regard to ASCII
// case and outer spaces. A name that belongs to two players, or a line starting with a comma,
// stops the reading with the line's number ("line 4: 'Able2' is already a name of Able").
Result<Roster> ReadRoster(std::string_view text);

// The roster player that plays under the name, or null.
const RosterPlayer* FindRosterPlayer(const Roster& roster, std::u16string_view name);

}  // namespace tarnwick::collection
