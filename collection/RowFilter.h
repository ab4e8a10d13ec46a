// The library's filters beside its search: player, faction, map, result, a date range and a
// shortest length, each left empty to keep every row; and the merge that keeps a sorted list
// sorted as rows arrive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/ReplayRow.h"

namespace tarnwick::collection {

// The probable result as the filter offers it.
enum class ResultChoice { Any, AlliesWon, AxisWon, Unknown };

struct RowFilter {
    std::u16string player;                 // part of a player's name, any case
    std::string faction;                   // "US", "GB", "WM", "PE"; empty: any
    std::u16string map;                    // part of the map's name, any case
    ResultChoice result = ResultChoice::Any;
    std::optional<std::int64_t> fromDay;   // days since 1970-01-01, the first day kept
    std::optional<std::int64_t> untilDay;  // the last day kept, whole
    int minLengthSeconds = 0;
    friend bool operator==(const RowFilter&, const RowFilter&) = default;

    bool Empty() const { return *this == RowFilter{}; }
};

// True when the row passes every filter that is set. A file that is no replay passes only an
// empty filter: it has no player, map or date to be judged by.
bool RowPasses(const ReplayRow& row, const RowFilter& filter);

// The filter's texts as the user types them; each one that does not read (a date not written
// YYYY-MM-DD, a length that is no duration) is left out of the filter and named in `unread`.
struct FilterTexts {
    std::u16string player;
    std::u16string faction;  // a short or long faction name; empty: any
    std::u16string map;
    ResultChoice result = ResultChoice::Any;
    std::u16string from;        // YYYY-MM-DD
    std::u16string until;       // YYYY-MM-DD
    std::u16string minLength;   // minutes, MM:SS or H:MM:SS
    friend bool operator==(const FilterTexts&, const FilterTexts&) = default;
};
struct ReadFilter {
    RowFilter filter;
    std::vector<std::string> unread;  // "from", "until", "faction", "minimum length"
};
ReadFilter ReadFilterTexts(const FilterTexts& texts);

// The row's probable result in the words of the main window's "Result: " line, cut to what a
// column holds: "Allies probably won", "Axis probably won" or "Unknown".
WideText ResultText(const ReplayRow& row);
ResultChoice ResultOf(const ReplayRow& row);

// Adds the indices `added` to `order`, which is sorted by `less`, keeping it sorted: the new ones
// are sorted and merged in, so that rows arriving in batches cost their own sort and one pass,
// not a sort of everything again. Equal rows keep the order they came in.
void MergeSorted(std::vector<std::size_t>& order, std::vector<std::size_t> added,
                 const std::function<bool(std::size_t, std::size_t)>& less);

}  // namespace tarnwick::collection
