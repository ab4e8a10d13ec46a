// Build orders from the Command Log's entries and the identifier tables.
#include "reports/BuildOrder.h"

#include <algorithm>
#include <array>
#include <string>

namespace tarnwick {
namespace {

constexpr std::array<BuildOrderClass, 7> kBuildOrderClasses = {{
    {CommandClass::Production, "produces", "production", IdCategory::Unit},
    {CommandClass::Building, "builds", "building", IdCategory::Building},
    {CommandClass::Defenses, "lays down", "defenses", IdCategory::Building},
    {CommandClass::UnitUpgrade, "researches", "unitUpgrade", IdCategory::Upgrade},
    {CommandClass::GlobalUpgrade, "researches", "globalUpgrade", IdCategory::Upgrade},
    {CommandClass::DoctrineChoice, "chooses", "doctrineChoice", IdCategory::CommandTree},
    {CommandClass::AbilityObtained, "unlocks", "abilityObtained", IdCategory::CommandTree},
}};

}  // namespace

std::optional<BuildOrderClass> BuildOrderClassOf(CommandClass commandClass) {
    for (const BuildOrderClass& row : kBuildOrderClasses)
        if (row.commandClass == commandClass) return row;
    return std::nullopt;
}

std::vector<BuildOrderEntry> BuildOrder(const std::vector<LogEntry>& entries, const IdTables& tables,
                                        int playerNumber, std::optional<int> untilSeconds) {
    std::vector<BuildOrderEntry> order;
    for (const LogEntry& entry : entries) {
        if (playerNumber != kAllPlayers && entry.playerNumber != playerNumber) continue;
        if (untilSeconds && entry.seconds > *untilSeconds) continue;
        const std::optional<BuildOrderClass> kind = BuildOrderClassOf(entry.commandClass);
        if (!kind) continue;
        NarrowText name(LookupIdName(tables, kind->category, entry.identifier));
        if (name.empty()) {
            // Built from the number: GCC 12 warns falsely (-Wrestrict) about "#" + a temporary.
            name = DecimalText(entry.identifier);
            name.insert(name.begin(), '#');
        }
        order.push_back({entry.seconds, entry.playerNumber, entry.commandClass, entry.identifier, std::move(name)});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const BuildOrderEntry& a, const BuildOrderEntry& b) { return a.seconds < b.seconds; });
    return order;
}

}  // namespace tarnwick
