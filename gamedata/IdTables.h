// The identifier-to-name tables of one version band and operation kind, and how they are built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "replay/CommandBody.h"
#include "replay/OperationKind.h"
#include "replay/PlayerRecord.h"
#include "replay/VersionDetection.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// The six categories, always taken in this order.
enum class IdCategory : std::uint8_t { Unit, Building, CommandTree, Upgrade, SpecialAbility, UnitCommand };
inline constexpr std::size_t kIdCategoryCount = 6;
inline constexpr std::array<IdCategory, kIdCategoryCount> kIdCategories = {
    IdCategory::Unit,    IdCategory::Building,       IdCategory::CommandTree,
    IdCategory::Upgrade, IdCategory::SpecialAbility, IdCategory::UnitCommand};

// "UNIT", "BUILDING", "COMMANDTREE", "UPGRADE", "SPECIALABILITY", "UNITCOMMAND": the keywords of
// tarnwick.dat and of the export, case included.
std::string_view IdCategoryKeyword(IdCategory category);
std::optional<IdCategory> IdCategoryFromKeyword(std::string_view keyword);
// Only special abilities and unit commands say whether they target a map position.
constexpr bool CarriesPositional(IdCategory category) {
    return category == IdCategory::SpecialAbility || category == IdCategory::UnitCommand;
}
// Where the names of the identifiers an IdCounter counts live.
IdCategory CountedCategory(IdCounter counter);

struct IdSlot {
    NarrowText name;              // empty: no name in the tables in use
    std::uint8_t positional = 0;  // 1: the command carries a target position
};

// One name for one identifier, from tarnwick.dat or from the built-in rows.
struct ExternalIdEntry {
    NarrowText name;
    std::uint16_t identifier = 0;  // below kIdentifierCount
    std::uint8_t positional = 0;   // kept for special abilities and unit commands only
};

// Per category, the entries in the order they were read.
struct BandEntries {
    std::array<std::vector<ExternalIdEntry>, kIdCategoryCount> categories;
};

// The names of one band and operation kind: per category, one entry per identifier, sorted by
// identifier. The rows are shared and never change once built, so a copy is cheap and an analysis
// result keeps its names alive whatever becomes of the game data they came from. Empty (no rows)
// by default: every lookup then finds nothing.
struct IdTables {
    std::shared_ptr<const BandEntries> rows;
};

// For each operation kind, one BandEntries per band of the BandNameList; the four lists always
// have the list's length. The built-in rows are held in the same shape.
struct ExternalIdData {
    std::array<std::vector<BandEntries>, kOperationKindCount> operations;
};

// Four operation kinds of ten empty records, one per built-in band.
ExternalIdData InitExternalIdData();

// The caller guarantees operation < 4, band < the list length and identifier < kIdentifierCount; an
// entry outside that is dropped rather than written out of range.
void AddExternalEntry(ExternalIdData& data, OperationKind operation, VersionBand band, IdCategory category,
                      ExternalIdEntry entry);

// Built-in rows of the band (with the four common rows for operation 0, and the operation rows
// of bands 8 and 9 otherwise), then the external entries of that band and operation kind.
// A later row for an identifier replaces an earlier one. GameData does this once per band and
// operation kind; the analysis takes the result from there.
IdTables BuildIdTables(VersionBand band, OperationKind operation, const ExternalIdData& external);

// Tables from entries in writing order: per category sorted by identifier, a later entry for an
// identifier replacing an earlier one, identifiers from kIdentifierCount on dropped.
IdTables IdTablesFromEntries(BandEntries entries);

// The rows of one category, identifiers ascending; empty for empty tables.
std::span<const ExternalIdEntry> IdRows(const IdTables& tables, IdCategory category);

// Identifiers without a row (kIdentifierCount and up, or in empty tables) have the empty name and
// positional 0.
NarrowView LookupIdName(const IdTables& tables, IdCategory category, std::uint32_t identifier);
std::uint8_t LookupPositional(const IdTables& tables, IdCategory category, std::uint32_t identifier);

}  // namespace tarnwick
