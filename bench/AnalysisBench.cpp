// Speed of the whole analysis on generated 8-player replays and on the real replays.
#include <benchmark/benchmark.h>

#include <random>

#include "analysis/Analysis.h"
#include "replay/ReplayFile.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"

namespace {

using namespace tarnwick;

// Eight humans issuing commands of the common kinds, spread over ticks as a long match has them.
Replay GeneratedReplay(std::size_t targetBytes) {
    test::ReplayBuilder builder;
    builder.SecondChunkFile();
    const char16_t* names[] = {u"Able", u"Baker", u"Charlie", u"Dog", u"Easy", u"Fox", u"George", u"How"};
    const std::uint8_t factions[] = {6, 19, 6, 19, 4, 17, 4, 17};
    for (int i = 0; i < 8; ++i) builder.AddPlayer({.name = names[i], .kind = 2, .faction = factions[i]});
    const std::uint8_t types[] = {45, 3, 87, 95, 63, 55, 54, 51};  // move, produce, build, ability, retreat ...
    std::mt19937 random(7);
    std::string body;
    std::uint16_t sequence[8] = {};
    for (std::uint32_t tick = 1; body.size() < targetBytes; ++tick) {
        std::string commands;
        for (int k = static_cast<int>(random() % 4); k > 0; --k) {
            const int player = static_cast<int>(random() % 8);
            commands += test::RawCommandBytes({.playerByte = static_cast<std::uint8_t>(232 + player),
                                               .length = 38,
                                               .type = types[random() % 8],
                                               .sequence = sequence[player]++,
                                               .identifier = static_cast<std::uint16_t>(random() % 400)});
        }
        body += test::TickRecord(tick, commands + std::string(40, '\x11'));
    }
    builder.LengthTicks(static_cast<std::uint32_t>(body.size() / 60));
    builder.Body(body);
    return Replay{builder.Build()};
}

void BM_AnalysisGenerated(benchmark::State& state) {
    const Replay replay = GeneratedReplay(static_cast<std::size_t>(state.range(0)) << 20);
    const GameData gameData = BuiltInGameData();
    for (auto _ : state) benchmark::DoNotOptimize(RunAnalysis(replay, {}, gameData));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(replay.bytes.size()));
}
BENCHMARK(BM_AnalysisGenerated)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_AnalysisReal(benchmark::State& state, const char* file) {
    const auto path = test::RealReplayPath(file);
    if (path.empty()) {
        state.SkipWithError("real replay not present");
        for (auto _ : state) {}
        return;
    }
    Replay replay;
    LoadReplayFile(path, replay);
    const GameData gameData = BuiltInGameData();
    for (auto _ : state) benchmark::DoNotOptimize(RunAnalysis(replay, {}, gameData));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(replay.bytes.size()));
}
BENCHMARK_CAPTURE(BM_AnalysisReal, semois, "nsv-1v1-semois.rec")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalysisReal, duclair, "nsv-2v2-duclair.rec")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalysisReal, custom_duclair, "nsv-2v2-custom-duclair.rec")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalysisReal, custom_beaux, "nsv-2v2-custom-beaux.rec")->Unit(benchmark::kMillisecond);

}  // namespace
