// Organizing N replays into a folder that already holds N others: replays of one size must cost
// about what replays of N sizes cost (each file of the folder read once for its hash), not grow
// with the square of N. The goal: 5,000 of one size within twice 5,000 of different sizes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "integration/ReplayOrganize.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

// The size of a small replay; placing never looks inside the bytes.
constexpr std::size_t kReplayBytes = 16 << 10;

// Replay `number` of a kind: its own bytes, of one size or of a size of its own.
std::string ReplayBytes(const char* kind, int number, bool oneSize) {
    char head[48];
    std::snprintf(head, sizeof head, "%s replay %06d ", kind, number);
    return std::string(head) + std::string(kReplayBytes + (oneSize ? 0 : number) - std::string(head).size(), 'r');
}

struct OrganizeScene {
    test::TempFolder folder;
    fs::path destination = folder.Path() / "sorted";
    std::vector<fs::path> sources;
};

// N replays an earlier run left in the destination, and N new ones to place.
std::unique_ptr<OrganizeScene> MakeScene(int count, bool oneSize) {
    auto scene = std::make_unique<OrganizeScene>();
    fs::create_directories(scene->destination);
    fs::create_directories(scene->folder.Path() / "playback");
    for (int i = 0; i < count; ++i) {
        const std::string name = std::to_string(i) + ".rec";
        scene->folder.Write("sorted/held " + name, ReplayBytes("held", i, oneSize));
        scene->sources.push_back(scene->folder.Write("playback/" + name, ReplayBytes("new", i, oneSize)));
    }
    return scene;
}

void Organize(benchmark::State& state, bool oneSize) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<OrganizeScene> scene = MakeScene(count, oneSize);
        state.ResumeTiming();
        integration::DiskOrganizeFiles files;
        const integration::OrganizeRequest request{.destination = scene->destination};
        integration::OrganizeDestination destination = *integration::OpenDestination(files, request);
        for (const fs::path& source : scene->sources) {
            const Result<std::string> bytes = files.Read(source, kReplayBytes + count);
            const integration::OrganizeStep step = integration::PlaceReplay(
                files, destination, request, source, *bytes, "match " + source.filename().string());
            if (step.outcome != integration::OrganizeOutcome::Placed) state.SkipWithError(step.message.c_str());
        }
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}

void BM_OrganizeOneSize(benchmark::State& state) { Organize(state, true); }
void BM_OrganizeDifferentSizes(benchmark::State& state) { Organize(state, false); }

BENCHMARK(BM_OrganizeOneSize)->Arg(2000)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrganizeDifferentSizes)->Arg(2000)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
