// Speed of the whole analysis on generated 8-player replays and on the real replays.
#include <benchmark/benchmark.h>

#include "analysis/Analysis.h"
#include "reports/CommandLogView.h"
#include "replay/ReplayFile.h"
#include "tests/support/GeneratedReplay.h"
#include "tests/support/RealReplays.h"

namespace {

using namespace tarnwick;

// Wraps generated bytes in a Replay; callers pass megabytes shifted left by 20, so 3u << 20 asks
// for 3,145,728 bytes.
Replay GeneratedReplay(std::size_t targetBytes) { return Replay{test::GeneratedReplayBytes(targetBytes)}; }

void BM_AnalysisGenerated(benchmark::State& state) {
    // state.range(0) is the Arg of 1, 3 or 10, turned into megabytes. The replay and game data are
    // built before the loop, so only RunAnalysis is timed.
    const Replay replay = GeneratedReplay(static_cast<std::size_t>(state.range(0)) << 20);
    const GameData gameData = BuiltInGameData();
    // DoNotOptimize keeps the unused result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(RunAnalysis(replay, {}, gameData));
    // Reported throughput is iterations times replay size: 40 iterations over 3 MB count as 120
    // MB.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(replay.bytes.size()));
}
BENCHMARK(BM_AnalysisGenerated)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

// The whole Command Log's lines as the window shows them, for the 45,000 lines of the 3 MB replay.
void BM_CommandLogLines(benchmark::State& state) {
    const GameData gameData = BuiltInGameData();
    // The analysis runs once, untimed; the loop times only the building of the log's lines.
    const AnalysisResult result = RunAnalysis(GeneratedReplay(3u << 20), {}, gameData);
    for (auto _ : state) benchmark::DoNotOptimize(CommandLogLines(result.logEntries, kAllPlayers, std::nullopt));
    // Items are log entries, so the rate reads as entries per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(result.logEntries.size()));
}
BENCHMARK(BM_CommandLogLines)->Unit(benchmark::kMillisecond);

void BM_AnalysisReal(benchmark::State& state, const char* file) {
    const auto path = test::RealReplayPath(file);
    // An empty path means the named replay file is not present.
    if (path.empty()) {
        state.SkipWithError("real replay not present");
        for (auto _ : state) {}
        return;
    }
    const Replay replay = LoadReplayFile(path).Value();
    const GameData gameData = BuiltInGameData();
    for (auto _ : state) benchmark::DoNotOptimize(RunAnalysis(replay, {}, gameData));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(replay.bytes.size()));
}
// Each capture registers a benchmark named with its suffix and hands the file name to
// BM_AnalysisReal as its extra argument.
BENCHMARK_CAPTURE(BM_AnalysisReal, semois, "nsv-1v1-semois.rec")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalysisReal, duclair, "nsv-2v2-duclair.rec")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalysisReal, custom_duclair, "nsv-2v2-custom-duclair.rec")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalysisReal, custom_beaux, "nsv-2v2-custom-beaux.rec")->Unit(benchmark::kMillisecond);

}  // namespace
