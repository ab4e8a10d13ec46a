// The command classes of the Command Log: one table that the filters, colours, the CLI and the
// JSON document all read.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "reports/ColoredText.h"

namespace tarnwick {

// The class codes are stored numbers of the Command Log; 1011 and 1012 are not used.
enum class CommandClass : int {
    AiTakeover = 0, Production = 1, Reinforce = 2, Building = 3, Defenses = 4, UnitUpgrade = 5, DoctrineChoice = 6,
    AbilityObtained = 7, AbilityUsed = 8, Repair = 9, Retreat = 10, GlobalUpgrade = 11, Capture = 12,
    UnitCommand = 13,
    AttackMove = 1000, AttackUnit = 1001, AttackBuilding = 1002, AttackGround = 1003, HelpConstruct = 1004,
    Halt = 1005, FireAtWill = 1006, HoldFire = 1007, PlaceDemolitions = 1008, DetonateDemolitions = 1009,
    Enter = 1010, ExitVehicleAll = 1013, ExitVehicleOne = 1014, ExitVehicleAndMove = 1015, ExitBuildingAll = 1016,
    ExitBuildingOne = 1017, ExitBuildingAndMove = 1018, RallyPoint = 1019, CancelProduction = 1020,
    CancelConstruction = 1021, DirectFire = 1022,
};

// The filter's "All Commands" code; it never stands in an entry.
inline constexpr int kAllCommandClassesCode = 99;

struct CommandClassInfo {
    CommandClass commandClass;
    std::string_view filterName;  // the Command Log filter's row, empty for classes it does not offer
    std::string_view shortName;   // how the command line's help names a filterable class
    Rgb colour;                   // of the line's description in the Command Log view
    bool namesIdentifier;         // the line names the identifier read from the command
};

// Every class, filter rows in the filter's order first.
std::span<const CommandClassInfo> CommandClasses();
// The classes the Command Log filter offers, in its row order (after "All Commands").
std::span<const CommandClassInfo> FilterableCommandClasses();

const CommandClassInfo& CommandClassOf(CommandClass commandClass);
int CommandClassCode(CommandClass commandClass);
// A stored code back to its class; nothing for codes that no class has.
std::optional<CommandClass> CommandClassFromCode(int code);

}  // namespace tarnwick
