// Fuzz target: the tarnwick.dat reader on arbitrary bytes, then a table build and an export.
#include <cstddef>
#include <cstdint>

#include "gamedata/BandNames.h"
#include "gamedata/ExternalIdData.h"
#include "gamedata/IdExport.h"
#include "gamedata/IdTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    BandNameList bands = InitBandNameList();
    ExternalIdData external = InitExternalIdData();
    ApplyIdDataText(std::string_view(reinterpret_cast<const char*>(data), size), bands, external);
    // Tables of the newest built-in band and of the last band the data added; the export builds
    // forty tables, so only every fourth input pays for it.
    const auto lastBand = static_cast<VersionBand>(bands.names.size() - 1);
    (void)BuildIdTables(9, static_cast<OperationKind>(size % kOperationKindCount), external);
    (void)BuildIdTables(lastBand, static_cast<OperationKind>(size / 2 % kOperationKindCount), external);
    if (size % 4 == 0) (void)ExportIdText(bands, external);
    return 0;
}
