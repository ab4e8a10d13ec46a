// The command class table.
#include "reports/CommandClasses.h"

#include <array>

namespace tarnwick {
namespace {

using C = CommandClass;

// The first eight rows are the filter's, in its order; the colours are the Command Log's.
constexpr std::size_t kFilterRowCount = 8;
// Each of the 35 enumerators has exactly one row. The first eight carry filter and help names and
// all name their identifier; the rest have empty names, and among them only DoctrineChoice names
// its identifier.
constexpr std::array<CommandClassInfo, 35> kClasses{{
    {C::Production, "Production", "production", {0, 0, 150}, true},
    {C::Building, "Building Construction", "buildings", {100, 100, 100}, true},
    {C::Defenses, "Defense Construction", "defenses", {150, 100, 0}, true},
    {C::GlobalUpgrade, "Global Upgrades", "global upgrades", {255, 100, 0}, true},
    {C::UnitUpgrade, "Unit Upgrades", "unit upgrades", {255, 150, 0}, true},
    {C::AbilityObtained, "Obtain Special Ability", "abilities obtained", {180, 0, 255}, true},
    {C::AbilityUsed, "Use Special Ability", "abilities used", {255, 0, 255}, true},
    {C::UnitCommand, "Special Unit Commands", "unit commands", kBlack, true},
    {C::AiTakeover, "", "", kBlack, false},
    {C::Reinforce, "", "", {0, 190, 0}, false},
    {C::DoctrineChoice, "", "", {255, 0, 150}, true},
    {C::Repair, "", "", {0, 150, 0}, false},
    {C::Retreat, "", "", {255, 0, 0}, false},
    {C::Capture, "", "", {0, 0, 255}, false},
    {C::AttackMove, "", "", kBlack, false},
    {C::AttackUnit, "", "", kBlack, false},
    {C::AttackBuilding, "", "", kBlack, false},
    {C::AttackGround, "", "", kBlack, false},
    {C::HelpConstruct, "", "", kBlack, false},
    {C::Halt, "", "", kBlack, false},
    {C::FireAtWill, "", "", kBlack, false},
    {C::HoldFire, "", "", kBlack, false},
    {C::PlaceDemolitions, "", "", kBlack, false},
    {C::DetonateDemolitions, "", "", kBlack, false},
    {C::Enter, "", "", kBlack, false},
    {C::ExitVehicleAll, "", "", kBlack, false},
    {C::ExitVehicleOne, "", "", kBlack, false},
    {C::ExitVehicleAndMove, "", "", kBlack, false},
    {C::ExitBuildingAll, "", "", kBlack, false},
    {C::ExitBuildingOne, "", "", kBlack, false},
    {C::ExitBuildingAndMove, "", "", kBlack, false},
    {C::RallyPoint, "", "", kBlack, false},
    {C::CancelProduction, "", "", kBlack, false},
    {C::CancelConstruction, "", "", kBlack, false},
    {C::DirectFire, "", "", kBlack, false},
}};

}  // namespace

// The span views the static table, so it stays valid for the program's life.
std::span<const CommandClassInfo> CommandClasses() { return kClasses; }

std::span<const CommandClassInfo> FilterableCommandClasses() {
    // Rows 0 to 7, Production through UnitCommand, in the filter's order.
    return std::span<const CommandClassInfo>(kClasses).first(kFilterRowCount);
}

// A linear search over the 35 rows; since no class repeats, the first match is the only one.
const CommandClassInfo& CommandClassOf(CommandClass commandClass) {
    for (const CommandClassInfo& info : kClasses)
        if (info.commandClass == commandClass) return info;
    // Row 8 is AiTakeover: empty names, black, no identifier named.
    return kClasses[kFilterRowCount];  // unreachable for a value of the enumeration
}

// The enumerator's stored number, e.g. Production is 1 and DirectFire is 1022.
int CommandClassCode(CommandClass commandClass) { return static_cast<int>(commandClass); }

// Searches the table rather than casting, so 1011, 1012, the filter's 99 or any other number
// without a row gives nothing; 1019 gives RallyPoint.
std::optional<CommandClass> CommandClassFromCode(int code) {
    for (const CommandClassInfo& info : kClasses)
        if (CommandClassCode(info.commandClass) == code) return info.commandClass;
    return std::nullopt;
}

}  // namespace tarnwick
