// Rows in the row cache: a row as cache fields and back, for the library and `summary --cache`
// alike. Decoding checks every field's shape, since the cache file may hold anything; a row that
// does not decode is read from its file again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "collection/ReplayRow.h"
#include "collection/RowCache.h"

namespace tarnwick::collection {

// The rows' layout with what they depend on besides the file (the release, a forced band, the data
// file as it is now): a cache written under other conditions is not read. `dataFile` is the names
// file the game data was read from; empty when there was none.
std::string RowCacheKind(const RowReading& reading, const std::filesystem::path& dataFile);

// Only rows that a new read would give again: replays, and files that are no replay. A file that
// could not be opened (the game still holds it) is read again next time.
bool IsCacheableRow(const ReplayRow& row);

RowFields RowCacheFields(const ReplayRow& row);
std::optional<ReplayRow> RowFromCacheFields(const std::filesystem::path& file, const RowFields& fields);

}  // namespace tarnwick::collection
