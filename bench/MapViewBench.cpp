// Speed of DrawMarks: a time-window redraw and a cumulative tick over 20,000 generated marks and
// over the largest real replay's marks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "analysis/Analysis.h"
#include "mapview/MapMarks.h"
#include "replay/ReplayFile.h"
#include "tests/support/RealReplays.h"

namespace {

using namespace tarnwick;

// Counts the calls and draws nothing, so the benchmark measures the choosing of marks.
class CountingCanvas final : public Canvas, public MapPictureTarget {
public:
    // Each drawing call only adds to calls, so the time measured is that of choosing what to draw.
    void FillRect(const Rect&, Rgb) override { ++calls; }
    void FrameRect(const Rect&, Rgb) override { ++calls; }
    void Line(Point, Point, const Pen&) override { ++calls; }
    void Polygon(const std::vector<Point>&, const Pen&, std::optional<Rgb>) override { ++calls; }
    void Ellipse(const Rect&, const Pen&, std::optional<Rgb>) override { ++calls; }
    void Pixel(Point, Rgb) override { ++calls; }
    void Text(Point, NarrowView, const Font&, Rgb, std::optional<Rgb>) override { ++calls; }
    void PutMapBitmap() override { ++calls; }
    // Returns itself, so drawing done through the picture target is counted too.
    Canvas& Surface() override { return *this; }
    // Accumulates across every iteration of a benchmark run.
    long calls = 0;
};

std::vector<MapMark> GeneratedMarks(int count, int lengthSeconds) {
    // The fixed seed gives every run the same marks.
    std::mt19937 random(11);
    std::vector<MapMark> marks;
    for (int i = 0; i < count; ++i) {
        // Coordinates fall in 0 to 224; the box spans x to x + 9 and y to y + 4, so x = 10, y = 20
        // gives 10,20 to 19,24.
        const int x = static_cast<int>(random() % 225), y = static_cast<int>(random() % 225);
        // Time falls in 0 to lengthSeconds - 1, the second field in 0 to 7, the kind in 1 to 7 (0
        // never appears), the fourth field in 0 to 399.
        marks.push_back({static_cast<int>(random() % static_cast<unsigned>(lengthSeconds)), static_cast<int>(random() % 8),
                         static_cast<MarkKind>(1 + random() % 7), static_cast<int>(random() % 400), x, y, x + 9, y + 4});
    }
    // Ascending by time; std::sort is not stable, so marks with equal times keep no set order.
    std::sort(marks.begin(), marks.end(), [](const MapMark& a, const MapMark& b) { return a.timeSeconds < b.timeSeconds; });
    return marks;
}

struct MarkSet {
    std::vector<MapMark> marks;
    int lengthSeconds = 0;
    IdTables tables;
};

const MarkSet& Generated() {
    // A function-local static, built on first use and shared by both generated benchmarks, so the
    // generation is never timed; its tables stay empty.
    static const MarkSet set{GeneratedMarks(20000, 3600), 3600, {}};
    return set;
}

// The real replay with the most marks, or nothing when none is present.
const MarkSet* LargestReal() {
    // Runs once; replays that are missing or fail to load are skipped.
    static const MarkSet set = [] {
        MarkSet best;
        for (const char* name : test::kRealReplayFiles) {
            const auto path = test::RealReplayPath(name);
            if (path.empty()) continue;
            Result<Replay> loaded = LoadReplayFile(path);
            if (!loaded) continue;
            const Replay replay = std::move(loaded).Value();
            AnalysisResult result = RunAnalysis(replay, {}, BuiltInGameData());
            // Only a strictly larger count replaces best, so on a tie the earlier file in the list
            // wins.
            if (result.marks.size() > best.marks.size())
                best = {std::move(result.marks), result.match.lengthSeconds, std::move(result.tables)};
        }
        return best;
    }();
    // Null also when replays are present but none yields a mark.
    return set.marks.empty() ? nullptr : &set;
}

// Eight identical colours.
const std::vector<Rgb> kColours(8, Rgb{200, 40, 40});
constexpr MapViewFlags kAllLabels{true, true, true, true};

void RunWindowRedraws(benchmark::State& state, const MarkSet& set) {
    CountingCanvas canvas;
    MarkCursor cursor;
    int t = 0;
    for (auto _ : state) {
        // The cursor persists across iterations rather than being reset for each redraw.
        DrawMarks(canvas, {set.marks, kColours, set.tables, kAllLabels}, {0, 0, t, 3, false}, cursor);
        // t steps 10 seconds per iteration and wraps at the length: 0, 10, …, 3590, 0 for 3600.
        // The max with 1 avoids a modulus of zero when the length is 0.
        t = (t + 10) % std::max(set.lengthSeconds, 1);
    }
    // Using the count keeps the drawing calls from being optimised away.
    benchmark::DoNotOptimize(canvas.calls);
}

void RunCumulativePlayback(benchmark::State& state, const MarkSet& set) {
    CountingCanvas canvas;
    for (auto _ : state) {
        // A fresh cursor per iteration makes each playback start from the beginning.
        MarkCursor cursor;
        DrawMarks(canvas, {set.marks, kColours, set.tables, kAllLabels}, {0, 0, 0, 0, true}, cursor);
        // For an hour this is 360 further calls, at 10, 20, …, 3600.
        for (int t = 10; t <= set.lengthSeconds; t += 10)
            DrawMarks(canvas, {set.marks, kColours, set.tables, kAllLabels}, {0, 0, t, 0, false}, cursor);
    }
    benchmark::DoNotOptimize(canvas.calls);
}

void BM_WindowRedraw_20000Marks(benchmark::State& state) { RunWindowRedraws(state, Generated()); }
BENCHMARK(BM_WindowRedraw_20000Marks)->Unit(benchmark::kMillisecond);

// A whole hour played at ">>>": every tick together costs about one full drawing.
void BM_CumulativePlayback_20000Marks(benchmark::State& state) { RunCumulativePlayback(state, Generated()); }
BENCHMARK(BM_CumulativePlayback_20000Marks)->Unit(benchmark::kMillisecond);

void BM_WindowRedraw_LargestRealReplay(benchmark::State& state) {
    const MarkSet* set = LargestReal();
    if (!set) {
        state.SkipWithError("no real replay present");
        return;
    }
    // Reports how many marks the chosen real replay has alongside the time.
    state.counters["marks"] = static_cast<double>(set->marks.size());
    RunWindowRedraws(state, *set);
}
BENCHMARK(BM_WindowRedraw_LargestRealReplay)->Unit(benchmark::kMillisecond);

}  // namespace
