// Build orders: what each player produced, built, researched and chose, in time order, named as
// the Command Log names them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/IdTables.h"
#include "reports/CommandClasses.h"
#include "reports/CommandLog.h"

namespace tarnwick {

struct BuildOrderEntry {
    int seconds = 0;
    int playerNumber = 0;
    CommandClass commandClass = CommandClass::Production;
    std::uint32_t identifier = 0;
    std::string_view verb;  // the class's, or the Command Log's own words ("calls in")
    NarrowText name;        // "building #1554" when the tables have no name, so that orders stay comparable
    Pos position = 0;       // the Command Log entry's, to find its line
};

// "produces Riflemen": the step as the build order lists it, without time and player.
NarrowText BuildOrderStepText(const BuildOrderEntry& step);

// The moments a player's build order is judged by; nothing where the order has none.
struct KeyTimings {
    std::optional<int> doctrineSeconds;       // the command tree chosen
    std::optional<int> firstVehicleSeconds;   // the first vehicle produced or called in, a tier truck not counted
    // Each tier step's first time: a tier building's construction, or a British command truck's production.
    std::vector<std::pair<int, NarrowText>> tierBuildings;
};
KeyTimings FindKeyTimings(const std::vector<BuildOrderEntry>& order);
// "Doctrine at 05:12, first vehicle at 08:30, Barracks at 01:10, ..." or "No doctrine, ..." pieces.
NarrowText KeyTimingsText(const KeyTimings& timings);

// The classes a build order takes, how it names them ("produces", "builds", ...) and where their
// identifiers' names live; nothing for other classes.
struct BuildOrderClass {
    CommandClass commandClass;
    std::string_view verb;
    std::string_view key;  // for the JSON document
    IdCategory category;
    NarrowView unnamedKind;  // what an unnamed identifier is called: "building" #1554
};
std::optional<BuildOrderClass> BuildOrderClassOf(CommandClass commandClass);

// The Command Log's build steps in time order (a stable order within a second), for one player
// number or kAllPlayers, up to and including `untilSeconds` when given. Each step names what its
// Command Log line names, in the line's own words where the scan words it itself.
std::vector<BuildOrderEntry> BuildOrder(const std::vector<LogEntry>& entries, const IdTables& tables,
                                        int playerNumber = kAllPlayers, std::optional<int> untilSeconds = {});

}  // namespace tarnwick
