// Overlap of two smooth 2,000-vertex outlines (wavy closed curves that cross each other), as the
// Overlap item computes it for two densely sampled items.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_OverlapBench
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/PolygonsOverlapArea.h"

namespace {

// Samples `count` points evenly by angle around (cx, cy). The radius swings 8% either way with
// `waves` bumps per turn, so a radius of 0.20 stays between 0.184 and 0.216. The index stops below
// `count`, so the angle never reaches 2π and no point repeats the first.
std::vector<Brisol::Point2D> WavyOutline(int count, double cx, double cy, double radius, int waves, double phase)
{
    std::vector<Brisol::Point2D> outline;
    outline.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double a = 2.0 * std::numbers::pi * i / count;
        const double r = radius * (1.0 + 0.08 * std::sin(waves * a + phase));
        outline.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return outline;
}

void BM_OverlapOfTwoSmoothOutlines(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // The centres are about 0.077 apart. The first outline reaches left to about 0.114, past the
    // second's 0.206. The second reaches right to at least 0.566, past the first's 0.546. So each
    // outline sticks out beyond the other.
    const auto first = WavyOutline(count, 0.33, 0.33, 0.20, 5, 0.0);
    const auto second = WavyOutline(count, 0.40, 0.36, 0.18, 7, 1.0);
    std::size_t polygons = 0;
    for (auto _ : state) {
        // The engine is built inside the loop, so its construction is timed with every Compute and
        // each round starts from a new object.
        Brisol::PolygonsOverlapArea engine;
        if (!engine.Compute(first, second)) {
            state.SkipWithError("overlap failed");
            break;
        }
        // Only the last round's polygon count survives the loop to become the counter.
        polygons = engine.Result().size();
        benchmark::DoNotOptimize(engine.Result().data());
    }
    state.counters["polygons"] = static_cast<double>(polygons);
}

BENCHMARK(BM_OverlapOfTwoSmoothOutlines)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
