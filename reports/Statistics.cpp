// Command Statistics built from the counters the Command Log scan filled.
#include "reports/Statistics.h"

#include <charconv>
#include <string>

#include "reports/GameTime.h"

namespace tarnwick {
namespace {

// Fixed point with one decimal, whatever the C locale says.
NarrowText OneDecimal(float value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return ec == std::errc{} ? NarrowText(text, end) : NarrowText("0.0");
}

NarrowText Number(int value) { return std::to_string(value); }

StatisticsItem Item(NarrowText text) { return StatisticsItem{std::move(text), {}}; }

StatisticsItem& Add(StatisticsItem& parent, NarrowText text) {
    parent.children.push_back(Item(std::move(text)));
    return parent.children.back();
}

StatisticsItem& AddCount(StatisticsItem& parent, const char* label, int count) {
    return Add(parent, label + Number(count));
}

std::span<const int> IdCounts(const PlayerRecord& player, IdCounter counter) {
    return std::span<const int>(player.idCounts).subspan(static_cast<std::size_t>(counter) * kCountedIdentifiers,
                                                         kCountedIdentifiers);
}

void AddStandard(StatisticsItem& node, const PlayerRecord& p) {
    using C = Counter;
    const int attack = p.Count(C::AttackUnit) + p.Count(C::AttackBuilding) + p.Count(C::AttackGround);
    const int repair = p.Count(C::RepairVehicle) + p.Count(C::RepairBuilding) + p.Count(C::RepairUnknown);
    const int enterExit = p.Count(C::Enter) + p.Count(C::ExitBuildingAll) + p.Count(C::ExitBuildingOne) +
                          p.Count(C::ExitVehicleAll) + p.Count(C::ExitVehicleOne);
    const int cancel = p.Count(C::CancelProduction) + p.Count(C::CancelConstruction);
    const int standard = p.Count(C::Moves) + attack + p.Count(C::AttackMove) + p.Count(C::Retreat) +
                         p.Count(C::Reinforce) + repair + p.Count(C::Capture) + enterExit + p.Count(C::Halt) +
                         p.Count(C::RallyPoint) + cancel + p.Count(C::DirectFire);

    StatisticsItem& item = AddCount(node, "Standard: ", standard);
    StatisticsItem& grouped = AddCount(AddCount(item, "Move: ", p.Count(C::Moves)), "Grouped: ", p.Count(C::GroupedMoves));
    for (std::size_t k = 0; k < kGroupSizesCounted; ++k)
        if (p.finishedGroupsBySize[k] != 0)
            Add(grouped, "Moving " + Number(static_cast<int>(k)) + " units: " + Number(p.finishedGroupsBySize[k]));
    StatisticsItem& attackItem = AddCount(item, "Attack: ", attack);
    AddCount(attackItem, "Attack Unit: ", p.Count(C::AttackUnit));
    AddCount(attackItem, "Attack Building: ", p.Count(C::AttackBuilding));
    AddCount(attackItem, "Attack Ground: ", p.Count(C::AttackGround));
    AddCount(item, "Attack Move: ", p.Count(C::AttackMove));
    AddCount(item, "Retreat: ", p.Count(C::Retreat));
    AddCount(item, "Reinforce: ", p.Count(C::Reinforce));
    StatisticsItem& repairItem = AddCount(item, "Repair: ", repair);
    AddCount(repairItem, "Vehicles: ", p.Count(C::RepairVehicle));
    AddCount(repairItem, "Buildings: ", p.Count(C::RepairBuilding));
    AddCount(repairItem, "Unknown target type: ", p.Count(C::RepairUnknown));
    AddCount(item, "Capture: ", p.Count(C::Capture));
    StatisticsItem& enterExitItem = AddCount(item, "Enter / Exit: ", enterExit);
    AddCount(enterExitItem, "Enter building / vehicle: ", p.Count(C::Enter));
    AddCount(enterExitItem, "Exit building (all units): ", p.Count(C::ExitBuildingAll));
    AddCount(enterExitItem, "Exit building (single unit): ", p.Count(C::ExitBuildingOne));
    AddCount(enterExitItem, "Exit vehicle (all units): ", p.Count(C::ExitVehicleAll));
    AddCount(enterExitItem, "Exit vehicle (single unit): ", p.Count(C::ExitVehicleOne));
    AddCount(item, "Halt: ", p.Count(C::Halt));
    AddCount(item, "Set Rally Point: ", p.Count(C::RallyPoint));
    StatisticsItem& cancelItem = AddCount(item, "Cancel: ", cancel);
    AddCount(cancelItem, "Production: ", p.Count(C::CancelProduction));
    AddCount(cancelItem, "Construction: ", p.Count(C::CancelConstruction));
    AddCount(item, "Direct-Fire: ", p.Count(C::DirectFire));
}

void AddPlayerChildren(StatisticsItem& node, const PlayerRecord& p, const IdTables& tables) {
    using C = Counter;
    AddStandard(node, p);

    AddCountList(AddCount(node, "Unit Commands: ", p.Count(C::UnitCommands)), IdCounts(p, IdCounter::UnitCommands),
                 tables, IdCategory::UnitCommand);
    AddCountList(AddCount(node, "Production: ", p.Count(C::Production)), IdCounts(p, IdCounter::UnitsProduced), tables,
                 IdCategory::Unit);

    StatisticsItem& construction = AddCount(node, "Construction: ", p.Count(C::Buildings) + p.Count(C::Defenses));
    AddCountList(AddCount(construction, "Buildings: ", p.Count(C::Buildings)), IdCounts(p, IdCounter::BuildingsBuilt),
                 tables, IdCategory::Building);
    AddCountList(AddCount(construction, "Defenses: ", p.Count(C::Defenses)), IdCounts(p, IdCounter::DefensesBuilt),
                 tables, IdCategory::Building);

    StatisticsItem& upgrades = AddCount(node, "Upgrades: ", p.Count(C::UnitUpgrades) + p.Count(C::GlobalUpgrades));
    AddCountList(AddCount(upgrades, "Unit Upgrades: ", p.Count(C::UnitUpgrades)), IdCounts(p, IdCounter::UnitUpgrades),
                 tables, IdCategory::Upgrade);
    AddCountList(AddCount(upgrades, "Global Upgrades: ", p.Count(C::GlobalUpgrades)),
                 IdCounts(p, IdCounter::GlobalUpgrades), tables, IdCategory::Upgrade);

    StatisticsItem& doctrine =
        Add(node, p.doctrine + ": " + Number(p.Count(C::AbilitiesObtained) + p.Count(C::AbilitiesUsed)));
    AddCountList(AddCount(doctrine, "Special Abilities Obtained: ", p.Count(C::AbilitiesObtained)),
                 IdCounts(p, IdCounter::AbilitiesObtained), tables, IdCategory::CommandTree);
    AddCountList(AddCount(doctrine, "Special Abilities Used: ", p.Count(C::AbilitiesUsed)),
                 IdCounts(p, IdCounter::AbilitiesUsed), tables, IdCategory::SpecialAbility);
}

// With a takeover both times refer to the takeover command, not to the last own command.
StatisticsItem PlayerNode(const PlayerRecord& p, int endSeconds, int matchLengthSeconds) {
    const bool takenOver = p.aiTakeoverPosition != 0;
    return Item(p.displayName + " [" + p.kindText + "] - " + Number(p.totalCommands) + " (" + p.cpmText + " CPM) [" +
                FormatGameTime(endSeconds) + " | " + FormatGameTime(matchLengthSeconds - endSeconds) + "] " +
                (takenOver ? "*" : ""));
}

}  // namespace

NarrowText FormatCpm(const PlayerRecord& player) {
    if (player.totalCommands <= 0) return "0";
    if (player.lastCommandSeconds == 0) return "0.0";  // no last command found: no time to divide by
    const float minutes = static_cast<float>(player.lastCommandSeconds) / 60.0f;
    return OneDecimal(static_cast<float>(player.totalCommands) / minutes);
}

NarrowText FormatCpm(int commandCount, int matchLengthSeconds) {
    if (matchLengthSeconds == 0) return "0.0";
    const float minutes = static_cast<float>(matchLengthSeconds) / 60.0f;
    return OneDecimal(static_cast<float>(commandCount) / minutes);
}

std::vector<int> TakeoverSeconds(const Replay& replay, const TickClock& clock, const std::vector<PlayerRecord>& players) {
    std::vector<int> seconds;
    seconds.reserve(players.size());
    for (const PlayerRecord& player : players)
        seconds.push_back(player.aiTakeoverPosition != 0 ? TickTimeSeconds(replay, clock, player.aiTakeoverPosition) : 0);
    return seconds;
}

void AddCountList(StatisticsItem& parent, std::span<const int> counts, const IdTables& tables, IdCategory category) {
    for (std::size_t id = 0; id < counts.size(); ++id) {
        if (counts[id] <= 0) continue;
        const std::string_view name = LookupIdName(tables, category, static_cast<std::uint32_t>(id));
        if (!name.empty()) Add(parent, NarrowText(name) + ": " + Number(counts[id]));
    }
}

Statistics BuildStatistics(std::vector<PlayerRecord>& players, const StatisticsInput& input) {
    int alliedSum = 0, axisSum = 0, matchSum = 0;
    for (PlayerRecord& player : players) {
        if (player.totalCommands < player.commandsFound) player.totalCommands = player.commandsFound;
        player.cpmText = FormatCpm(player);
        if (player.teamMarker == '*') alliedSum += player.totalCommands;
        if (player.teamMarker == '#') axisSum += player.totalCommands;
        matchSum += player.totalCommands;
    }

    const int length = input.matchLengthSeconds;
    const int last = input.matchLastCommandSeconds;
    Statistics statistics;
    statistics.summary = "Total Commands: " + Number(matchSum) + " (" + FormatCpm(matchSum, length) +
                         " Commands Per Minute) [last command given at " + FormatGameTime(last) + " | " +
                         FormatGameTime(length - last) + " before end of game]";
    statistics.allied = Item("Allied Team -  " + Number(alliedSum) + " (" + FormatCpm(alliedSum, length) + " CPM)");
    statistics.axis = Item("Axis Team -  " + Number(axisSum) + " (" + FormatCpm(axisSum, length) + " CPM)");

    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        StatisticsItem* root = player.teamMarker == '*' ? &statistics.allied
                               : player.teamMarker == '#' ? &statistics.axis
                                                          : nullptr;
        if (root == nullptr) continue;
        const bool takenOver = player.aiTakeoverPosition != 0 && i < input.takeoverSeconds.size();
        const int endSeconds = takenOver ? input.takeoverSeconds[i] : player.lastCommandSeconds;
        StatisticsItem& node = root->children.emplace_back(PlayerNode(player, endSeconds, length));
        AddPlayerChildren(node, player, input.tables);
    }
    return statistics;
}

}  // namespace tarnwick
