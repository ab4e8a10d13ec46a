// Where the UTF-16 texts of chat lines end and whether they hold a phrase, for many hits whose
// texts overlap: text ends reuse the scan of the answer before, and the phrase's places are found
// in one pass over the file, so a file full of name hits is still read about once instead of once
// per hit (or per player).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "replay/Replay.h"

namespace tarnwick {

// Texts run until a unit of 0, 1 or 2, the end of the file, or this many units. Chat texts are
// short (the real replays' longest is 72 units).
inline constexpr Pos kMaxTextUnits = 512;

class TextScan {
public:
    explicit TextScan(const Replay& replay, std::u16string_view phrase);

    // Number of units of the text starting at `start`.
    Pos UnitsAt(Pos start);
    // Whether the text starting at `start` holds the phrase within its units.
    bool HoldsPhrase(Pos start);

private:
    // A result found for a scan that began at `from`: it stays the answer for every later start
    // up to it with the same byte parity.
    struct Known {
        Pos from = 1;
        Pos at = 0;
    };
    Pos EndOf(Pos start);
    Pos PhraseFrom(Pos start);

    const Replay& replay_;
    std::string phraseBytes_;
    std::array<Known, 2> ends_{};
    // Every place of the phrase, by byte parity, ascending; read on the first question.
    bool phrasesRead_ = false;
    std::array<std::vector<Pos>, 2> phrases_;
};

}  // namespace tarnwick
