// A folder of replays as a list: one row per file with what a player looks for (date, map, length,
// players, the replay's name), for sorting and searching.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/GameData.h"
#include "replay/ReplayFile.h"
#include "replay/Side.h"
#include "replay/TextEncoding.h"
#include "reports/ReplayNameTemplate.h"

namespace tarnwick {

struct ListedPlayer {
    WideText name;
    NarrowText faction;  // "US", "GB", "WM", "PE" or empty
    Side side = Side::None;
};

struct ListedReplay {
    std::filesystem::path file;
    std::optional<ProblemKind> problem;  // set when the file gave no replay; the other fields are then empty
    NarrowText date;                     // as recorded
    // Minutes since year 0 of the recorded date where it reads without doubt, else of the file's
    // last write time: the order the Date column sorts by.
    std::int64_t dateOrder = 0;
    NarrowText map;
    NarrowText matchType;
    int lengthSeconds = 0;
    WideText replayName;
    std::vector<ListedPlayer> players;  // header order
};

// The .rec files of `folder` (and its sub-folders with `recursive`), sorted by path; a file that
// is no replay still gets its row.
std::vector<std::filesystem::path> FindReplayFiles(const std::vector<std::filesystem::path>& paths, bool recursive);

// Reads one file into its row; never throws for a bad file.
ListedReplay ListReplay(const std::filesystem::path& file, const GameData& gameData);

// "Able (US), Baker (GB) vs Charlie (WM)": the allies, then the axis.
WideText ListedPlayersText(const ListedReplay& row);

// True when `search` (any case) is part of a player's name, the map, the replay name or the file
// name; an empty search matches every row.
bool ListingMatches(const ListedReplay& row, std::u16string_view search);

// The row's values for a file name template (UTF-8).
ReplayNameFields NameFieldsOf(const ListedReplay& row);

enum class ListingColumn { Date, Map, MatchType, Length, Players, ReplayName, File };
inline constexpr int kListingColumnCount = 7;

// Negative, zero or positive as `a` sorts before, with or after `b` in the column: dates and
// lengths as values, texts without regard to case; rows that are no replays last.
int CompareListings(const ListedReplay& a, const ListedReplay& b, ListingColumn column);

}  // namespace tarnwick
