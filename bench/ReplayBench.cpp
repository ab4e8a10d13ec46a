// Speed of the primitives every reader leans on: substring search over a large replay.
#include <benchmark/benchmark.h>

#include "replay/Replay.h"

namespace {

void BM_FindMissingTag(benchmark::State& state) {
    tarnwick::Replay replay{std::string(static_cast<std::size_t>(state.range(0)), '\x07')};
    for (auto _ : state) benchmark::DoNotOptimize(tarnwick::Find(replay, "DATAINFO", 0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindMissingTag)->Arg(1 << 20)->Arg(4 << 20);

}  // namespace
