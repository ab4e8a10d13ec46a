// A league's rules for `check`: a file of `key = value` lines, and the reasons a match breaks them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/ReplayRow.h"
#include "collection/Roster.h"
#include "replay/Result.h"

namespace tarnwick::collection {

// An empty list allows everything.
struct LeagueRules {
    std::vector<std::string> factions;   // "US", "GB", "WM", "PE"
    std::vector<std::string> doctrines;  // as the game names them, e.g. "Infantry Company"
    std::vector<std::string> maps;       // display names, e.g. "Semois"
    std::optional<int> minLengthSeconds;
    bool humansOnly = false;
    std::optional<int> maxLagWarnings;
    bool noCutFiles = false;
    std::vector<int> teamSizes;            // players a side: 2 allows 2v2
    std::vector<std::string> matchTypes;   // as the replay names them, e.g. "Multiplayer"
    std::string rosterFile;                // as written, relative to the rules file's folder; empty: none
    int rosterLine = 0;                    // the line that names it, for messages about it
    std::optional<Roster> roster;          // set by LoadRoster
    std::optional<std::int64_t> fromDay;   // days since 1970-01-01, the first day allowed
    std::optional<std::int64_t> untilDay;  // the last day allowed, whole
    StartingResources resources = StartingResources::Unknown;  // Unknown: any
    std::optional<int> victoryPoints;
};

// Lines of `key = value`; `#` starts a comment line, blank lines are skipped. Keys: factions,
// doctrines, maps, match_type (comma-separated lists, compared without regard to case), team_size
// (a list of 1v1 to 4v4), min_length (MM:SS, H:MM:SS or whole minutes), humans_only and
// no_cut_files (yes or no), max_lag_warnings (a whole number), roster (a file, see Roster.h), from
// and until (YYYY-MM-DD, both days allowed), resources (standard or high), victory_points (250,
// 500 or 1000). An unknown key, a key given twice or a value that does not fit stops the reading:
// the failure's message says where ("line 3: unknown key 'faction' ..."). The roster is named,
// not read: LoadRoster reads it.
Result<LeagueRules> ReadLeagueRules(std::string_view text);

// Reads the roster the rules name (relative to `rulesFolder`) into them; nothing to do without
// one. Fails with the rules' line: ProblemKind::Refused for a roster that does not read as one,
// the file's own kind (Missing, CouldNotOpen, ...) when it cannot be read.
Result<> LoadRoster(LeagueRules& rules, const std::filesystem::path& rulesFolder);

// A rules file is a few lines; anything larger is not one.
inline constexpr std::uintmax_t kMaxRulesFileBytes = 1024 * 1024;

// The text of a rules or roster file, or why it cannot be read: no such file, a folder, not a regular file,
// larger than 1 MB, UTF-16 text, or the system's reason.
Result<std::string> ReadRulesFile(const std::filesystem::path& file);

// Every rule the replay's row breaks, in the order of the rules, as a sentence each (UTF-8); a
// row with no players or no command is no match and says so first. Empty when the match passes.
// Give rows of replays only: a file that is no replay has its own reason at the edge.
std::vector<std::string> RuleBreaches(const LeagueRules& rules, const ReplayRow& row);

// The values a rules file holds, read the same way by the library's filters.
// "25" minutes, "25:30" or "1:02:00" as seconds, at most a day.
std::optional<int> ReadDuration(std::string_view text);
// A faction's short name ("US", "GB", "WM", "PE") from it or its long name, any case.
std::optional<std::string> FactionCode(std::string_view name);
// YYYY-MM-DD as days since 1970-01-01.
std::optional<std::int64_t> ReadDay(std::string_view text);
// Days since 1970-01-01 as YYYY-MM-DD.
std::string DayText(std::int64_t days);
// The day the row was played, as days since 1970-01-01 (from its sort minutes).
std::int64_t RowDay(const ReplayRow& row);

// The keys, for the help text and error messages.
inline constexpr std::string_view kLeagueRuleKeys =
    "factions, doctrines, maps, min_length, humans_only, max_lag_warnings, no_cut_files, team_size, match_type, "
    "roster, from, until, resources, victory_points";

}  // namespace tarnwick::collection
