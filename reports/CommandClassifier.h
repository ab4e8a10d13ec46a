// The Command Log's classifier: one command in, its class, line, map mark and what it adds to its
// player's tally out. It reads the replay but changes nothing; the scan applies what it returns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/IdTables.h"
#include "gamedata/MapCatalogue.h"
#include "replay/CommandStream.h"
#include "replay/PlayerRecord.h"
#include "replay/Replay.h"
#include "replay/TickTime.h"
#include "reports/CommandClasses.h"
#include "reports/PositionDecoding.h"

namespace tarnwick {

// The Map View's command filter rows, in their order.
enum class MarkKind : int {
    Movement = 1, Building = 2, Defenses = 3, UnitCommand = 4, SpecialAbility = 5, RallyPoint = 6,
    DirectFireTracking = 7
};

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
    bool placeMarks = true;         // false: the caller shows no map, so no marks are placed
    // False: the caller shows no Command Log (a row of the library), so no line's words are built;
    // the tallies stay the same.
    bool writeLines = true;
};

// What a line names in the scan's own words where it names no identifier (a truck call-in: "calls
// in", "Field Support Truck"). An empty name: the line names its identifier.
struct OwnWords {
    std::string_view verb;
    NarrowText name;
};

struct CommandDescription {
    NarrowText text;  // empty: the minute is counted but no line is written; always empty without lines
    OwnWords ownWords;
    CommandClass commandClass = CommandClass::AiTakeover;
    std::optional<MarkKind> markKind;
    std::uint32_t markIdentifier = 0;
    DescribedPosition where;

    // What the command adds to its player's tally. A repair can count under two counters.
    std::array<std::optional<Counter>, 2> counters;
    std::optional<IdCounter> identifierCounter;
    std::uint32_t countedIdentifier = 0;
    bool obtainsAbility = false;              // raises the obtained count (the first is the doctrine)
    bool callsInTruck = false;                // raises the truck call-in count
    std::optional<NarrowText> doctrineChoice; // replaces the player's choice, even with an empty name
};

// Nothing for a move, a direct-fire tracking or a command that has no log step. `tally` is the
// player's tally before this command.
std::optional<CommandDescription> ClassifyCommand(const CommandScanInput& input, const CommandRecord& command,
                                                  const CommandTally& tally);

}  // namespace tarnwick
