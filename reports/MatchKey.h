// One key per match, so that the copies of a match that several players saved group together.
#pragma once

#include <string>
#include <vector>

namespace tarnwick {

// What tells one match from another, in one encoding throughout (the CLI gives UTF-8). The
// internal name and the file name are left out: each player may rename their copy.
struct MatchIdentity {
    std::string dateText;                  // as recorded: every copy was written by the same game clock
    std::string map;
    std::vector<std::string> playerNames;  // in any order
    int lengthSeconds = 0;
};

// Copies differ by a few seconds of length: whoever left first stopped recording first.
inline constexpr int kSameMatchLengthSeconds = 60;

// One key per identity, in their order: equal for the same date text, map and set of player names
// with lengths that chain within a minute of each other; "m" and 16 hex digits, then "-" and a
// number when one date, map and player set holds several matches.
std::vector<std::string> AssignMatchKeys(const std::vector<MatchIdentity>& identities);

}  // namespace tarnwick
