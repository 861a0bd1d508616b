// Whole renders of the first example's x,y, CIELAB and HSV areas as BMPOUT draws them by default:
// 3 x 3 over-sampled (dither cell 3) at 3000 pixels, on 1 and on 8 workers, and the x,y area at
// 1000 pixels (no over-sampling) for comparison. Text goes through the Qt canvas on the offscreen
// platform. Compare the 8-worker time with the 1-worker time of the same area (the speed-up), and
// the CIELAB and HSV times with the x,y time at the same worker count.
//
//   build/bench/bench_AreaRenderScalingBench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "bench/QtBenchMain.h"
#include "core/ProcessSharedValues.h"
#include "model/ChromaticityFigure.h"
#include "platform/qt/QtCanvas.h"
#include "render/GraphBitmap.h"

namespace {

using namespace Brisol;

const std::string kFirstExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

// Args: area counted from the end of the list (3 x,y, 4 CIELAB, 5 HSV), picture size, workers.
void BM_RenderArea(benchmark::State& state)
{
    const int area = static_cast<int>(state.range(0));
    const int size = static_cast<int>(state.range(1));
    const int kept = WorkerThreadCount.Get();
    WorkerThreadCount.Set(static_cast<int>(state.range(2)));
    ChromaticityFigure diagram;
    GraphBitmap renderer(QtCanvasFactory());
    if (!diagram.LoadText(kFirstExample, true)) {
        state.SkipWithError("the example could not be read");
        return;
    }
    diagram.currentArea = diagram.AreaCount() - area;
    diagram.ditherCell = size >= 3000 ? 3 : 1;
    diagram.dithering = true;
    if (!renderer.Initialize(diagram, size, size)) {
        state.SkipWithError("the example could not be laid out");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.Render(diagram, nullptr, false));
    }
    // The picture drawn (a request the memory cannot hold is drawn smaller).
    state.counters["width"] = renderer.BitmapWidth();
    state.counters["height"] = renderer.BitmapHeight();
    WorkerThreadCount.Set(kept);
}

BENCHMARK(BM_RenderArea)
    ->ArgsProduct({{3, 4, 5}, {3000}, {1, 8}})
    ->Args({3, 1000, 1})
    ->Args({3, 1000, 8})
    ->ArgNames({"area", "size", "workers"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
