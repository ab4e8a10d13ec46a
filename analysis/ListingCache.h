// The library's rows in the row cache: a row as cache fields and back. Decoding checks every field,
// since the cache file may hold anything; a row that does not decode is read from its file again.
#pragma once

#include <filesystem>
#include <optional>

#include "analysis/ReplayListing.h"
#include "analysis/RowCache.h"

namespace tarnwick {

// Names the rows' layout in the cache file: a cache written for other rows is not read.
inline constexpr const char* kListingCacheKind = "library 1";

RowFields ListingCacheFields(const ListedReplay& row);
std::optional<ListedReplay> ListingFromCacheFields(const std::filesystem::path& file, const RowFields& fields);

}  // namespace tarnwick
