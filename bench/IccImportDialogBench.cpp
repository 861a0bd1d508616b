// The ICC import dialog's OK at the largest search (trial level 3, 360 bins) on the system's sRGB
// profile, from the click to the items inserted into the diagram, while a 1 ms timer runs on the
// user-interface thread. Reports the wall time and the timer's longest wait (max_gap_ms): how long
// the dialog went without serving its events while the search ran on its worker.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_IccImportDialogBench
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <memory>
#include <string>

#include "bench/QtBenchMain.h"
#include "bench/UiTimerGap.h"
#include "dialogs/option/qt/IccpImportDlg.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccImportOptions.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"

namespace {

using namespace Brisol;
using Id = IccpImportDlgLogic::ControlId;

void Click(IccpImportDlg& dialog, int id) { static_cast<QAbstractButton*>(dialog.Control(id))->click(); }

void BM_IccImportOkLevel3Bins360(benchmark::State& state)
{
    RecordingPorts ports;
    GetGamutDataOfIccProfile reader;
    std::string reason;
    if (!reader.Open("/usr/share/color/icc/sRGB.icc", reason)) {
        state.SkipWithError("the system's sRGB profile does not open");
        return;
    }
    double worst = 0.0;
    std::size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        IccImportOptions options;
        options.name = "sRGB.icc";
        ChromaticityFigure diagram;
        IccpImportDlgLogic logic(&options, &diagram, &reader);
        if (!logic.Initialize()) {
            state.SkipWithError("the dialog refuses the profile");
            return;
        }
        IccpImportDlg dialog(logic);
        dialog.show();
        Click(dialog, Id::kRadioTrialLarge);
        Click(dialog, Id::kRadioSampling360);
        QApplication::processEvents();
        state.ResumeTiming();

        const UiTimerGap gap;
        static_cast<QAbstractButton*>(dialog.findChild<QAbstractButton*>(QStringLiteral("c1")))->click();
        while (dialog.result() != QDialog::Accepted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        if (options.rgbwItem) {
            diagram.InsertItem(std::move(options.rgbwItem), 0);
        }
        if (options.multipointItem) {
            points = options.multipointItem->points.size();
            diagram.InsertItem(std::move(options.multipointItem), 0);
        }
        worst = std::max(worst, gap.LongestMs());
    }
    state.counters["max_gap_ms"] = worst;
    state.counters["gamut_points"] = static_cast<double>(points);
}

BENCHMARK(BM_IccImportOkLevel3Bins360)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
