// Command Log: the scan that describes, counts and places every command of every player, the
// sorts, and the filtered coloured view text (positions are decoded in PositionDecoding.h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamedata/IdTables.h"
#include "gamedata/MapCatalogue.h"
#include "replay/Side.h"
#include "reports/ColoredText.h"
#include "reports/CommandClasses.h"
#include "replay/CommandStream.h"
#include "replay/PlayerRecord.h"
#include "replay/Replay.h"
#include "replay/TickTime.h"

namespace tarnwick {

struct LogEntry {
    int seconds = 0;          // game time of the command
    Pos position = 0;         // sort key
    Side side = Side::None;
    NarrowText playerName;
    int playerNumber = 0;
    CommandClass commandClass = CommandClass::AiTakeover;
    std::uint32_t identifier = 0;  // the command's identifier field, whatever the class
    NarrowText text;          // never empty
};

// The Map View's command filter rows, in their order.
enum class MarkKind : int {
    Movement = 1, Building = 2, Defenses = 3, UnitCommand = 4, SpecialAbility = 5, RallyPoint = 6,
    DirectFireTracking = 7
};

struct MapMark {
    int timeSeconds = 0;
    int playerIndex = 0;      // 0-based in the player list
    MarkKind kind = MarkKind::Movement;
    int identifier = 0;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // map-picture pixels
};

inline constexpr int kAllPlayers = 0;

// Everything the scan reads besides the players.
struct CommandScanInput {
    const Replay& replay;
    VersionBand detectedBand;       // framing, codes and layout follow the detected band
    OperationKind operationKind;
    const IdTables& tables;         // names follow the chosen (maybe overridden) band
    const CommandCodeTable& codes;
    const TickClock& clock;
    MapExtent extent;
    MapEntry currentMap;
};

struct CommandLogScan {
    std::vector<LogEntry> entries;       // unsorted; see SortLogEntries
    std::vector<MapMark> marks;          // unsorted; see SortMapMarks
    std::vector<CommandTally> tallies;   // per player, in list order
    int processed = 0;                   // accepted commands, for the status text
};

CommandLogScan RunCommandLogScan(const CommandScanInput& input, const std::vector<PlayerRecord>& players);

void SortLogEntries(std::vector<LogEntry>& entries);  // by position
void SortMapMarks(std::vector<MapMark>& marks);       // by time

// "hh:mm:ss player text": a line as the report and the CLI print it, without its line end.
NarrowText LogLine(const LogEntry& entry);

// The Command Log view's text for a player number (0 all) and a class (nothing: all).
NarrowRuns ShowCommandLog(const std::vector<LogEntry>& entries, int playerFilter,
                          std::optional<CommandClass> classFilter);

}  // namespace tarnwick
