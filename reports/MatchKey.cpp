// Match keys: a hash of the date text, map and player set, and a group number for lengths.
#include "reports/MatchKey.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

namespace tarnwick {
namespace {

// FNV-1a: stable across runs and platforms, so a key can be kept in a spreadsheet.
std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The fields joined with a separator no name holds, the names sorted.
std::string GroupText(const MatchIdentity& identity) {
    std::vector<std::string> names = identity.playerNames;
    std::sort(names.begin(), names.end());
    std::string text = identity.dateText + '\0' + identity.map;
    for (const std::string& name : names) text += '\0' + name;
    return text;
}

std::string HexKey(std::uint64_t hash) {
    char text[20];
    std::snprintf(text, sizeof text, "m%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

std::vector<std::string> AssignMatchKeys(const std::vector<MatchIdentity>& identities) {
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < identities.size(); ++i) groups[GroupText(identities[i])].push_back(i);

    std::vector<std::string> keys(identities.size());
    for (const auto& [text, members] : groups) {
        std::vector<std::size_t> byLength = members;
        std::stable_sort(byLength.begin(), byLength.end(), [&](std::size_t a, std::size_t b) {
            return identities[a].lengthSeconds < identities[b].lengthSeconds;
        });
        const std::string base = HexKey(Fnv1a(text));
        int match = 1;
        for (std::size_t k = 0; k < byLength.size(); ++k) {
            if (k > 0 && identities[byLength[k]].lengthSeconds - identities[byLength[k - 1]].lengthSeconds >
                             kSameMatchLengthSeconds)
                ++match;
            keys[byLength[k]] = match == 1 ? base : base + "-" + std::to_string(match);
        }
    }
    return keys;
}

}  // namespace tarnwick
