// Time bounds of hostile inputs, kept here rather than in timed test assertions: a replay with
// megabytes of lag-warning texts in one run (each read must stop at the text limit, so the time
// grows with the size, not its square) and the refusal of a sparse file past the size limit.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "analysis/Analysis.h"
#include "replay/ReplayFile.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace tarnwick;

// The game's lag text naming the replay's first player, repeated without a break between texts.
Replay LagTextReplay(std::size_t lagBytes) {
    const std::u16string lag = u"Waiting for player Able to catch up ( lag grace left : 7s ).";
    std::string bytes = test::OneRetreatReplay();
    const std::string unitBytes = Utf16LittleEndianBytes(lag);
    while (bytes.size() < lagBytes) bytes += unitBytes;
    return Replay{bytes};
}

void BM_LagTexts(benchmark::State& state) {
    const Replay replay = LagTextReplay(static_cast<std::size_t>(state.range(0)));
    const GameData gameData = BuiltInGameData();
    AnalysisOptions options;
    for (auto _ : state) benchmark::DoNotOptimize(RunAnalysis(replay, options, gameData).lagCount);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LagTexts)->Arg(100 << 10)->Arg(400 << 10)->Arg(1600 << 10)->Unit(benchmark::kMillisecond);

void BM_RefuseSparseFile(benchmark::State& state) {
    const test::TempFolder folder;
    const std::filesystem::path path = folder.Write("sparse.rec", "");
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    for (auto _ : state) benchmark::DoNotOptimize(LoadReplayFile(path));
}
BENCHMARK(BM_RefuseSparseFile)->Unit(benchmark::kMicrosecond);

}  // namespace
