// Searching and ordering rows: case folded as the window compares names.
#include "collection/RowSearch.h"

#include <algorithm>

#include "replay/CaseFolding.h"

namespace tarnwick::collection {
namespace {

bool Contains(std::u16string_view text, const std::u16string& foldedSearch) {
    // `foldedSearch` must already be folded; only the text is folded here.
    return FoldedCase(text).find(foldedSearch) != std::u16string::npos;
}

int CompareTexts(std::u16string_view a, std::u16string_view b) {
    const std::u16string x = FoldedCase(a);
    const std::u16string y = FoldedCase(b);
    // Compares the folded texts code unit by code unit, not by any locale's collation.
    return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace

WideText PlayersText(const ReplayRow& row) {
    WideText text;
    // Allies first, then axis; players on any other side are left out.
    for (const Side side : {Side::Allies, Side::Axis}) {
        WideText team;
        for (const RowPlayer& player : row.players) {
            if (player.side != side) continue;
            if (!team.empty()) team += u", ";
            team += player.name;
            // Windows-1252 faction bytes are decoded before being appended.
            if (!player.faction.empty()) team += u" (" + FromWindows1252(player.faction) + u")";
        }
        // A side with no players adds nothing, so a one-sided row has no " vs ".
        if (team.empty()) continue;
        if (!text.empty()) text += u" vs ";
        text += team;
    }
    return text;
}

bool RowMatches(const ReplayRow& row, std::u16string_view search) {
    if (search.empty()) return true;
    // The search is folded once, not once per field.
    const std::u16string folded = FoldedCase(search);
    // Only the file's name is searched, not the folders above it.
    if (Contains(row.file.filename().u16string(), folded) || Contains(row.replayName, folded) ||
        Contains(FromWindows1252(row.map), folded))
        return true;
    return std::any_of(row.players.begin(), row.players.end(),
                       [&](const RowPlayer& player) { return Contains(player.name, folded); });
}

int CompareRows(const ReplayRow& a, const ReplayRow& b, RowColumn column) {
    // Rows with a problem sort after all others in every column; two such rows are then compared
    // by the column.
    if (a.problem.has_value() != b.problem.has_value()) return a.problem ? 1 : -1;
    const auto byValue = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    case RowColumn::Date: return byValue(a.dateOrder, b.dateOrder);
    case RowColumn::Map: return CompareTexts(FromWindows1252(a.map), FromWindows1252(b.map));
    case RowColumn::MatchType: return CompareTexts(FromWindows1252(a.matchType), FromWindows1252(b.matchType));
    case RowColumn::Length: return byValue(a.lengthSeconds, b.lengthSeconds);
    case RowColumn::Players: return CompareTexts(PlayersText(a), PlayersText(b));
    case RowColumn::ReplayName: return CompareTexts(a.replayName, b.replayName);
    case RowColumn::File: return CompareTexts(a.file.filename().u16string(), b.file.filename().u16string());
    case RowColumn::Copies: return byValue(a.copies, b.copies);
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

}  // namespace tarnwick::collection
