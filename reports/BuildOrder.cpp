// Build orders from the Command Log's entries and the identifier tables.
#include "reports/BuildOrder.h"

#include <algorithm>
#include <array>
#include <string>

namespace tarnwick {
namespace {

constexpr std::array<BuildOrderClass, 7> kBuildOrderClasses = {{
    {CommandClass::Production, "produces", "production", IdCategory::Unit, "unit"},
    {CommandClass::Building, "builds", "building", IdCategory::Building, "building"},
    {CommandClass::Defenses, "lays down", "defenses", IdCategory::Building, "building"},
    {CommandClass::UnitUpgrade, "researches", "unitUpgrade", IdCategory::Upgrade, "upgrade"},
    {CommandClass::GlobalUpgrade, "researches", "globalUpgrade", IdCategory::Upgrade, "upgrade"},
    {CommandClass::DoctrineChoice, "chooses", "doctrineChoice", IdCategory::CommandTree, "doctrine"},
    {CommandClass::AbilityObtained, "unlocks", "abilityObtained", IdCategory::CommandTree, "ability"},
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
        std::string_view verb = kind->verb;
        NarrowText name(LookupIdName(tables, kind->category, entry.identifier));
        if (!entry.ownWords.name.empty()) {
            verb = entry.ownWords.verb;
            name = entry.ownWords.name;
        } else if (name.empty()) {
            // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "#" + a temporary.
            name = kind->unnamedKind;
            name += " #";
            name += DecimalText(entry.identifier);
        }
        order.push_back({entry.seconds, entry.playerNumber, entry.commandClass, entry.identifier, verb, std::move(name)});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const BuildOrderEntry& a, const BuildOrderEntry& b) { return a.seconds < b.seconds; });
    return order;
}

}  // namespace tarnwick
