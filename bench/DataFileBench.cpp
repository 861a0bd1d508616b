// Saving and loading a diagram of 100 Multipoint items of 1,000 points each, in MB/s of data file
// each way.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_DataFileBench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"

namespace {

constexpr int kItems = 100;
constexpr int kPoints = 1000;

std::string BenchPath()
{
    return (std::filesystem::temp_directory_path() / "velkora_bench_diagram.vkd").string();
}

std::unique_ptr<Brisol::ChromaticityFigure> MakeDiagram()
{
    auto diagram = std::make_unique<Brisol::ChromaticityFigure>();
    for (int i = 0; i < 3; ++i) {
        diagram->InsertGraphArea();
    }
    for (int i = 0; i < kItems; ++i) {
        auto item = std::make_unique<Brisol::Multipoint_PlotData>();
        item->name = "Item " + std::to_string(i);
        item->AllocatePoints(kPoints);
        for (int p = 0; p < kPoints; ++p) {
            const double t = static_cast<double>(p) / kPoints;
            auto& values = item->points[static_cast<std::size_t>(p)].s;
            values = {0.2 + 0.4 * t, 0.3 + 0.1 / (i + 3.0), 1.0 / 3.0 + t, 0, 0, 0, 0};
        }
        diagram->AppendItem(std::move(item), true);
    }
    return diagram;
}

void BM_SaveDiagram(benchmark::State& state)
{
    const auto diagram = MakeDiagram();
    const std::string path = BenchPath();
    std::string text;
    diagram->WriteText(text, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(diagram->SaveText(path, nullptr, false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["file_KB"] = static_cast<double>(text.size()) / 1024.0;
    std::filesystem::remove(path);
}

void BM_LoadDiagram(benchmark::State& state)
{
    const std::string path = BenchPath();
    const auto source = MakeDiagram();
    source->SaveText(path, nullptr, false);
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    Brisol::ChromaticityFigure diagram;
    for (auto _ : state) {
        benchmark::DoNotOptimize(diagram.LoadText(path, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
    std::filesystem::remove(path);
}

BENCHMARK(BM_SaveDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDiagram)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
