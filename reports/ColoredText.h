// Coloured text runs: what the core hands the shell for its rich-text views.
#pragma once

#include <cstdint>
#include <vector>

#include "replay/TextEncoding.h"

namespace tarnwick {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// For the UTF-16 views (match information, Chat Log).
struct WideRun {
    WideText text;
    Rgb colour;
    friend bool operator==(const WideRun&, const WideRun&) = default;
};

// For the 8-bit views (game settings, Command Log).
struct NarrowRun {
    NarrowText text;
    Rgb colour;
    friend bool operator==(const NarrowRun&, const NarrowRun&) = default;
};

using WideRuns = std::vector<WideRun>;
using NarrowRuns = std::vector<NarrowRun>;

}  // namespace tarnwick
