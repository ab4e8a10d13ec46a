// The summary rows as a text table, as RFC 4180 CSV and as a JSON array.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "collection/ReplayRow.h"
#include "gamedata/BandNames.h"
#include "replay/Result.h"

namespace tarnwick::cli {

// Player columns in every CSV row: a match has at most eight players.
inline constexpr std::size_t kSummaryCsvPlayers = 8;

// The field quoted when it holds a comma, a quote, a line break or leading/trailing space.
std::string CsvField(std::string_view utf8);

// The line that says why a file gave no replay (the command's load message); empty for a replay.
std::string RowProblemText(const collection::ReplayRow& row);

// `bands` names the rows' version bands.
void WriteSummaryText(const std::vector<collection::ReplayRow>& rows, const BandNameList& bands, std::ostream& out);
// A header line, then one line per row; lines end in CR LF. Every text field goes through CsvField.
void WriteSummaryCsv(const std::vector<collection::ReplayRow>& rows, const BandNameList& bands, std::ostream& out);
// An array with one object per row; `match` and `players` use the keys of the json command.
void WriteSummaryJson(const std::vector<collection::ReplayRow>& rows, const BandNameList& bands, std::ostream& out);

}  // namespace tarnwick::cli
