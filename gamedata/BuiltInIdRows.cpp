// The identifier rows compiled into the program, and their text in the data-file format.
#include "gamedata/BuiltInIdRows.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "gamedata/BandNames.h"
#include "gamedata/IdExport.h"

namespace tarnwick {
namespace {

// The rows spell their categories as tarnwick.dat does, so a line reads like the data file's.
constexpr IdCategory UNIT = IdCategory::Unit;
constexpr IdCategory BUILDING = IdCategory::Building;
constexpr IdCategory COMMANDTREE = IdCategory::CommandTree;
constexpr IdCategory UPGRADE = IdCategory::Upgrade;
constexpr IdCategory SPECIALABILITY = IdCategory::SpecialAbility;
constexpr IdCategory UNITCOMMAND = IdCategory::UnitCommand;

constexpr BuiltInIdRow kRows[] = {
#include "gamedata/BuiltInIdRows.inc"
};

// Tuple comparison orders the rows by band, then operation, then category, then identifier.
constexpr auto Key(const BuiltInIdRow& row) {
    return std::make_tuple(row.band, row.operation, row.category, row.identifier);
}

constexpr bool StrictlyAscending() {
    for (std::size_t i = 1; i < std::size(kRows); ++i) {
        // Strictly less means two rows with the same key also fail the check.
        if (!(Key(kRows[i - 1]) < Key(kRows[i]))) return false;
    }
    return true;
}

constexpr bool WithinLimits() {
    for (const BuiltInIdRow& row : kRows) {
        if (row.band >= kBuiltInBandCount || row.operation >= kOperationKindCount ||
            row.identifier >= kIdentifierCount || (row.positional != 0 && !CarriesPositional(row.category))) {
            return false;
        }
    }
    return true;
}

// Lookups search the rows by band and operation kind; two rows for one identifier would make
// the winner depend on the search.
static_assert(StrictlyAscending(), "built-in rows must be sorted by band, operation, category, identifier");
static_assert(WithinLimits(), "built-in rows must name built-in bands, operation kinds and identifiers");

}  // namespace

// The whole compiled table, in its sorted order.
std::span<const BuiltInIdRow> BuiltInIdRows() { return kRows; }

std::span<const BuiltInIdRow> BuiltInIdRows(VersionBand band, OperationKind operation) {
    const auto key = std::make_pair(band, operation);
    const auto keyOf = [](const BuiltInIdRow& row) { return std::make_pair(row.band, row.operation); };
    // The first row whose band and operation are not below the key. This relies on the table being
    // sorted by that pair.
    const BuiltInIdRow* first =
        std::partition_point(std::begin(kRows), std::end(kRows), [&](const BuiltInIdRow& row) { return keyOf(row) < key; });
    // The end of the run of rows equal to the key. When no row matches, the span is empty.
    const BuiltInIdRow* last =
        std::partition_point(first, std::end(kRows), [&](const BuiltInIdRow& row) { return keyOf(row) == key; });
    return {first, last};
}

std::string BuiltInIdRowsText() {
    std::string text;
    for (VersionBand band = 0; band < kBuiltInBandCount; ++band) {
        // Each built-in band starts its block with a blank line and a "// " heading, even when it
        // has no rows.
        text += "\r\n// ";
        text += BuiltInBandName(band);
        text += "\r\n";
        for (OperationKind operation = 0; operation < kOperationKindCount; ++operation) {
            for (const BuiltInIdRow& row : BuiltInIdRows(band, operation)) {
                const NarrowText line =
                    IdExportLine(band, operation, row.category, row.identifier, IdSlot{NarrowText(row.name), row.positional});
                text.append(line.data(), line.size());
            }
        }
    }
    return text;
}

}  // namespace tarnwick
