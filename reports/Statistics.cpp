// Command Statistics built from the counters the Command Log scan found.
#include "reports/Statistics.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "replay/VisibleText.h"
#include "reports/GameTime.h"

namespace tarnwick {
namespace {

// Fixed point with one decimal, whatever the C locale says.
NarrowText OneDecimal(float value) {
    // std::to_chars ignores the locale and rounds to one decimal, so 12.345 gives "12.3"; a
    // conversion error gives "0.0".
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return ec == std::errc{} ? NarrowText(text, end) : NarrowText("0.0");
}

NarrowText Number(int value) { return DecimalText(value); }

StatisticsItem Item(NarrowText text) { return StatisticsItem{std::move(text), {}}; }

// The returned reference points into parent.children and is valid only until the next child is
// added to that same parent.
StatisticsItem& Add(StatisticsItem& parent, NarrowText text) {
    parent.children.push_back(Item(std::move(text)));
    return parent.children.back();
}

// One line of a player's subtree: its depth under the player, its label and the counters whose
// sum it shows; a row without a label is the doctrine's, labelled with the player's doctrine.
struct StatisticsRow {
    // 0 hangs the row directly under the player node; a row of depth d hangs under the nearest
    // preceding row of depth d - 1.
    int depth;
    const char* label;
    std::vector<Counter> counters;
    std::optional<IdCounter> names = std::nullopt;  // the identifiers it lists by name
    bool moveGroupSizes = false;  // the finished move runs by size follow under it
};

const std::vector<StatisticsRow>& PlayerRows() {
    using C = Counter;
    // Built once on first call. The order of the rows is the order of the tree, and a parent row's
    // counters are the sum of those of its children; for example, "Attack: " adds the unit,
    // building and ground counts.
    static const std::vector<StatisticsRow> rows = {
        {0, "Standard: ", {C::Moves, C::AttackUnit, C::AttackBuilding, C::AttackGround, C::AttackMove, C::Retreat,
                           C::Reinforce, C::RepairVehicle, C::RepairBuilding, C::RepairUnknown, C::Capture, C::Enter,
                           C::ExitBuildingAll, C::ExitBuildingOne, C::ExitVehicleAll, C::ExitVehicleOne, C::Halt,
                           C::RallyPoint, C::CancelProduction, C::CancelConstruction, C::DirectFire}},
        {1, "Move: ", {C::Moves}},
        {2, "Grouped: ", {C::GroupedMoves}, std::nullopt, true},
        {1, "Attack: ", {C::AttackUnit, C::AttackBuilding, C::AttackGround}},
        {2, "Attack Unit: ", {C::AttackUnit}},
        {2, "Attack Building: ", {C::AttackBuilding}},
        {2, "Attack Ground: ", {C::AttackGround}},
        {1, "Attack Move: ", {C::AttackMove}},
        {1, "Retreat: ", {C::Retreat}},
        {1, "Reinforce: ", {C::Reinforce}},
        {1, "Repair: ", {C::RepairVehicle, C::RepairBuilding, C::RepairUnknown}},
        {2, "Vehicles: ", {C::RepairVehicle}},
        {2, "Buildings: ", {C::RepairBuilding}},
        {2, "Unknown target type: ", {C::RepairUnknown}},
        {1, "Capture: ", {C::Capture}},
        {1, "Enter / Exit: ", {C::Enter, C::ExitBuildingAll, C::ExitBuildingOne, C::ExitVehicleAll, C::ExitVehicleOne}},
        {2, "Enter building / vehicle: ", {C::Enter}},
        {2, "Exit building (all units): ", {C::ExitBuildingAll}},
        {2, "Exit building (single unit): ", {C::ExitBuildingOne}},
        {2, "Exit vehicle (all units): ", {C::ExitVehicleAll}},
        {2, "Exit vehicle (single unit): ", {C::ExitVehicleOne}},
        {1, "Halt: ", {C::Halt}},
        {1, "Set Rally Point: ", {C::RallyPoint}},
        {1, "Cancel: ", {C::CancelProduction, C::CancelConstruction}},
        {2, "Production: ", {C::CancelProduction}},
        {2, "Construction: ", {C::CancelConstruction}},
        {1, "Direct-Fire: ", {C::DirectFire}},
        {0, "Unit Commands: ", {C::UnitCommands}, IdCounter::UnitCommands},
        {0, "Production: ", {C::Production}, IdCounter::UnitsProduced},
        {0, "Construction: ", {C::Buildings, C::Defenses}},
        {1, "Buildings: ", {C::Buildings}, IdCounter::BuildingsBuilt},
        {1, "Defenses: ", {C::Defenses}, IdCounter::DefensesBuilt},
        {0, "Upgrades: ", {C::UnitUpgrades, C::GlobalUpgrades}},
        {1, "Unit Upgrades: ", {C::UnitUpgrades}, IdCounter::UnitUpgrades},
        {1, "Global Upgrades: ", {C::GlobalUpgrades}, IdCounter::GlobalUpgrades},
        {0, nullptr, {C::AbilitiesObtained, C::AbilitiesUsed}},
        {1, "Special Abilities Obtained: ", {C::AbilitiesObtained},
         IdCounter::AbilitiesObtained},
        {1, "Special Abilities Used: ", {C::AbilitiesUsed}, IdCounter::AbilitiesUsed},
    };
    return rows;
}

void AddMoveGroupSizes(StatisticsItem& item, const PlayerRecord& p) {
    // Sizes run from 0 to kGroupSizesCounted - 1, and sizes with no finished run are left out, so
    // each line reads like "Moving 3 units: 5".
    for (std::size_t k = 0; k < kGroupSizesCounted; ++k)
        if (p.tally.finishedGroupsBySize[k] != 0)
            Add(item, "Moving " + Number(static_cast<int>(k)) + " units: " + Number(p.tally.finishedGroupsBySize[k]));
}

void AddPlayerChildren(StatisticsItem& node, const PlayerRecord& p, const IdTables& tables) {
    // The last item added at each depth; a row hangs under the one a level above it.
    std::vector<StatisticsItem*> parents{&node};
    for (const StatisticsRow& row : PlayerRows()) {
        int count = 0;
        // A row's figure is the sum of all of its counters.
        for (const Counter counter : row.counters) count += p.Count(counter);
        // The doctrine row uses the player's doctrine followed by ": " as its label.
        const NarrowText label = row.label != nullptr ? NarrowText(row.label) : p.doctrine + ": ";
        parents.resize(static_cast<std::size_t>(row.depth) + 1);
        StatisticsItem& item = Add(*parents.back(), label + Number(count));
        parents.push_back(&item);
        if (row.names) AddCountList(item, p.tally.IdCounts(*row.names), tables, CountedCategory(*row.names));
        if (row.moveGroupSizes) AddMoveGroupSizes(item, p);
    }
}

// With a takeover both times refer to the takeover command, not to the last own command.
StatisticsItem PlayerNode(const PlayerRecord& p, int endSeconds, int matchLengthSeconds) {
    // The bracket shows the end time and the time from then to the match end, while the CPM part
    // still comes from the player's own last command. A trailing '*' marks a takeover. The name is
    // kept in playerName rather than in the text.
    const bool takenOver = p.tally.aiTakeoverPosition != 0;
    StatisticsItem item = Item(" [" + p.kindText + "] - " + Number(p.totalCommands) + " (" + FormatCpm(p) + " CPM) [" +
                               FormatGameTime(endSeconds) + " | " + FormatGameTime(matchLengthSeconds - endSeconds) +
                               "] " + (takenOver ? "*" : ""));
    item.playerName = p.name;
    return item;
}

}  // namespace

// The wide player name, made visible, is put before the 8-bit text, which is converted from
// Windows-1252.
WideText ItemText(const StatisticsItem& item) { return VisibleName(item.playerName) + FromWindows1252(item.text); }

NarrowText FormatCpm(const PlayerRecord& player) { return FormatCpm(player.totalCommands, player.lastCommandSeconds); }

float CommandsPerMinute(int totalCommands, int lastCommandSeconds) {
    // Example: 300 commands by 600 seconds is 10 minutes, or 30 per minute, capped at
    // kMostCommandsPerMinute.
    if (totalCommands <= 0 || lastCommandSeconds == 0) return 0.0f;
    const float minutes = static_cast<float>(lastCommandSeconds) / 60.0f;
    return std::min(static_cast<float>(totalCommands) / minutes, static_cast<float>(kMostCommandsPerMinute));
}

NarrowText FormatCpm(int totalCommands, int lastCommandSeconds) {
    // "0" means no commands at all; "0.0" means commands with no time to divide by.
    if (totalCommands <= 0) return "0";
    if (lastCommandSeconds == 0) return "0.0";  // no last command found: no time to divide by
    return OneDecimal(CommandsPerMinute(totalCommands, lastCommandSeconds));
}

// The cap grows with the team or match size, with at least one player's cap, so an empty team
// still has a finite bound.
NarrowText FormatCpm(int commandCount, int matchLengthSeconds, int playerCount) {
    if (matchLengthSeconds == 0) return "0.0";
    const float minutes = static_cast<float>(matchLengthSeconds) / 60.0f;
    const float most = static_cast<float>(kMostCommandsPerMinute) * static_cast<float>(std::max(playerCount, 1));
    return OneDecimal(std::min(static_cast<float>(commandCount) / minutes, most));
}

bool FiguresImpossible(const std::vector<PlayerRecord>& players, int matchLengthSeconds) {
    // A time of 0 says nothing: no last command found, or no length in the header.
    const auto tooMany = [](int commands, int seconds) {
        // The product is computed in long long so a long time cannot overflow int.
        return seconds > 0 && commands > static_cast<long long>(kTicksPerSecond) * seconds;
    };
    for (const PlayerRecord& player : players) {
        if (tooMany(player.totalCommands, player.lastCommandSeconds)) return true;
        // The second check uses the longer of the match length and the player's own last command
        // time.
        if (tooMany(player.totalCommands, std::max(matchLengthSeconds, player.lastCommandSeconds))) return true;
    }
    return false;
}

void AddCountList(StatisticsItem& parent, std::span<const IdentifierCount> counts, const IdTables& tables,
                  IdCategory category) {
    for (const IdentifierCount& counted : counts) {
        // Counts of zero or below are skipped, and so are identifiers with no name in the tables.
        if (counted.count <= 0) continue;
        const NarrowView name = LookupIdName(tables, category, counted.identifier);
        if (!name.empty()) Add(parent, NarrowText(name) + ": " + Number(counted.count));
    }
}

Statistics BuildStatistics(const std::vector<PlayerRecord>& players, const StatisticsInput& input) {
    int alliedSum = 0, axisSum = 0, matchSum = 0;
    int alliedCount = 0, axisCount = 0;
    // A player on neither side still counts toward the match total and the player count, but joins
    // no team.
    for (const PlayerRecord& player : players) {
        if (player.side == Side::Allies) {
            alliedSum += player.totalCommands;
            ++alliedCount;
        }
        if (player.side == Side::Axis) {
            axisSum += player.totalCommands;
            ++axisCount;
        }
        matchSum += player.totalCommands;
    }
    const int playerCount = static_cast<int>(players.size());

    const int length = input.matchLengthSeconds;
    const int last = input.matchLastCommandSeconds;
    Statistics statistics;
    statistics.summary = "Total Commands: " + Number(matchSum) + " (" + FormatCpm(matchSum, length, playerCount) +
                         " Commands Per Minute) [last command given at " + FormatGameTime(last) + " | " +
                         FormatGameTime(length - last) + " before end of game]";
    if (FiguresImpossible(players, length)) statistics.summary += kImpossibleFiguresNote;
    statistics.allied =
        Item("Allied Team -  " + Number(alliedSum) + " (" + FormatCpm(alliedSum, length, alliedCount) + " CPM)");
    statistics.axis = Item("Axis Team -  " + Number(axisSum) + " (" + FormatCpm(axisSum, length, axisCount) + " CPM)");

    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        StatisticsItem* root = player.side == Side::Allies ? &statistics.allied
                               : player.side == Side::Axis ? &statistics.axis
                                                           : nullptr;
        if (root == nullptr) continue;
        // A takeover time is used only if takeoverSeconds has an entry at this player's index;
        // otherwise the last own command time is used.
        const bool takenOver = player.tally.aiTakeoverPosition != 0 && i < input.takeoverSeconds.size();
        const int endSeconds = takenOver ? input.takeoverSeconds[i] : player.lastCommandSeconds;
        // The node is filled before the next emplace_back, so the reference cannot be invalidated
        // while it is in use.
        StatisticsItem& node = root->children.emplace_back(PlayerNode(player, endSeconds, length));
        AddPlayerChildren(node, player, input.tables);
    }
    return statistics;
}

}  // namespace tarnwick
