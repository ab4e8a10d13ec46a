// Building the identifier tables of one band and operation kind, and looking names up in them.
#include "gamedata/IdTables.h"

#include "gamedata/BuiltInIdRows.h"

namespace tarnwick {
namespace {

constexpr std::array<std::string_view, kIdCategoryCount> kKeywords = {
    "UNIT", "BUILDING", "COMMANDTREE", "UPGRADE", "SPECIALABILITY", "UNITCOMMAND"};

struct CommonRow {
    std::uint16_t identifier;
    NarrowView name;
};

// Unit commands that every band has under the same numbers, with operation kind 0 only,
// including bands from tarnwick.dat; so they are not rows of any one band.
constexpr std::array<CommonRow, 4> kCommonUnitCommands = {{
    {kPlaceDemolitionsCommand, "Place Demolitions"},
    {kDetonateDemolitionsCommand, "Detonate Demolitions"},
    {kHoldFireCommand, "Hold Fire"},
    {kFireAtWillCommand, "Fire at Will"},
}};

// Only bands 8 and 9 have rows of their own for the three operation modes.
bool HasOperationRows(VersionBand band) { return band == 8 || band == 9; }

void Write(IdTables& tables, IdCategory category, const ExternalIdEntry& entry) {
    auto& table = tables.tables[static_cast<std::size_t>(category)];
    if (entry.identifier >= table.size()) return;
    IdSlot& slot = table[entry.identifier];
    slot.name = entry.name;
    if (CarriesPositional(category)) slot.positional = entry.positional;
}

void WriteBandEntries(IdTables& tables, const ExternalIdData& data, VersionBand band, OperationKind operation) {
    if (operation >= kOperationKindCount) return;
    const auto& bands = data.operations[operation];
    if (band >= bands.size()) return;
    for (const IdCategory category : kIdCategories) {
        for (const ExternalIdEntry& entry : bands[band].categories[static_cast<std::size_t>(category)]) {
            Write(tables, category, entry);
        }
    }
}

const IdSlot* FindSlot(const IdTables& tables, IdCategory category, std::uint32_t identifier) {
    const auto index = static_cast<std::size_t>(category);
    if (index >= kIdCategoryCount) return nullptr;
    const auto& table = tables.tables[index];
    return identifier < table.size() ? &table[identifier] : nullptr;
}

}  // namespace

std::string_view IdCategoryKeyword(IdCategory category) {
    const auto index = static_cast<std::size_t>(category);
    return index < kKeywords.size() ? kKeywords[index] : std::string_view{};
}

std::optional<IdCategory> IdCategoryFromKeyword(std::string_view keyword) {
    for (const IdCategory category : kIdCategories) {
        if (IdCategoryKeyword(category) == keyword) return category;
    }
    return std::nullopt;
}

IdCategory CountedCategory(IdCounter counter) {
    switch (counter) {
        case IdCounter::UnitsProduced: return IdCategory::Unit;
        case IdCounter::BuildingsBuilt: case IdCounter::DefensesBuilt: return IdCategory::Building;
        case IdCounter::AbilitiesObtained: return IdCategory::CommandTree;
        case IdCounter::AbilitiesUsed: return IdCategory::SpecialAbility;
        case IdCounter::UnitUpgrades: case IdCounter::GlobalUpgrades: return IdCategory::Upgrade;
        default: return IdCategory::UnitCommand;
    }
}

bool CarriesPositional(IdCategory category) {
    return category == IdCategory::SpecialAbility || category == IdCategory::UnitCommand;
}

ExternalIdData InitExternalIdData() {
    ExternalIdData data;
    for (auto& operation : data.operations) operation.assign(kBuiltInBandCount, BandEntries{});
    return data;
}

void AddExternalEntry(ExternalIdData& data, OperationKind operation, VersionBand band, IdCategory category,
                      ExternalIdEntry entry) {
    const auto index = static_cast<std::size_t>(category);
    if (operation >= kOperationKindCount || band >= data.operations[operation].size() ||
        index >= kIdCategoryCount || entry.identifier >= kIdentifierCount) {
        return;
    }
    if (!CarriesPositional(category)) entry.positional = 0;
    data.operations[operation][band].categories[index].push_back(std::move(entry));
}

IdTables BuildIdTables(VersionBand band, OperationKind operation, const ExternalIdData& external) {
    IdTables tables;
    for (auto& table : tables.tables) table.assign(kIdentifierCount, IdSlot{});
    if (operation == 0) {
        for (const CommonRow& row : kCommonUnitCommands) {
            Write(tables, IdCategory::UnitCommand, ExternalIdEntry{NarrowText(row.name), row.identifier, 0});
        }
    }
    if (operation == 0 || HasOperationRows(band)) WriteBandEntries(tables, BuiltInIdRows(), band, operation);
    WriteBandEntries(tables, external, band, operation);
    return tables;
}

NarrowView LookupIdName(const IdTables& tables, IdCategory category, std::uint32_t identifier) {
    const IdSlot* slot = FindSlot(tables, category, identifier);
    return slot ? NarrowView(slot->name) : NarrowView{};
}

std::uint8_t LookupPositional(const IdTables& tables, IdCategory category, std::uint32_t identifier) {
    const IdSlot* slot = FindSlot(tables, category, identifier);
    return slot ? slot->positional : 0;
}

}  // namespace tarnwick
