// Fuzz target: the whole analysis run on arbitrary bytes, then the batch report, the views' texts
// and the JSON document made from it, so that every reader and formatter is reached.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>

#include "cli/JsonCommand.h"
#include "analysis/Analysis.h"
#include "reports/ReportExport.h"

namespace {

// Swallows the JSON text: only the writing is under test.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    tarnwick::cli::AnalysedReplay analysed;
    analysed.gameData = BuiltInGameData();
    analysed.replay = Replay{std::string(reinterpret_cast<const char*>(data), size)};
    const Replay& replay = analysed.replay;
    const GameData& gameData = analysed.gameData;
    // The last byte chooses the run: interactive or batch, and a forced band or none.
    const std::uint8_t choice = size > 0 ? data[size - 1] : 0;
    AnalysisOptions options;
    options.batch = (choice & 1) != 0;
    options.overrideBand = (choice & 2) != 0;
    options.band = static_cast<VersionBand>((choice >> 2) % kBuiltInBandCount);
    analysed.result = RunAnalysis(replay, options, gameData);
    const AnalysisResult& result = analysed.result;
    (void)BuildReportText(result.logEntries);
    (void)ShowChatLog(result.chat, true);
    (void)ShowCommandLog(result.logEntries, 1, 1);
    NullBuffer nothing;
    std::ostream out(&nothing);
    tarnwick::cli::WriteAnalysisJson(analysed, out);
    return 0;
}
