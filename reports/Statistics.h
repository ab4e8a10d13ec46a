// Command Statistics: commands per minute, the match summary line and the two team trees.
#pragma once

#include <span>
#include <vector>

#include "gamedata/IdTables.h"
#include "replay/PlayerRecord.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// One tree item: a plain text and the items under it, in display order. A player's item starts
// with the player's name, kept apart in its own encoding.
struct StatisticsItem {
    NarrowText text;
    std::vector<StatisticsItem> children;
    WideText playerName{};  // empty but on players' items
    friend bool operator==(const StatisticsItem&, const StatisticsItem&) = default;
};

// The item's text as the views show it: the name (as VisibleName shows it), then the text.
WideText ItemText(const StatisticsItem& item);

struct Statistics {
    NarrowText summary;      // "Total Commands: ..." above the trees
    StatisticsItem allied;   // "Allied Team -  ..." with one child per allied player
    StatisticsItem axis;     // "Axis Team -  ..." with one child per axis player
    friend bool operator==(const Statistics&, const Statistics&) = default;
};

// Everything the statistics read besides the players.
struct StatisticsInput {
    const IdTables& tables;             // names for the count lists
    int matchLengthSeconds = 0;
    int matchLastCommandSeconds = 0;
    // Game time of each player's takeover position, in player order; only read for players
    // whose tally has an AI takeover position.
    std::vector<int> takeoverSeconds;
};

// The game advances 8 ticks a second, and no player keeps up more than one command a tick over a
// match: 480 commands a minute is the most a player's CPM can be. A higher figure comes from a
// file whose commands or times are wrong (a damaged sequence number, a cut tick stream).
inline constexpr int kTicksPerSecond = 8;
inline constexpr int kMostCommandsPerMinute = kTicksPerSecond * 60;

// A player's CPM over the time up to its own last command, in single precision with one
// decimal: "0" without commands, "0.0" when no last command was found; at most 480.0.
NarrowText FormatCpm(const PlayerRecord& player);
// The same from the two numbers it is made of: "0" without commands, "0.0" without a last command.
NarrowText FormatCpm(int totalCommands, int lastCommandSeconds);
// The number FormatCpm shows, before rounding: commands per minute up to the last command, at most 480.
float CommandsPerMinute(int totalCommands, int lastCommandSeconds);
// A team or match CPM of `playerCount` players over the whole match; "0.0" for a match length of
// 0; at most 480.0 a player.
NarrowText FormatCpm(int commandCount, int matchLengthSeconds, int playerCount);

// True when a player's commands do not fit the ticks up to its last command or in the match, so
// the file's figures cannot be right; the statistics summary then says so.
bool FiguresImpossible(const std::vector<PlayerRecord>& players, int matchLengthSeconds);

// What the summary line ends with for such a file.
inline constexpr const char* kImpossibleFiguresNote =
    " - these figures cannot be right: the replay's commands do not fit its length";

// Adds "name: count" under `parent` for each of the counts (identifiers ascending) whose count is
// above 0 and whose name in `category` is not empty.
void AddCountList(StatisticsItem& parent, std::span<const IdentifierCount> counts, const IdTables& tables,
                  IdCategory category);

// The summary and both trees. Players without a side count in the match total but appear in
// neither tree.
Statistics BuildStatistics(const std::vector<PlayerRecord>& players, const StatisticsInput& input);

}  // namespace tarnwick
