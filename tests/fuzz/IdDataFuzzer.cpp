// Fuzz target: the tarnwick.dat reader on arbitrary bytes, then a table build and an export.
#include <cstddef>
#include <cstdint>

#include "gamedata/BandNames.h"
#include "gamedata/ExternalIdData.h"
#include "gamedata/IdExport.h"
#include "gamedata/IdTables.h"

namespace {

// Whether the data gave any entry to a built-in band: without one the export and the built-in
// tables come out the same for every input, and building them only costs time.
bool TouchesBuiltInBands(const tarnwick::ExternalIdData& external) {
    for (const auto& operation : external.operations)
        for (std::size_t band = 0; band < tarnwick::kBuiltInBandCount && band < operation.size(); ++band)
            for (const auto& category : operation[band].categories)
                if (!category.empty()) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    BandNameList bands = InitBandNameList();
    ExternalIdData external = InitExternalIdData();
    ApplyIdDataText(std::string_view(reinterpret_cast<const char*>(data), size), bands, external);
    // Tables of the last band the data added (the newest built-in one when it added none); the
    // export builds forty tables, so only every fourth input that changes a built-in band pays.
    const auto lastBand = static_cast<VersionBand>(bands.names.size() - 1);
    (void)BuildIdTables(lastBand, static_cast<OperationKind>(size % kOperationKindCount), external);
    if (size % 4 == 0 && TouchesBuiltInBands(external)) (void)ExportIdText(bands, external);
    return 0;
}
