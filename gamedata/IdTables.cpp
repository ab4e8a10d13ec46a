// Building the identifier tables of one band and operation kind, and looking names up in them.
#include "gamedata/IdTables.h"

#include <algorithm>
#include <utility>

#include "gamedata/BuiltInIdRows.h"

namespace tarnwick {
namespace {

// BuildIdTables assembles the tables of one band and operation kind by appending, per category,
// the four common unit commands (operation 0 only), then the band's built-in rows, then the
// external entries. IdTablesFromEntries then sorts each category by identifier and keeps only the
// last entry for each identifier. As a result, external entries replace built-in ones, and a later
// file line replaces an earlier one. The result is frozen behind a shared pointer, and FindRow
// binary-searches it for both the name lookup and the positional lookup.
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

void Append(BandEntries& entries, IdCategory category, ExternalIdEntry entry) {
    // Clearing the flag here means that categories other than special abilities and unit commands
    // always look up positional 0, whatever the row held.
    if (!CarriesPositional(category)) entry.positional = 0;
    entries.categories[static_cast<std::size_t>(category)].push_back(std::move(entry));
}

void AppendBandEntries(BandEntries& entries, const ExternalIdData& data, VersionBand band, OperationKind operation) {
    // An operation kind out of range, or a band with no external record, simply adds nothing.
    if (operation >= kOperationKindCount) return;
    const auto& bands = data.operations[operation];
    if (band >= bands.size()) return;
    for (const IdCategory category : kIdCategories) {
        for (const ExternalIdEntry& entry : bands[band].categories[static_cast<std::size_t>(category)]) {
            Append(entries, category, entry);
        }
    }
}

// Sorted by identifier; of several entries for one identifier the last written stays.
void SortKeepingLast(std::vector<ExternalIdEntry>& rows) {
    // Identifiers from kIdentifierCount up are dropped before sorting, so lookups never find them.
    std::erase_if(rows, [](const ExternalIdEntry& row) { return row.identifier >= kIdentifierCount; });
    // stable_sort keeps entries with equal identifiers in writing order, which is what lets the
    // last one win below.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ExternalIdEntry& a, const ExternalIdEntry& b) { return a.identifier < b.identifier; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // An entry is skipped when the next entry has the same identifier, so only the last of
        // each run survives; for example, 5 (built-in), 5 (file), 7 keeps the file's 5 and the 7.
        if (i + 1 < rows.size() && rows[i + 1].identifier == rows[i].identifier) continue;
        if (kept != i) rows[kept] = std::move(rows[i]);
        ++kept;
    }
    rows.resize(kept);
}

const ExternalIdEntry* FindRow(const IdTables& tables, IdCategory category, std::uint32_t identifier) {
    const std::span<const ExternalIdEntry> rows = IdRows(tables, category);
    const auto found = std::lower_bound(rows.begin(), rows.end(), identifier,
                                        [](const ExternalIdEntry& row, std::uint32_t id) { return row.identifier < id; });
    // lower_bound finds the first row not below the identifier; that row is a match only when its
    // identifier is equal.
    return found != rows.end() && found->identifier == identifier ? &*found : nullptr;
}

}  // namespace

std::string_view IdCategoryKeyword(IdCategory category) {
    const auto index = static_cast<std::size_t>(category);
    // A category outside the six gives an empty keyword instead of reading past the table.
    return index < kKeywords.size() ? kKeywords[index] : std::string_view{};
}

std::optional<IdCategory> IdCategoryFromKeyword(std::string_view keyword) {
    // Exact, case-sensitive comparison, so "unit" or " UNIT" gives nullopt.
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

ExternalIdData InitExternalIdData() {
    ExternalIdData data;
    // Each operation kind starts with kBuiltInBandCount empty records, so every built-in band
    // index is in range before any file is read.
    for (auto& operation : data.operations) operation.assign(kBuiltInBandCount, BandEntries{});
    return data;
}

void AddExternalEntry(ExternalIdData& data, OperationKind operation, VersionBand band, IdCategory category,
                      ExternalIdEntry entry) {
    const auto index = static_cast<std::size_t>(category);
    // Bands are checked against the current list length, so bands appended later are accepted once
    // their records exist.
    if (operation >= kOperationKindCount || band >= data.operations[operation].size() ||
        index >= kIdCategoryCount || entry.identifier >= kIdentifierCount) {
        return;
    }
    if (!CarriesPositional(category)) entry.positional = 0;
    data.operations[operation][band].categories[index].push_back(std::move(entry));
}

IdTables BuildIdTables(VersionBand band, OperationKind operation, const ExternalIdData& external) {
    BandEntries entries;
    // The common commands go first, so a band's own row or a file entry for the same identifier
    // replaces them.
    if (operation == 0) {
        for (const CommonRow& row : kCommonUnitCommands) {
            Append(entries, IdCategory::UnitCommand, ExternalIdEntry{NarrowText(row.name), row.identifier, 0});
        }
    }
    // For operation kinds other than 0, only bands 8 and 9 contribute built-in rows; other bands
    // get external entries alone.
    if (operation == 0 || HasOperationRows(band)) {
        for (const BuiltInIdRow& row : BuiltInIdRows(band, operation)) {
            Append(entries, row.category, ExternalIdEntry{NarrowText(row.name), row.identifier, row.positional});
        }
    }
    AppendBandEntries(entries, external, band, operation);
    return IdTablesFromEntries(std::move(entries));
}

IdTables IdTablesFromEntries(BandEntries entries) {
    for (auto& rows : entries.categories) SortKeepingLast(rows);
    return IdTables{std::make_shared<const BandEntries>(std::move(entries))};
}

std::span<const ExternalIdEntry> IdRows(const IdTables& tables, IdCategory category) {
    const auto index = static_cast<std::size_t>(category);
    // Default-constructed tables have no rows and give an empty span.
    if (!tables.rows || index >= kIdCategoryCount) return {};
    return tables.rows->categories[index];
}

NarrowView LookupIdName(const IdTables& tables, IdCategory category, std::uint32_t identifier) {
    const ExternalIdEntry* row = FindRow(tables, category, identifier);
    return row ? NarrowView(row->name) : NarrowView{};
}

std::uint8_t LookupPositional(const IdTables& tables, IdCategory category, std::uint32_t identifier) {
    const ExternalIdEntry* row = FindRow(tables, category, identifier);
    return row ? row->positional : 0;
}

}  // namespace tarnwick
