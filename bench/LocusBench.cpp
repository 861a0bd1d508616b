// Figures of the spectral tables: the rebuild after an observer switch (colour-matching functions,
// spectrum locus, Planckian table and smooth locus), and the correlated colour
// temperature of one point by each method.
#include <benchmark/benchmark.h>

#include "core/ColorMatchingFunctions.h"
#include "core/ColorTemperature.h"
#include "core/PlanckianLocus.h"
#include "core/SmoothSpectrumLocus.h"
#include "core/ObserverTables.h"

namespace {

void BM_ObserverSwitchRebuild(benchmark::State& state)
{
    int observer = 2;
    for (auto _ : state) {
        observer = observer == 2 ? 10 : 2;
        // What the renderer does when the visible-area background selects the other observer.
        Brisol::LoadColorMatchingFunctions(observer == 10, observer);
        Brisol::BuildSmoothSpectrumLocus();
        benchmark::DoNotOptimize(Brisol::Spectral().smooth.longBranchX.Samples().data());
    }
    Brisol::LoadColorMatchingFunctions(false, 2);
}
BENCHMARK(BM_ObserverSwitchRebuild)->Unit(benchmark::kMillisecond);

// The Planckian table alone, as the program builds it at start-up.
void BM_PlanckianLocusTable(benchmark::State& state)
{
    Brisol::LoadColorMatchingFunctions(false, 2);
    for (auto _ : state) {
        Brisol::BuildPlanckianLocusTable();
        benchmark::DoNotOptimize(Brisol::Spectral().planckU.Samples().data());
    }
}
BENCHMARK(BM_PlanckianLocusTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// One blackbody chromaticity: the unit of work of the locus search, which integrates a few to a
// score of them per point (the rest of its trials are estimated from the Planckian table).
void BM_BlackbodyUv(benchmark::State& state)
{
    Brisol::LoadColorMatchingFunctions(false, 2);
    double temperature = 6500.0;
    for (auto _ : state) {
        double u = 0.0;
        double v = 0.0;
        Brisol::BlackbodyUv(u, v, temperature, false);
        benchmark::DoNotOptimize(u);
        benchmark::DoNotOptimize(v);
        temperature += 1e-3;
    }
}
BENCHMARK(BM_BlackbodyUv)->Unit(benchmark::kMicrosecond);

// A spread of whites and light colours around the locus, 2000 K to 20000 K.
constexpr double kPoints[][2] = {
    {0.19783, 0.31222}, {0.25597, 0.34953}, {0.22, 0.33}, {0.30, 0.35}, {0.186, 0.29}, {0.21, 0.31},
};

void MeasureCct(benchmark::State& state, bool robertson)
{
    Brisol::LoadColorMatchingFunctions(false, 2);
    std::size_t i = 0;
    for (auto _ : state) {
        const double* point = kPoints[i++ % std::size(kPoints)];
        double duv = 0.0;
        double cct = 0.0;
        benchmark::DoNotOptimize(Brisol::CalcColorTemperature(point[0], point[1], duv, cct, robertson));
        benchmark::DoNotOptimize(cct);
    }
}

void BM_CctLocusSearch(benchmark::State& state)
{
    MeasureCct(state, false);
}
BENCHMARK(BM_CctLocusSearch)->Unit(benchmark::kMicrosecond);

void BM_CctRobertson(benchmark::State& state)
{
    MeasureCct(state, true);
}
BENCHMARK(BM_CctRobertson)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
