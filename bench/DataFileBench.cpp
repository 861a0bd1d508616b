// Saving and loading a diagram of 100 items, in MB/s of data file each way.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_DataFileBench
// The items are RGBW items with their point bodies until an item kind with many points exists.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"

namespace {

constexpr int kItems = 100;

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
        auto item = std::make_unique<Brisol::RGBW_PlotData>();
        item->name = "Item " + std::to_string(i);
        item->scaleType = Brisol::kScaleXyz;
        for (std::size_t p = 0; p < Brisol::RGBW_PlotData::kPointCount; ++p) {
            item->triples[p] = {0.1 * static_cast<double>(p) + 1.0 / (i + 3), 0.7 / (i + 1), 1.0 / 3.0};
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
