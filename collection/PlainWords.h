// The small text helpers of the line-based files a league writes (rules, rosters): trimming and
// forgiving Latin case.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::collection {

inline std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// ASCII folding only: names in other scripts compare as written.
inline std::string AsciiLower(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return folded;
}

}  // namespace tarnwick::collection
