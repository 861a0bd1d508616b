// Draw->Screen in the diagram view: the example diagram in a 1280 x 900 view on the offscreen Qt
// platform, anti-aliased 3:1. Reports the time from the command to the picture handed over to the
// user-interface thread, and the longest wait of a 1 ms timer on that thread meanwhile
// (max_gap_ms). The quick redraw (no over-sampling) is measured the same way, and the baseline
// runs the event loop alone for 300 ms: its gap is what the machine's load costs the timer.
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_DrawToScreenBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/document/VelkoraDoc.h"
#include "app/view/StatusSink.h"
#include "app/view/qt/VelkoraView.h"
#include "bench/QtBenchMain.h"
#include "bench/UiTimerGap.h"
#include "core/ResampleTables.h"
#include "core/SrgbTables.h"
#include "platform/Canvas.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"

namespace {

using namespace Brisol;
namespace fs = std::filesystem;

class QuietStatus final : public StatusSink {
public:
    void SetStatusText(std::string_view) override {}
    void SetStatusReady() override {}
    void SetReadoutText(std::string_view) override {}
    void SetProgress(int) override {}
    void SetObserverField(int) override {}
    void CommandStateChanged() override {}
};

// The example diagram in a shown view, its first render done.
struct ShownView {
    ShownView()
    {
        view = std::make_unique<CVelkoraView>(document, status);
        view->ReadSettings(store);
        view->Settings().antiAliasedScreen = true;
        view->Settings().overSampling = 3;
        view->resize(1280, 900);
        view->InitialUpdate();
        view->show();
        loaded = document.LoadDataFile((fs::path(VELKORA_SOURCE_DIR) / "examples" / "rgb-systems.vkd").string());
        WaitUntilFree();
    }
    // Serves the event loop until the view is free, sleeping between events as the program's loop
    // does (a polling wait would hold a processor the render's workers need).
    void WaitUntilFree() const
    {
        while (view->IsBusy()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    RecordingPorts ports;
    MemorySettingsStore store;
    CVelkoraDoc document{store, fs::temp_directory_path().string() + "/"};
    QuietStatus status;
    std::unique_ptr<CVelkoraView> view;
    bool loaded = false;
};

// Runs `command` and the event loop until the view is free again, a 1 ms timer ticking meanwhile;
// answers the elapsed and the timer's longest wait, in ms.
std::pair<double, double> TimeCommand(const ShownView& shown, const std::function<void()>& command)
{
    const UiTimerGap gap;
    QElapsedTimer elapsed;
    elapsed.start();
    command();
    shown.WaitUntilFree();
    return {static_cast<double>(elapsed.nsecsElapsed()) / 1e6, gap.LongestMs()};
}

void Run(benchmark::State& state, const std::function<void(CVelkoraView&)>& command)
{
    ShownView shown;
    if (!shown.loaded) {
        state.SkipWithError("the example diagram does not load");
        return;
    }
    double worstGap = 0.0;
    double worstTime = 0.0;
    for (auto _ : state) {
        const auto [ms, gap] = TimeCommand(shown, [&] { command(*shown.view); });
        state.SetIterationTime(ms / 1000.0);
        worstTime = std::max(worstTime, ms);
        worstGap = std::max(worstGap, gap);
    }
    state.counters["max_ms"] = worstTime;
    state.counters["max_gap_ms"] = worstGap;
}

void BM_DrawToScreen(benchmark::State& state)
{
    Run(state, [](CVelkoraView& view) { view.OnDrawToScreen(); });
}

void BM_QuickRedraw(benchmark::State& state)
{
    Run(state, [](CVelkoraView& view) { view.RedrawGraphRegion(); });
}

void BM_IdleBaseline(benchmark::State& state)
{
    Run(state, [](CVelkoraView&) {
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
    });
}

BENCHMARK(BM_DrawToScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_QuickRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_IdleBaseline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    const int code = RunQtBenchmarks<QApplication>(argc, argv, [] {
        InstallCanvasFactory(&QtCanvasFactory());
        BuildSrgbTables();
        InitResampleTables();
    });
    InstallCanvasFactory(nullptr);
    return code;
}
