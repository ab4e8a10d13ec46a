// The identifier export: the text of every named slot, and writing it to a file.
#include "gamedata/IdExport.h"

namespace tarnwick {
namespace {

// Builds the export text band by band. ExportIdText builds fresh tables for each built-in band and
// operation kind from the built-in rows and the external data. It walks each category's rows in
// ascending identifier order and hands every named row to IdExportLine, which formats it with
// LowercaseHex. Rows with an empty name leave no line.
NarrowText LowercaseHex(std::uint32_t value) {
    constexpr char kDigits[] = "0123456789abcdef";
    NarrowText out;
    // A do-while, so zero still gives one digit, "0"; each pass puts the low nibble in front, so
    // 0x1a3 gives "3", then "a3", then "1a3".
    do {
        out.insert(out.begin(), kDigits[value & 0xFu]);
        value >>= 4;
    } while (value != 0);
    return out;
}

}  // namespace

NarrowText IdExportLine(VersionBand band, OperationKind operation, IdCategory category, std::uint32_t identifier,
                        const IdSlot& slot) {
    // The flag is written as 1 only for categories that carry it, so a stray value on any other
    // category still exports as 0.
    const bool positional = CarriesPositional(category) && slot.positional != 0;
    NarrowText line = DecimalText(band) + ',' + DecimalText(operation) + ',';
    line += Windows1252FromBytes(IdCategoryKeyword(category));
    line += ",\"" + slot.name + "\",0x" + LowercaseHex(identifier) + ',' + (positional ? '1' : '0');
    line += "\r\n";
    return line;
}

NarrowText ExportIdText(const BandNameList& bands, const ExternalIdData& external) {
    NarrowText text;
    for (VersionBand band = 0; band < kBuiltInBandCount; ++band) {
        text += "\r\n// " + BandName(bands, band) + "\r\n";
        for (OperationKind operation = 0; operation < kOperationKindCount; ++operation) {
            const IdTables tables = BuildIdTables(band, operation, external);
            for (const IdCategory category : kIdCategories) {
                for (const ExternalIdEntry& row : IdRows(tables, category)) {
                    if (!row.name.empty()) {
                        text += IdExportLine(band, operation, category, row.identifier, IdSlot{row.name, row.positional});
                    }
                }
            }
        }
    }
    return text;
}

}  // namespace tarnwick
