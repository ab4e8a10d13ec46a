// A league's rules for `check`: a file of `key = value` lines, and the reasons a match breaks them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ReplaySummary.h"

namespace tarnwick::cli {

// An empty list allows everything.
struct LeagueRules {
    std::vector<std::string> factions;   // "US", "GB", "WM", "PE"
    std::vector<std::string> doctrines;  // as the game names them, e.g. "Infantry Company"
    std::vector<std::string> maps;       // display names, e.g. "Semois"
    std::optional<int> minLengthSeconds;
    bool humansOnly = false;
    std::optional<int> maxLagWarnings;
    bool noCutFiles = false;
};

struct RulesReading {
    LeagueRules rules;
    std::string error;  // "line 3: unknown key 'faction'"; empty when every line was read
};

// Lines of `key = value`; `#` starts a comment line, blank lines are skipped. Keys: factions,
// doctrines, maps (comma-separated lists, compared without regard to case), min_length (MM:SS,
// H:MM:SS or whole minutes), humans_only and no_cut_files (yes or no), max_lag_warnings (a whole
// number). An unknown key, a key given twice or a value that does not fit stops the reading.
RulesReading ReadLeagueRules(std::string_view text);

// Every rule the row breaks, in the order of the rules, as a sentence each; a file that was not
// read breaks them all with its own reason. Empty when the match passes.
std::vector<std::string> RuleBreaches(const LeagueRules& rules, const SummaryRow& row);

// The keys, for the help text and error messages.
inline constexpr std::string_view kLeagueRuleKeys =
    "factions, doctrines, maps, min_length, humans_only, max_lag_warnings, no_cut_files";

}  // namespace tarnwick::cli
