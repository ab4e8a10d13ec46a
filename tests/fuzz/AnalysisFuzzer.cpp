// Fuzz target: the whole analysis run on arbitrary bytes, then the batch report, the views' texts
// and the JSON document made from it, so that every reader and formatter is reached.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <streambuf>

#include "cli/JsonCommand.h"
#include "analysis/Analysis.h"
#include "reports/ChatLog.h"
#include "reports/CommandLogView.h"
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
    static const auto gameData = std::make_shared<const GameData>(BuiltInGameData());
    analysed.gameData = gameData;
    analysed.replay = Replay{std::string(reinterpret_cast<const char*>(data), size)};
    const Replay& replay = analysed.replay;
    // The last byte chooses a forced band or none.
    const std::uint8_t choice = size > 0 ? data[size - 1] : 0;
    AnalysisOptions options;
    options.overrideBand = (choice & 1) != 0;
    options.band = static_cast<VersionBand>((choice >> 1) % kBuiltInBandCount);
    analysed.result = RunAnalysis(replay, options, *gameData);
    const AnalysisResult& result = analysed.result;
    (void)BuildReportText(result.logEntries);
    (void)ChatLogRuns(result.chat, true);
    (void)CommandLogLines(result.logEntries, 1, CommandClass::Production);
    NullBuffer nothing;
    std::ostream out(&nothing);
    tarnwick::cli::WriteAnalysisJson(analysed, out);
    return 0;
}
