// Command Log: the scan that describes, counts and places every command of every player, the
// sorts, and the filtered coloured view text (positions are decoded in PositionDecoding.h).
#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/IdTables.h"
#include "gamedata/MapCatalogue.h"
#include "replay/ColoredText.h"
#include "replay/CommandStream.h"
#include "replay/PlayerRecord.h"
#include "replay/Replay.h"
#include "replay/TickTime.h"

namespace tarnwick {

struct LogEntry {
    NarrowText timeText;
    Pos position = 0;         // sort key
    char teamMarker = 0;
    NarrowText playerName;
    int playerNumber = 0;
    int commandClass = 0;     // 0-13, 1000-1022
    NarrowText text;          // never empty
};

struct MapMark {
    int time = 0;             // seconds
    int playerIndex = 0;      // 0-based in the player list
    int markKind = 0;         // 1 movement ... 7 direct-fire tracking
    int identifier = 0;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // map-picture pixels
};

inline constexpr int kAllPlayers = 0;
inline constexpr int kAllCommandClasses = 99;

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
    std::vector<LogEntry> entries;  // unsorted; see SortLogEntries
    std::vector<MapMark> marks;     // unsorted; see SortMapMarks
    int processed = 0;              // accepted commands, for the status text
};

CommandLogScan RunCommandLogScan(const CommandScanInput& input, std::vector<PlayerRecord>& players);

void SortLogEntries(std::vector<LogEntry>& entries);  // by position
void SortMapMarks(std::vector<MapMark>& marks);       // by time

// The Command Log view's text for a player number (0 all) and a class code (99 all).
NarrowRuns ShowCommandLog(const std::vector<LogEntry>& entries, int playerFilter, int classFilter);

}  // namespace tarnwick
