// A million XYZ values converted to L*a*b*, to u',v' and to HSV through ColorSystemExchange, and
// the same values to L*a*b* through LittleCMS (cmsXYZ2Lab), with the time per value of each and the
// ratio of the two L*a*b* paths.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_ColorConversionBench --benchmark_repetitions=7
// (with repetitions the figures are medians).
#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/ColorSystemExchange.h"

namespace {

using Brisol::ColorSystemExchange;

// Values() builds this many inputs, and the reporter divides each iteration's time by the same
// count. If the two ever differed, the ns-per-value figures would be wrong.
constexpr std::size_t kValueCount = 1000000;
// The same white goes to ColorSystemExchange and to cmsXYZ2Lab, so both L*a*b* paths normalise by
// one reference. Values() also scales X and Z by it.
constexpr ColorTriple kD50 = {0.9642, 1.0, 0.8249};
// The XYZ of the sRGB primaries adapted to D50.
constexpr ColorTriple kRed = {0.4360747, 0.2225045, 0.0139322};
constexpr ColorTriple kGreen = {0.3850649, 0.7168786, 0.0971045};
constexpr ColorTriple kBlue = {0.1430804, 0.0606169, 0.7141733};

// The inputs are built once, on the first call, into a function-local static with a fixed seed.
// Every benchmark and PrintAgreement therefore see the same million values. Each value has X in
// [0, 0.9642), Y in [0, 1) and Z in [0, 0.8249), which is the box from black up to the white.
const std::vector<ColorTriple>& Values()
{
    static const std::vector<ColorTriple> values = [] {
        std::mt19937 random(20261212);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<ColorTriple> out(kValueCount);
        for (ColorTriple& v : out) {
            v = {unit(random) * kD50.first, unit(random), unit(random) * kD50.third};
        }
        return out;
    }();
    return values;
}

// The engine converts from XYZ to the chosen output, with the white marked as present and no
// fourth argument for the primaries. It is returned by value, so each caller holds its own
// configured engine.
ColorSystemExchange Engine(ScaleType output)
{
    ColorSystemExchange engine;
    engine.SetWhiteXyz(kD50);
    engine.SetHasWhite(true);
    engine.SetRgbPrimaries(kRed, kGreen, kBlue, {});
    engine.SelectConverter(Brisol::kScaleXyz, output);
    return engine;
}

// The engine and the inputs are made before the timed loop, so only Convert is measured. Items
// processed is iterations times 1,000,000, so the items/s column reads as values per second.
void ConvertAll(benchmark::State& state, ScaleType output)
{
    const ColorSystemExchange engine = Engine(output);
    const std::vector<ColorTriple>& values = Values();
    for (auto _ : state) {
        for (const ColorTriple& v : values) {
            ColorTriple out = engine.Convert(v.first, v.second, v.third);
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

void BM_OursXyzToLab(benchmark::State& state)
{
    ConvertAll(state, Brisol::kScaleLab);
}
BENCHMARK(BM_OursXyzToLab)->Unit(benchmark::kMillisecond);

// Same inputs and same white as BM_OursXyzToLab. The cmsCIEXYZ is built inside the loop because
// cmsXYZ2Lab takes pointers to LittleCMS structs, so that copy is part of the LittleCMS timing.
void BM_LittleCmsXyzToLab(benchmark::State& state)
{
    const cmsCIEXYZ white = {kD50.first, kD50.second, kD50.third};
    const std::vector<ColorTriple>& values = Values();
    for (auto _ : state) {
        for (const ColorTriple& v : values) {
            const cmsCIEXYZ xyz = {v.first, v.second, v.third};
            cmsCIELab lab;
            cmsXYZ2Lab(&white, &lab, &xyz);
            benchmark::DoNotOptimize(lab);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_LittleCmsXyzToLab)->Unit(benchmark::kMillisecond);

void BM_OursXyzToUvPrime(benchmark::State& state)
{
    ConvertAll(state, Brisol::kScaleUvPrime);
}
BENCHMARK(BM_OursXyzToUvPrime)->Unit(benchmark::kMillisecond);

void BM_OursXyzToHsv(benchmark::State& state)
{
    ConvertAll(state, Brisol::kScaleHsvCylinder);
}
BENCHMARK(BM_OursXyzToHsv)->Unit(benchmark::kMillisecond);

// The console report, then nanoseconds per value and the ratio of the two L*a*b* paths.
class PerValueReporter : public benchmark::ConsoleReporter {
public:
    // The console table is printed first, then per-value times are recorded. The adjusted time is
    // in the run's unit, milliseconds here, since every benchmark is registered with kMillisecond,
    // and ×1e6 turns it into nanoseconds. For example, 6 ms per iteration × 1e6 / 1,000,000 values
    // = 6 ns per value.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The median of repeated runs when there is one, else the last run.
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // A median always overwrites the entry. A plain run writes only while no median has
            // been seen for that function, so later repetitions cannot replace a median. Mean and
            // stddev aggregates are ignored.
            if (median || (run.run_type == Run::RT_Iteration && medians_.count(name) == 0)) {
                nsPerValue_[name] = run.GetAdjustedRealTime() * 1e6 / static_cast<double>(kValueCount);
            }
            if (median) {
                medians_.insert(name);
            }
        }
    }

    // Runs after all benchmarks. The std::map prints names in sorted order. The ratio appears only
    // when both L*a*b* benchmarks ran, for example not under a filter that selects one. With 8 ns
    // against 4 ns it prints 2.000.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nns per value:\n");
        for (const auto& [name, ns] : nsPerValue_) {
            std::printf("  %-24s %8.2f\n", name.c_str(), ns);
        }
        const auto ours = nsPerValue_.find("BM_OursXyzToLab");
        const auto theirs = nsPerValue_.find("BM_LittleCmsXyzToLab");
        if (ours != nsPerValue_.end() && theirs != nsPerValue_.end()) {
            std::printf("L*a*b* time ratio ours / LittleCMS: %.3f\n", ours->second / theirs->second);
        }
        // This converts all million values again with both libraries, after the report and outside
        // any timing.
        PrintAgreement();
    }

private:
    // The largest difference between the two L*a*b* results over all values.
    static void PrintAgreement()
    {
        const ColorSystemExchange engine = Engine(Brisol::kScaleLab);
        const cmsCIEXYZ white = {kD50.first, kD50.second, kD50.third};
        double largest = 0.0;
        for (const ColorTriple& v : Values()) {
            const ColorTriple ours = engine.Convert(v.first, v.second, v.third);
            const cmsCIEXYZ xyz = {v.first, v.second, v.third};
            cmsCIELab lab;
            cmsXYZ2Lab(&white, &lab, &xyz);
            // Each component is compared separately: first with L, second with a, third with b.
            // The result is the largest absolute difference of any single component, not a colour
            // distance.
            largest = std::fmax(largest, std::fabs(ours.first - lab.L));
            largest = std::fmax(largest, std::fabs(ours.second - lab.a));
            largest = std::fmax(largest, std::fabs(ours.third - lab.b));
        }
        std::printf("largest L*a*b* difference from LittleCMS: %.3g\n", largest);
    }

    // Keyed by function name only, so repeated runs of one benchmark share a single entry.
    std::map<std::string, double> nsPerValue_;
    std::set<std::string> medians_;
};

}  // namespace

// A hand-written main instead of BENCHMARK_MAIN, so the custom reporter can be passed in. It
// returns 0 whatever the runs did.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    PerValueReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
