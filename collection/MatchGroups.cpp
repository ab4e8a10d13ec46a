// Match keys from the rows' facts, and the best copy of each match.
#include "collection/MatchGroups.h"

#include <map>
#include <string>
#include <tuple>

#include "reports/MatchKey.h"

namespace tarnwick::collection {

void AssignMatchKeys(std::vector<ReplayRow>& rows) {
    std::vector<MatchIdentity> identities;
    std::vector<std::size_t> replayRows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReplayRow& row = rows[i];
        // Rows with a problem get no key and are not counted as copies. replayRows maps each
        // identity back to its row, so the k-th key goes to row replayRows[k].
        if (row.problem) continue;
        // The keys are made of UTF-8, as the command line has always printed them.
        MatchIdentity identity{Utf8FromWindows1252(row.date), Utf8FromWindows1252(row.map), {}, row.lengthSeconds};
        for (const RowPlayer& player : row.players) identity.playerNames.push_back(Utf8FromUtf16(player.name));
        identities.push_back(std::move(identity));
        replayRows.push_back(i);
    }
    const std::vector<std::string> keys = tarnwick::AssignMatchKeys(identities);
    std::map<std::string, int> copies;
    // For example, two players' saves of one match share a key, so both rows get copies 2.
    for (const std::string& key : keys) ++copies[key];
    for (std::size_t k = 0; k < keys.size(); ++k) {
        rows[replayRows[k]].matchKey = keys[k];
        rows[replayRows[k]].copies = copies[keys[k]];
    }
}

bool IsBetterCopy(const ReplayRow& a, const ReplayRow& b) {
    // The tuples compare from left to right: an uncut file first, then the later last command,
    // then the larger file. When all three are equal the result is false.
    return std::tuple(!a.cut.IsCut(), a.cut.lastSeconds, a.fileBytes) >
           std::tuple(!b.cut.IsCut(), b.cut.lastSeconds, b.fileBytes);
}

std::vector<ReplayRow> UniqueMatches(const std::vector<ReplayRow>& rows) {
    std::map<std::string, std::size_t> best;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // An empty key means no replay or no keys assigned; such rows are never grouped.
        if (rows[i].matchKey.empty()) continue;
        const auto [it, added] = best.try_emplace(rows[i].matchKey, i);
        // Only a strictly better copy replaces the one held, so among equal copies the earliest
        // row stays.
        if (!added && IsBetterCopy(rows[i], rows[it->second])) it->second = i;
    }
    std::vector<ReplayRow> unique;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto it = best.find(rows[i].matchKey);
        // An empty key is never in `best`, so those rows are kept. Otherwise only the chosen index
        // is kept, and the rows keep their order.
        if (it == best.end() || it->second == i) unique.push_back(rows[i]);
    }
    return unique;
}

}  // namespace tarnwick::collection
