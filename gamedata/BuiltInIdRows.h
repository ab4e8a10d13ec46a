// The identifier rows compiled into the program, kept as text in the tarnwick.dat line format.
#pragma once

#include <string>

#include "gamedata/IdTables.h"

namespace tarnwick {

// The rows of the ten built-in bands, exactly as compiled in (lines end in CR LF).
std::string BuiltInIdRowsText();

// The same rows parsed: per operation kind, one BandEntries for each built-in band.
const ExternalIdData& BuiltInIdRows();

}  // namespace tarnwick
