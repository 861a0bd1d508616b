// Time on large inputs, which must grow linearly with them (double the input, at most 2.2 times
// the time): loading data files of many items and of many graph areas, the summary of a Multipoint
// item of many points, and the summary of an Overlap chain in which every item names the next one
// twice (so that it is reached by 2^20 paths) over a Multipoint item of 20,000 points.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_LargeInputBench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CFormat.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "model/ChromaticityFigure.h"
#include "model/SummaryTextOptions.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"

namespace {

using namespace Brisol;

std::string BenchPath()
{
    return (std::filesystem::temp_directory_path() / "velkora_bench_large.vkd").string();
}

// The head of a data file, its property section and the item count line, with `areas` user graph
// areas that hold nothing but their name.
std::string FileHead(int areas, int items)
{
    std::string text = "VelkoraZ\n";
    for (int i = 0; i < areas; ++i) {
        text += "GSCALE \"a\" END_AREA\n";
    }
    text += "\tEND_PSEC\n" + CFormat("DATA_NUMBER\t%d\nCOLOR_DATA\n", items);
    return text;
}

void LoadFile(benchmark::State& state, const std::string& text)
{
    const std::string path = BenchPath();
    std::ofstream(path, std::ios::binary) << text;
    RecordingPorts ports;
    for (auto _ : state) {
        ChromaticityFigure diagram;
        if (!diagram.LoadText(path, true)) {
            state.SkipWithError("the file does not load");
            break;
        }
        benchmark::DoNotOptimize(diagram.items.size());
    }
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    std::filesystem::remove(path);
}

// Items as small as a record can be: Overlap items that name no item.
void BM_LoadItems(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::string text = FileHead(0, count);
    for (int i = 1; i <= count; ++i) {
        text += CFormat("\n\nPLOT\nOVERLAP_AREA\n\t1\nSTATIC_ID  %d\nNAME a\n -1  -1\n 0\nPOINT_END\n", i);
    }
    LoadFile(state, text);
}

void BM_LoadGraphAreas(benchmark::State& state)
{
    LoadFile(state, FileHead(static_cast<int>(state.range(0)), 0));
}

std::unique_ptr<Multipoint_PlotData> PointsItem(int count, int id)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = kScaleXy;
    item->ResetNullValues();
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        values.push_back(0.25 + 0.2 * t);
        values.push_back(0.3 + 0.1 * t * t);
    }
    item->SetPointsFromValues(values.data(), static_cast<int>(values.size()));
    item->staticId = id;
    return item;
}

// The batch summary of the item at `index`, as the summary job makes it. Each run starts from
// items that keep no geometry, as after an edit, so that every run computes it all again.
void Summarise(benchmark::State& state, ChromaticityFigure& diagram, int index)
{
    RecordingPorts ports;
    diagram.summaryMode = 1;
    SummaryTextOptions options;
    options.itemIndex = index;
    std::string text;
    for (auto _ : state) {
        for (const auto& item : diagram.items) {
            item->geometryKept = false;
        }
        GraphBitmap renderer;
        renderer.SetScaleType(kScaleXy);
        renderer.SetOutputScaleType(kScaleXy);
        if (!diagram.MakeSummaryText(renderer, text, options)) {
            state.SkipWithError("no summary");
            break;
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["summary_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_MultipointSummary(benchmark::State& state)
{
    ChromaticityFigure diagram;
    diagram.AppendItem(PointsItem(static_cast<int>(state.range(0)), 1), false);
    Summarise(state, diagram, 0);
}

// Twenty Overlap items, each naming the next as base and as target, over a Multipoint item.
void BM_SharedOverlapChain(benchmark::State& state)
{
    constexpr int kChain = 20;
    ChromaticityFigure diagram;
    for (int id = 1; id <= kChain; ++id) {
        auto overlap = std::make_unique<Overlap_PlotData>();
        overlap->staticId = id;
        overlap->baseId = id + 1;
        overlap->targetId = id + 1;
        diagram.AppendItem(std::move(overlap), false);
    }
    diagram.AppendItem(PointsItem(static_cast<int>(state.range(0)), kChain + 1), false);
    Summarise(state, diagram, 0);
}

BENCHMARK(BM_LoadItems)->Arg(60000)->Arg(120000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGraphAreas)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultipointSummary)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedOverlapChain)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
