// The picture of the example's x,y area with all its items: a whole render at 1000 x 1000 and at
// 3000 x 3000 (a 3 x 3 over-sampled 1000-pixel image), and the visible-colour background alone, on 1,
// 2, 4 and all workers. Text is drawn through the Qt canvas on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/QtBenchMain.h"
#include "core/ProcessSharedValues.h"
#include "model/ChromaticityFigure.h"
#include "platform/qt/QtCanvas.h"
#include "render/GraphBitmap.h"

namespace {

using namespace Brisol;

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";
// The x,y area, counted from the end of the example's area list.
constexpr int kXyArea = 3;

int AllWorkers()
{
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

// The example's x,y area with the dither cell of an over-sampling factor.
bool LoadExample(ChromaticityFigure& diagram, int cell)
{
    if (!diagram.LoadText(kExample, true)) {
        return false;
    }
    diagram.currentArea = diagram.AreaCount() - kXyArea;
    diagram.ditherCell = cell;
    diagram.dithering = true;
    return true;
}

// Args: picture size, workers.
void BM_RenderXyArea(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    WorkerThreadCount.Set(static_cast<int>(state.range(1)));
    ChromaticityFigure diagram;
    GraphBitmap renderer(QtCanvasFactory());
    if (!LoadExample(diagram, size / 1000) || !renderer.Initialize(diagram, size, size)) {
        state.SkipWithError("the example could not be laid out");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.Render(diagram, nullptr, false));
    }
}

// The visible-colour background of the x,y area at 1000 x 1000 alone. Args: workers.
void BM_BackgroundFill(benchmark::State& state)
{
    WorkerThreadCount.Set(static_cast<int>(state.range(0)));
    ChromaticityFigure diagram;
    GraphBitmap renderer(QtCanvasFactory());
    if (!LoadExample(diagram, 1) || !renderer.Initialize(diagram, 1000, 1000) || !renderer.Render(diagram, nullptr, false)) {
        state.SkipWithError("the example could not be rendered");
        return;
    }
    for (auto _ : state) {
        renderer.PaintChromaticScaleBackground(nullptr);
    }
}

void WorkerArgs(benchmark::internal::Benchmark* b, int size)
{
    for (const int workers : {1, 2, 4, AllWorkers()}) {
        b->Args({size, workers});
    }
}

BENCHMARK(BM_RenderXyArea)
    ->Apply([](benchmark::internal::Benchmark* b) {
        WorkerArgs(b, 1000);
        WorkerArgs(b, 3000);
    })
    ->ArgNames({"size", "workers"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BackgroundFill)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(AllWorkers())
    ->ArgName("workers")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
