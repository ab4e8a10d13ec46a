// Text ends and phrase hits of overlapping UTF-16 texts, each region scanned once.
#include "replay/TextScan.h"

#include <algorithm>

#include "replay/TextEncoding.h"

namespace tarnwick {

TextScan::TextScan(const Replay& replay, std::u16string_view phrase)
    : replay_(replay), phraseBytes_(Utf16LittleEndianBytes(phrase)) {}

// The first unit of 0 to 2 at or after `start` in steps of two bytes, or the first position
// whose unit would reach past the end.
Pos TextScan::EndOf(Pos start) {
    Known& known = ends_[static_cast<std::size_t>(start & 1)];
    if (known.from <= start && start <= known.at) return known.at;
    Pos q = start;
    while (q + 1 < Size(replay_) && U16(replay_, q) > 2) q += 2;
    known = {start, q};
    return q;
}

// The first occurrence of the phrase at or after `start` with the same byte parity, or -1.
Pos TextScan::PhraseFrom(Pos start) {
    if (!phrasesRead_) {
        for (Pos p = Find(replay_, phraseBytes_, 0); p != kNotFound; p = Find(replay_, phraseBytes_, p + 1))
            phrases_[static_cast<std::size_t>(p & 1)].push_back(p);
        phrasesRead_ = true;
    }
    const std::vector<Pos>& places = phrases_[static_cast<std::size_t>(start & 1)];
    const auto found = std::lower_bound(places.begin(), places.end(), start);
    return found == places.end() ? kNotFound : *found;
}

Pos TextScan::UnitsAt(Pos start) {
    if (start < 0) return 0;
    return std::min((EndOf(start) - start) / 2, kMaxTextUnits);
}

bool TextScan::HoldsPhrase(Pos start) {
    if (start < 0 || phraseBytes_.empty()) return false;
    const Pos p = PhraseFrom(start);
    const auto length = static_cast<Pos>(phraseBytes_.size());
    return p != kNotFound && std::int64_t{p} + length <= std::int64_t{start} + 2 * std::int64_t{UnitsAt(start)};
}

}  // namespace tarnwick
