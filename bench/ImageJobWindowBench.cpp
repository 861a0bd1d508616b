// An image job run from a window: a 3000-pixel PNG of the example diagram made on the worker while
// a 1 ms timer runs on the user-interface thread. Reports the job's time and the longest wait of
// the timer (max_gap_ms), that is how long the window went without serving its events. The
// baseline runs a worker that only spins for the same time: its gap is what the machine's load
// alone costs the timer.
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_ImageJobWindowBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/document/BatchDiagramLoad.h"
#include "app/image/ImageMaker.h"
#include "app/image/qt/ImageJobRunner.h"
#include "bench/QtBenchMain.h"
#include "bench/UiTimerGap.h"
#include "core/ColorMatchingFunctions.h"
#include "model/ChromaticityFigure.h"
#include "platform/Canvas.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"

namespace {

using namespace Brisol;
namespace fs = std::filesystem;

// Runs `job` through a runner while a 1 ms timer ticks; answers the timer's longest wait in ms.
double LongestTimerWait(ImageJobRunner& runner, std::function<bool(ProgressPort&)> job)
{
    const UiTimerGap gap;
    bool ended = false;
    runner.Start(std::move(job), [&ended](bool) { ended = true; });
    while (!ended) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return gap.LongestMs();
}

void BM_UiTimerGapDuringJob(benchmark::State& state)
{
    RecordingPorts ports;
    InstallCanvasFactory(&QtCanvasFactory());
    LoadColorMatchingFunctions(false, 2);
    ChromaticityFigure diagram;
    if (!LoadDiagramForBatch(diagram, (fs::path(VELKORA_SOURCE_DIR) / "examples" / "rgb-systems.vkd").string())) {
        state.SkipWithError("the example diagram does not load");
        return;
    }
    BitmapMakingCondition condition = BitmapMakingCondition::ProgramDefault();
    condition.sizePreset = -1;
    condition.pixelCount = static_cast<int>(state.range(0));
    condition.antiAlias = false;
    condition.nameStyle = 2;
    const fs::path out = fs::temp_directory_path() / "velkora_bench_image_job.png";
    QWidget window;
    ImageJobRunner runner(&window);
    double worst = 0.0;
    for (auto _ : state) {
        ImageMaker maker(diagram, condition, {});
        maker.SetOutputPath(out.string());
        worst = std::max(worst, LongestTimerWait(runner, [&maker](ProgressPort& progress) {
                             maker.SetProgress(&progress);
                             return maker.MakeImage(ImageMaker::kFiles, 0);
                         }));
    }
    state.counters["max_gap_ms"] = worst;
    fs::remove(out);
    InstallCanvasFactory(nullptr);
}

void BM_UiTimerGapBaseline(benchmark::State& state)
{
    QWidget window;
    ImageJobRunner runner(&window);
    double worst = 0.0;
    for (auto _ : state) {
        worst = std::max(worst, LongestTimerWait(runner, [](ProgressPort&) {
                             const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
                             while (std::chrono::steady_clock::now() < end) {
                             }
                             return true;
                         }));
    }
    state.counters["max_gap_ms"] = worst;
}

BENCHMARK(BM_UiTimerGapDuringJob)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UiTimerGapBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
