// The identifier rows compiled into the program, sorted constant data.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "gamedata/IdTables.h"

namespace tarnwick {

struct BuiltInIdRow {
    VersionBand band;
    OperationKind operation;
    IdCategory category;
    const char* name;
    std::uint16_t identifier;
    std::uint8_t positional;
};

// Every row, sorted by band, operation kind, category and identifier; one row per identifier.
std::span<const BuiltInIdRow> BuiltInIdRows();

// The rows of one band and operation kind, sorted by category and identifier.
std::span<const BuiltInIdRow> BuiltInIdRows(VersionBand band, OperationKind operation);

// The rows in the tarnwick.dat line format: per built-in band an empty line, "// " and the band's
// name, then its rows; every line ends in CR LF.
std::string BuiltInIdRowsText();

}  // namespace tarnwick
