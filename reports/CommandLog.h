// Command Log: the records of the scan (log lines and map marks) and the scan that walks every
// player's commands, counts them and places them; the classifier reads each command.
#pragma once

#include <cstdint>
#include <vector>

#include "replay/PlayerRecord.h"
#include "replay/Side.h"
#include "reports/CommandClassifier.h"

namespace tarnwick {

struct LogEntry {
    int seconds = 0;          // game time of the command
    Pos position = 0;         // sort key
    Side side = Side::None;
    WideText playerName;
    int playerNumber = 0;
    CommandClass commandClass = CommandClass::AiTakeover;
    std::uint32_t identifier = 0;  // the command's identifier field, whatever the class
    NarrowText text;          // never empty
    OwnWords ownWords;        // what the line names in its own words, for build orders
};

struct MapMark {
    int timeSeconds = 0;
    int playerIndex = 0;      // 0-based in the player list
    MarkKind kind = MarkKind::Movement;
    int identifier = 0;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // map-picture pixels
};

inline constexpr int kAllPlayers = 0;

struct CommandLogScan {
    std::vector<LogEntry> entries;       // unsorted; see SortLogEntries
    std::vector<MapMark> marks;          // unsorted; see SortMapMarks
    std::vector<CommandTally> tallies;   // per player, in list order
    int processed = 0;                   // accepted commands, for the status text
};

CommandLogScan RunCommandLogScan(const CommandScanInput& input, const std::vector<PlayerRecord>& players);

void SortLogEntries(std::vector<LogEntry>& entries);  // by position
void SortMapMarks(std::vector<MapMark>& marks);       // by time

}  // namespace tarnwick
