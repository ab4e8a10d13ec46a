// Fuzz target: the whole analysis run on arbitrary bytes, then the batch report made from it.
#include <cstddef>
#include <cstdint>

#include "replay/Analysis.h"
#include "reports/ReportExport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    static const GameData gameData = BuiltInGameData();
    const Replay replay{std::string(reinterpret_cast<const char*>(data), size)};
    // The last byte chooses the run: interactive or batch, and a forced band or none.
    const std::uint8_t choice = size > 0 ? data[size - 1] : 0;
    AnalysisOptions options;
    options.batch = (choice & 1) != 0;
    options.overrideBand = (choice & 2) != 0;
    options.band = static_cast<VersionBand>((choice >> 2) % kBuiltInBandCount);
    const AnalysisResult result = RunAnalysis(replay, options, gameData);
    (void)BuildReportText(result.logEntries);
    (void)ShowChatLog(result.chat, true);
    (void)ShowCommandLog(result.logEntries, 1, 1);
    return 0;
}
