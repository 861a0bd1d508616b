// The ICC import's gamut search at its largest setting: trial level 3, 360 hue bins (3,960,000
// samples through the loop-back) on the two free sRGB profiles, on one worker and on all, and its
// steps alone: the random draws, the loop-back in batches (LittleCMS), and XYZ to L*C*h.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_GamutSearchBench
// (needs /usr/share/color/icc/sRGB.icc and colord/sRGB.icc: scripts/setup.sh installs them)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "core/ColorFormulas.h"
#include "core/FloatRandomGen.h"
#include "icc/GetGamutDataOfIccProfile.h"

namespace {

constexpr const char* kProfiles[] = {"/usr/share/color/icc/sRGB.icc", "/usr/share/color/icc/colord/sRGB.icc"};
constexpr int kBins = 360;
constexpr int kTrialLevel = 3;
constexpr int kFirstPhaseSamples = 10000 * kBins;

int AllWorkers()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool Prepare(Brisol::GetGamutDataOfIccProfile& reader, const char* path, benchmark::State& state)
{
    std::string reason;
    ColorTriple illuminant;
    if (!reader.Open(path, reason) || !reader.ReadHeaderText(illuminant) || !reader.BuildLoopBack()) {
        state.SkipWithError(("cannot prepare " + std::string(path) + ": " + reason).c_str());
        return false;
    }
    return true;
}

// The whole search; range(0) the profile, range(1) the workers (0: all).
void BM_GamutSearch(benchmark::State& state)
{
    Brisol::GetGamutDataOfIccProfile reader;
    if (!Prepare(reader, kProfiles[state.range(0)], state)) {
        return;
    }
    reader.workerCount = state.range(1) == 0 ? AllWorkers() : static_cast<int>(state.range(1));
    state.SetLabel(std::string(kProfiles[state.range(0)]) + ", " + std::to_string(reader.workerCount) + " worker(s)");
    std::vector<Brisol::GamutBin> bins;
    for (auto _ : state) {
        if (!reader.SearchGamutBoundary(bins, 5, kTrialLevel, kBins)) {
            state.SkipWithError("search failed");
            break;
        }
        benchmark::DoNotOptimize(bins.data());
    }
}
BENCHMARK(BM_GamutSearch)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"profile", "workers"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Step: the first phase's random draws, three per sample.
void BM_StepDraws(benchmark::State& state)
{
    Brisol::FloatRandomGen random;
    std::vector<float> xyz(static_cast<std::size_t>(Brisol::GetGamutDataOfIccProfile::kSearchBatch) * 3);
    for (auto _ : state) {
        random.Seed(1);
        for (int done = 0; done < kFirstPhaseSamples; done += Brisol::GetGamutDataOfIccProfile::kSearchBatch) {
            for (float& v : xyz) {
                v = static_cast<float>(random.Next() * 1.2);
            }
            benchmark::DoNotOptimize(xyz.data());
        }
    }
}
BENCHMARK(BM_StepDraws)->Unit(benchmark::kMillisecond)->UseRealTime();

// Step: the first phase's loop-back, in batches, on one thread; range(0) the profile.
void BM_StepLoopBack(benchmark::State& state)
{
    Brisol::GetGamutDataOfIccProfile reader;
    if (!Prepare(reader, kProfiles[state.range(0)], state)) {
        return;
    }
    const int batch = Brisol::GetGamutDataOfIccProfile::kSearchBatch;
    std::vector<float> in(static_cast<std::size_t>(batch) * 3);
    std::vector<float> out(in.size());
    Brisol::FloatRandomGen random;
    for (float& v : in) {
        v = static_cast<float>(random.Next() * 1.1);
    }
    for (auto _ : state) {
        for (int done = 0; done < kFirstPhaseSamples; done += batch) {
            reader.LoopBack(in.data(), out.data(), batch);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_StepLoopBack)->Arg(0)->Arg(1)->ArgName("profile")->Unit(benchmark::kMillisecond)->UseRealTime();

// Step: XYZ to L*, C*, h of every first-phase output, on one thread.
void BM_StepXyzToLch(benchmark::State& state)
{
    const int batch = Brisol::GetGamutDataOfIccProfile::kSearchBatch;
    std::vector<float> xyz(static_cast<std::size_t>(batch) * 3);
    Brisol::FloatRandomGen random;
    for (float& v : xyz) {
        v = static_cast<float>(random.Next());
    }
    std::vector<double> lch(xyz.size());
    for (auto _ : state) {
        for (int done = 0; done < kFirstPhaseSamples; done += batch) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(batch); ++i) {
                const ColorTriple lab =
                    Brisol::XyzRatioToLab(xyz[3 * i] / 0.9642, xyz[3 * i + 1] / 1.0, xyz[3 * i + 2] / 0.8249);
                lch[3 * i] = lab.first;
                lch[3 * i + 1] = std::sqrt(lab.second * lab.second + lab.third * lab.third);
                lch[3 * i + 2] = Brisol::HueDegrees(lab.second, lab.third);
            }
            benchmark::DoNotOptimize(lch.data());
        }
    }
}
BENCHMARK(BM_StepXyzToLch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
