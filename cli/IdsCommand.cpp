// `tarnwick-cli ids`: the identifier export written to a file.
#include "cli/IdsCommand.h"

#include <algorithm>
#include <ostream>

#include "gamedata/ExternalIdData.h"
#include "cli/OutputFile.h"
#include "cli/ReplayAnalysis.h"
#include "cli/TerminalText.h"
#include "gamedata/IdExport.h"

namespace tarnwick::cli {

int RunIdsCommand(const std::filesystem::path& outFile, const std::optional<std::filesystem::path>& dataFile,
                  const std::filesystem::path& programFolder, std::ostream& out, std::ostream& err) {
    if (const int code = CheckNamedDataFile(dataFile, err); code != kExitOk) return code;
    BandNameList bands = InitBandNameList();
    ExternalIdData external = InitExternalIdData();
    LoadExternalIdData(dataFile ? *dataFile : ShippedDataPath(programFolder), bands, external);
    const NarrowText text = ExportIdText(bands, external);
    const int code = WriteOutput(outFile, BytesOf(text), out, err);
    if (code != kExitOk || IsStandardOutput(outFile)) return code;
    // Every band and data line ends in CR LF; each band section adds an empty and a comment line.
    const auto lines = std::count(text.begin(), text.end(), '\n') - 2 * static_cast<long>(kBuiltInBandCount);
    out << "Wrote " << lines << " identifier lines to " << TerminalText(outFile.string()) << '\n';
    return 0;
}

}  // namespace tarnwick::cli
