// RGBW gamut fills and the overlay fringe at 1000 x 1000 pixels on 1, 2, 4 and all workers: the
// intra-space fill of a DCI-P3 gamut on an x,y area, the CIELAB top fill of an sRGB gamut, and the
// fringe around the strokes of a 1,000-point line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "core/ProcessSharedValues.h"
#include "core/SaturatedInt.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "render/ChromaScaleColor.h"
#include "render/GraphBitmap.h"

namespace {

using namespace Brisol;

// The picture is kSize × kSize pixels, addressed inclusively from 0 to kSize − 1 on each axis.
constexpr int kSize = 1000;

// Order matters here. Layout and axis ranges must be set before SetAxisTransform, because the
// engine's pixel transform copies the scales and origins that call produces. The Frame and Grid
// layers are cleared to zero.
void SetUpLayers(GraphBitmap& renderer, double x0, double x1, double y0, double y1)
{
    renderer.SetLayout(kSize, kSize, 0, 0, kSize - 1, kSize - 1);
    renderer.SetAxisRanges(x0, x1, y0, y1);
    renderer.SetAxisTransform();
    renderer.Engine().SetPixelTransform(renderer.ScaleX(), renderer.OriginX(), renderer.ScaleY(), renderer.OriginY());
    renderer.SetPaintRect({0, 0, kSize - 1, kSize - 1});
    renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(0);
    renderer.LayerImage(GraphBitmap::Layer::Grid).FillBytes(0);
    renderer.SetGridBlend(0.0, 1.0, 0);
}

// Sets the process-wide worker count from range(0) for the timed loop, then puts it back to 1.
// ClobberMemory keeps the fill's writes from being discarded as unused.
template <class Body>
void RunOnWorkers(benchmark::State& state, Body body)
{
    WorkerThreadCount.Set(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        body();
        benchmark::ClobberMemory();
    }
    WorkerThreadCount.Set(1);
    state.counters["workers"] = static_cast<double>(state.range(0));
}

// DCI-P3 primaries with the D65 white point, all inside the area x 0–0.8, y 0–0.9.
void BM_IntraSpaceFillDciP3(benchmark::State& state)
{
    GraphBitmap renderer;  // no canvas factory installed: the recording canvas
    SetUpLayers(renderer, 0.0, 0.8, 0.0, 0.9);
    renderer.SetScaleType(kScaleXy);
    renderer.SetOutputScaleType(kScaleXy);
    ChromaticityFigure diagram;
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    item.pairs[RGBW_PlotData::kRed] = {0.680, 0.320};
    item.pairs[RGBW_PlotData::kGreen] = {0.265, 0.690};
    item.pairs[RGBW_PlotData::kBlue] = {0.150, 0.060};
    item.pairs[RGBW_PlotData::kWhite] = {0.3127, 0.3290};
    item.fillKind = ItemFillKind::IntraSpace;
    // Prepare must succeed and produce at least one polyline. The first polyline's points are
    // copied and used as the polygon to fill.
    if (!item.Prepare(renderer, diagram, 0, true) || item.polylines.empty()) {
        state.SkipWithError("the item does not prepare");
        return;
    }
    const std::vector<Point2D> polygon = item.polylines.front().points;
    RunOnWorkers(state, [&] { item.FillIntraSpace(renderer, polygon.data(), static_cast<int>(polygon.size())); });
}

void BM_CielabTopFillSrgb(benchmark::State& state)
{
    GraphBitmap renderer;  // no canvas factory installed: the recording canvas
    SetUpLayers(renderer, -120.0, 120.0, -120.0, 120.0);
    renderer.SetScaleType(kScaleLab);
    renderer.SetOutputScaleType(kScaleLab);
    // The sRGB primaries and D65 white in XYZ. They feed both the item's inputs and its engine.
    const ColorTriple red{0.4124, 0.2126, 0.0193};
    const ColorTriple green{0.3576, 0.7152, 0.1192};
    const ColorTriple blue{0.1805, 0.0722, 0.9505};
    const ColorTriple white{0.9505, 1.0, 1.089};
    RGBW_PlotData item;
    item.scaleType = kScaleXyz;
    item.workingScaleType = kScaleXyz;
    item.triples = {red, green, blue, white, {}};
    item.LoadInputs();
    item.engine.SetHasWhite(true);
    item.engine.SetWhiteXyz(white);
    item.engine.SetRgbPrimaries(red, green, blue, {});
    item.areaScaleType = kScaleLab;
    item.areaGainMethod = 5;
    item.blockSize = 2;
    item.fillKind = ItemFillKind::IntraSpace;
    // The square reaches ±110 inside axes of ±120, leaving a margin of 10 units on every side,
    // about 42 pixels at 1000 pixels over 240 units.
    const std::vector<Point2D> square{{-110.0, -110.0}, {110.0, -110.0}, {110.0, 110.0}, {-110.0, 110.0}};
    RunOnWorkers(state, [&] { item.FillCielabSlice(renderer, square.data(), static_cast<int>(square.size())); });
}

void BM_FringeOfThousandPoints(benchmark::State& state)
{
    GraphBitmap renderer;  // no canvas factory installed: the recording canvas
    SetUpLayers(renderer, 0.0, 1.0, 0.0, 1.0);
    renderer.SetScales(2.35, 1.0, 1.0);  // the pixel scale of a 1000-pixel picture
    renderer.LayerImage(GraphBitmap::Layer::Main).FillRect({200, 200, 200}, 0, 0, kSize - 1, kSize - 1);
    // Every overlay byte starts at this key, and the strokes and markers overwrite it. The same
    // key is then handed to DrawFringeImage.
    const std::uint8_t key = 225;
    Bitmap24& overlay = renderer.LayerImage(GraphBitmap::Layer::Frame);
    overlay.FillBytes(key);
    // A line through 1,000 points on a spiral, three pixels wide, with a marker square on each point.
    CanvasPoint previous{500, 500};
    // The angle advances 0.05 rad and the radius 0.42 per point, so the radius runs from 40 to
    // about 459.6. For example, point 999 lands near x = 500 + 459.6·cos(49.95), which stays
    // inside the 0–999 picture.
    for (int i = 0; i < 1000; ++i) {
        const double angle = 0.05 * i;
        const double radius = 40.0 + 0.42 * i;
        const CanvasPoint p{SaturatedInt(500.0 + radius * std::cos(angle)), SaturatedInt(500.0 + radius * std::sin(angle))};
        // Steps is the larger of |dx| and |dy|, plus one, and the loop runs s from 0 to steps
        // inclusive, so both ends are stamped. The first segment goes from the centre (500, 500)
        // to the first point (540, 500), giving steps = 41.
        const int steps = std::max(std::abs(p.x - previous.x), std::abs(p.y - previous.y)) + 1;
        for (int s = 0; s <= steps; ++s) {
            const int x = previous.x + (p.x - previous.x) * s / steps;
            const int y = previous.y + (p.y - previous.y) * s / steps;
            // A 3 × 3 stamp for the three-pixel stroke, clamped to the picture edges.
            overlay.FillRect({0, 0, 255}, std::max(0, x - 1), std::max(0, y - 1), std::min(kSize - 1, x + 1),
                             std::min(kSize - 1, y + 1));
        }
        // A 9 × 9 marker on each point, clamped the same way.
        overlay.FillRect({255, 0, 0}, std::max(0, p.x - 4), std::max(0, p.y - 4), std::min(kSize - 1, p.x + 4),
                         std::min(kSize - 1, p.y + 4));
        previous = p;
    }
    GraphBitmap::FringeRecord record;
    // The fringe radius is the font scale raised to the power 1.3, rounded down to an integer.
    record.radius = SaturatedInt(std::floor(std::pow(renderer.FontScale(), 1.3)));
    record.strength = 3.0;
    record.transmittance = 0.2;
    RunOnWorkers(state, [&] { renderer.DrawFringeImage(key, record); });
}

// hardware_concurrency may return 0, so at least one worker is always used.
int AllWorkers()
{
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

// Real time is reported because the fill runs on worker threads, whose work the main thread's CPU
// time would not show. AllWorkers is evaluated when the benchmark is registered.
BENCHMARK(BM_IntraSpaceFillDciP3)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(AllWorkers())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CielabTopFillSrgb)->Arg(1)->Arg(2)->Arg(4)->Arg(AllWorkers())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FringeOfThousandPoints)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(AllWorkers())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// No canvas factory is installed anywhere in this program, so each GraphBitmap uses the recording
// canvas.
BENCHMARK_MAIN();
