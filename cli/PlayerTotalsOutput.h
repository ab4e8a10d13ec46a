// `summary --players`: the per-player totals as text, CSV and JSON.
#pragma once

#include <iosfwd>
#include <vector>

#include "collection/PlayerTotals.h"

namespace tarnwick::cli {

void WritePlayerTotalsText(const std::vector<collection::PlayerTotal>& totals, std::ostream& out);
void WritePlayerTotalsCsv(const std::vector<collection::PlayerTotal>& totals, std::ostream& out);
void WritePlayerTotalsJson(const std::vector<collection::PlayerTotal>& totals, std::ostream& out);

}  // namespace tarnwick::cli
