// The copies of one match among many rows (each player saves their own), grouped by a key.
#pragma once

#include <vector>

#include "collection/ReplayRow.h"

namespace tarnwick::collection {

// Gives every row that is a replay its match key and the number of its copies among `rows`.
void AssignMatchKeys(std::vector<ReplayRow>& rows);

// True when `a` is the better copy of its match: a whole file before a cut one, then the longer
// recording, then the larger file.
bool IsBetterCopy(const ReplayRow& a, const ReplayRow& b);

// One row per match, its best copy, in the rows' order; rows of files that are no replay stay.
// Give rows with their keys assigned.
std::vector<ReplayRow> UniqueMatches(const std::vector<ReplayRow>& rows);

}  // namespace tarnwick::collection
