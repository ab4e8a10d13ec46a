// Rows in a list a person reads: their players as one text, a search over them, and the column orders.
#pragma once

#include <string_view>

#include "collection/ReplayRow.h"

namespace tarnwick::collection {

// "Able (US), Baker (GB) vs Charlie (WM)": the allies, then the axis.
WideText PlayersText(const ReplayRow& row);

// True when `search` (any case) is part of a player's name, the map, the replay name or the file
// name; an empty search matches every row.
bool RowMatches(const ReplayRow& row, std::u16string_view search);

enum class RowColumn { Date, Map, MatchType, Length, Players, ReplayName, File, Copies };
inline constexpr int kRowColumnCount = 8;

// Negative, zero or positive as `a` sorts before, with or after `b` in the column: dates and
// lengths as values, texts without regard to case; rows that are no replays last.
int CompareRows(const ReplayRow& a, const ReplayRow& b, RowColumn column);

}  // namespace tarnwick::collection
