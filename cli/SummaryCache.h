// `summary --cache FILE`: the rows of files unchanged since the last run come from FILE instead of
// a new analysis. Decoding checks every field; a row that does not decode is analysed again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "analysis/RowCache.h"
#include "cli/ReplayAnalysis.h"
#include "cli/ReplaySummary.h"

namespace tarnwick::cli {

// The rows' layout with what they depend on besides the file (program version, --band, the data
// file): a cache written under other conditions is not read.
std::string SummaryCacheKind(const CommonOptions& options);

// Only rows that a new analysis would give again: read replays, and files that are no replay.
bool IsCacheableSummary(const SummaryRow& row);
RowFields SummaryCacheFields(const SummaryRow& row);
std::optional<SummaryRow> SummaryFromCacheFields(const std::filesystem::path& file, const RowFields& fields);

}  // namespace tarnwick::cli
