// Area fill of a point item: a polygon covering about 1000 x 1000 pixels, filled on 1, 2, 4 and all
// calculation workers, in a solid colour and in the visible colours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "core/ProcessSharedValues.h"
#include "core/SaturatedInt.h"
#include "core/SmoothSpectrumLocus.h"
#include "model/PointAreaFill.h"
#include "model/PointChromaData.h"
#include "render/ChromaScaleColor.h"
#include "render/GraphBitmap.h"

namespace {

using namespace Brisol;

constexpr int kSize = 1100;

// A renderer of kSize x kSize pixels over the unit square, with the outline of `polygon` in its mask.
void SetUpRenderer(GraphBitmap& renderer, const std::vector<Point2D>& polygon)
{
    renderer.SetLayout(kSize, kSize, 0, 0, kSize - 1, kSize - 1);
    renderer.SetAxisRanges(0.0, 1.0, 0.0, 1.0);
    renderer.SetAxisTransform();
    renderer.SetPaintRect({0, 0, kSize - 1, kSize - 1});
    Bitmap24& frame = renderer.LayerImage(GraphBitmap::Layer::Frame);
    frame.FillBytes(0);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2D a = polygon[i];
        const Point2D b = polygon[(i + 1) % polygon.size()];
        for (int step = 0; step <= 4000; ++step) {
            const double t = step / 4000.0;
            const int x = SaturatedInt(renderer.PixelX(a.x + t * (b.x - a.x)));
            const int y = SaturatedInt(renderer.PixelY(a.y + t * (b.y - a.y)));
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int px = std::clamp(x + dx, 0, kSize - 1);
                    const int py = std::clamp(y + dy, 0, kSize - 1);
                    frame.Row(py)[3 * px] |= kOutlineBit;
                }
            }
        }
    }
}

void RunFill(benchmark::State& state, PointChromaData& item, GraphBitmap& renderer, const std::vector<Point2D>& polygon)
{
    WorkerThreadCount.Set(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        item.PaintAreaColors(renderer, polygon.data(), static_cast<int>(polygon.size()));
        benchmark::ClobberMemory();
    }
    WorkerThreadCount.Set(1);
    state.counters["workers"] = static_cast<double>(state.range(0));
}

// An octagon inside the square from 0.04 to 0.96: about 1000 x 1000 pixels of box.
const std::vector<Point2D> kOctagon{{0.3, 0.04}, {0.7, 0.04}, {0.96, 0.3}, {0.96, 0.7},
                                    {0.7, 0.96}, {0.3, 0.96}, {0.04, 0.7}, {0.04, 0.3}};

// Solid area colour blended with the pixels below.
void BM_PointAreaFill(benchmark::State& state)
{
    GraphBitmap renderer;  // no canvas factory installed: the recording canvas
    SetUpRenderer(renderer, kOctagon);
    PointChromaData item;
    item.fillSettings.areaColour = 0x4080C0;
    item.fillSettings.transmittance = 0.25;
    RunFill(state, item, renderer, kOctagon);
}

// Visible colours of the x, y plane: one display colour per block of 2 x 2 pixels.
void BM_PointAreaFillChromatic(benchmark::State& state)
{
    GraphBitmap renderer;  // no canvas factory installed: the recording canvas
    SetUpRenderer(renderer, kOctagon);
    renderer.SetPaintBlockSize(2);
    LoadColorMatchingFunctions(false, 2);
    BuildSmoothSpectrumLocus();
    ChromaScaleColor display;
    display.SetSpectrumLocus(Spectral().smooth, Spectral().locusX[0], Spectral().locusY[0]);
    renderer.SetDisplayColorEngine(&display);
    PointChromaData item;
    item.fillKind = ItemFillKind::Chromatic;
    RunFill(state, item, renderer, kOctagon);
}

int AllWorkers()
{
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

BENCHMARK(BM_PointAreaFill)->Arg(1)->Arg(2)->Arg(4)->Arg(AllWorkers())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PointAreaFillChromatic)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(AllWorkers())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
