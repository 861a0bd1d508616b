// Saving and loading a diagram of 100 Multipoint items of 1,000 points each, in MB/s of data file
// each way.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_DataFileBench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchDiagram.h"

namespace {

// Both benchmarks use this one temporary file, and each removes it when it finishes.
std::string BenchPath()
{
    return (std::filesystem::temp_directory_path() / "velkora_bench_diagram.vkd").string();
}

void BM_SaveDiagram(benchmark::State& state)
{
    const auto diagram = MakeBenchDiagram();
    const std::string path = BenchPath();
    std::string text;
    // The text is written to a string only to learn its byte count. The timed loop saves to disk,
    // and its MB/s takes the file to be that same size.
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
    const auto source = MakeBenchDiagram();
    // The file is written once, before timing. Each iteration loads it again into the same diagram
    // object, and the byte rate uses the size on disk.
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
