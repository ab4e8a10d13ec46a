// Matches of players named in many scripts, for the tests that every view shows each name whole.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwick::test {

// Four players: two allies (US, GB), then two axis (WM, PE); the first is the local human.
using FourNames = std::array<std::u16string, 4>;

struct NamedMatch {
    const char* label;
    FourNames names;
};
inline void PrintTo(const NamedMatch& match, std::ostream* out) { *out << match.label; }

// Cyrillic, Greek, Hangul, Chinese, an emoji (a surrogate pair), combining marks, right-to-left
// scripts, one-letter names, and names that start other players' names.
const std::vector<NamedMatch>& NamedMatches();

// Whisper senders from outside the match: their names are read from the whisper itself.
inline constexpr char16_t kOutsiderName[] = u"Наблюдатель";

// A match in which player i (slot i, player byte 232 + i) produces Engineers at second i + 1 and
// writes "line i" at second 10 + i (all-chat for the allies, team chat for the axis); then the
// first player whispers "psst", an outsider whispers "hello", and the game waits for the last
// player (a lag warning naming it).
std::string NamedPlayersReplay(const FourNames& names);

}  // namespace tarnwick::test
