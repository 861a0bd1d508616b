// The bordered labels of the loci as BMPOUT draws them at 3 x 3 over-sampling (wavelengths and
// temperatures, a cell of about 50 pixels): the mask of each text and its ring, for a ring of a
// few pixels and of a wide one.
//
//   build/bench/bench/bench_BorderedTextBench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>
#include <vector>

#include "bench/QtBenchMain.h"
#include "platform/qt/QtCanvas.h"
#include "render/BorderedText.h"
#include "render/MemoryDC.h"

namespace {

using namespace Brisol;

const std::vector<std::string> kLabels = {"380", "460", "470", "475", "480", "485", "490", "495", "500", "505",
                                          "510", "520", "530", "550", "570", "600", "700", "2000K", "3000K", "6500K"};

void BM_BorderedLabels(benchmark::State& state)
{
    const int border = static_cast<int>(state.range(0));
    MemoryDC measuring(QtCanvasFactory());
    measuring.Create(4, 4);
    CanvasFont font;
    font.cellHeight = 50;
    measuring.Dc().SetFont(font);
    MemoryDC dc(QtCanvasFactory());
    Bitmap24 mask;
    for (auto _ : state) {
        for (const std::string& label : kLabels) {
            const CanvasSize extent = MeasureText(label, measuring.Dc());
            CanvasSize size{4000, 4000};
            benchmark::DoNotOptimize(DrawBorderedText(label, mask, dc, &font, {static_cast<double>(extent.cx), 0.0},
                                                      {0.0, static_cast<double>(extent.cy)}, size, border, false));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(kLabels.size()));
}
BENCHMARK(BM_BorderedLabels)->Arg(4)->Arg(9)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
