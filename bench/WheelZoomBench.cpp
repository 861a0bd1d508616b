// One wheel-zoom step as the view runs it: the zoom of the current area about the pointer with its
// coalesced undo snapshot, then the quick redraw of the graph alone. The example's x,y area at
// 1000 x 1000, all workers, text through the Qt canvas on the offscreen platform.
//
//   build/dev/bench/bench_WheelZoomBench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/document/VelkoraDoc.h"
#include "app/view/MouseEditing.h"
#include "app/view/ViewRender.h"
#include "bench/QtBenchMain.h"
#include "core/ProcessSharedValues.h"
#include "core/ResampleTables.h"
#include "core/SrgbTables.h"
#include "model/ChromaticityFigure.h"
#include "platform/MemorySettingsStore.h"
#include "platform/qt/QtCanvas.h"

namespace {

using namespace Brisol;

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";
constexpr int kSize = 1000;
// The x,y area, counted from the end of the example's area list.
constexpr int kXyArea = 3;

void BM_WheelZoomStep(benchmark::State& state)
{
    WorkerThreadCount.Set(static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    MemorySettingsStore store;
    CVelkoraDoc document(store, "/nonexistent/");
    if (!document.LoadDataFile(kExample)) {
        state.SkipWithError("the example could not be read");
        return;
    }
    ChromaticityFigure& loaded = document.Diagram();
    loaded.currentArea = loaded.AreaCount() - kXyArea;
    ViewRender render(QtCanvasFactory());
    ViewRenderRequest request;
    request.regionOnly = true;
    request.size.bitmapWidth = kSize;
    request.size.mainWidth = kSize;
    request.size.graphHeight = kSize;
    auto picture = render.Render(document.Diagram(), request, nullptr);
    if (!picture->rendered) {
        state.SkipWithError("the example could not be rendered");
        return;
    }
    const PixelMapping mapping{picture->originX, picture->originY, picture->unitsPerPixelX, picture->unitsPerPixelY};
    // In and out in turn about the picture's centre, so the range stays the example's.
    double exponent = WheelZoomExponent(1, 120);
    for (auto _ : state) {
        if (ZoomGraphArea(document, mapping, kSize / 2.0, kSize / 2.0, exponent, true) != ZoomResult::kZoomed) {
            state.SkipWithError("the zoom was refused");
            return;
        }
        exponent = -exponent;
        picture = render.Render(document.Diagram(), request, nullptr);
        benchmark::DoNotOptimize(picture->graph.Row(0));
    }
}

BENCHMARK(BM_WheelZoomStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv, [] {
        BuildSrgbTables();
        InitResampleTables();
    });
}
