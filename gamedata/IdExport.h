// The identifier export: every name of the ten built-in bands, written in the tarnwick.dat format.
#pragma once

#include <string>
#include <string_view>

#include "gamedata/BandNames.h"
#include "gamedata/IdTables.h"

namespace tarnwick {

inline constexpr std::string_view kDefaultIdExportFileName = "tarnwick_ids.txt";

// For bands 0 to 9: an empty line, "// " and the band's name, then one line per named slot of
// operation kinds 0 to 3, categories in order, identifiers ascending; CR LF after every line.
// The tables are built here, so the caller's tables (the loaded replay's) stay as they are.
NarrowText ExportIdText(const BandNameList& bands, const ExternalIdData& external);

// One data line: band,operation,KEYWORD,"name",0x<lowercase hex>,<0|1> and CR LF.
NarrowText IdExportLine(VersionBand band, OperationKind operation, IdCategory category, std::uint32_t identifier,
                        const IdSlot& slot);

}  // namespace tarnwick
