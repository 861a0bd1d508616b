// The locus list page's Paste button on 199,998 numbers (99,999 rows, just inside a list's limit)
// over a list of two rows, the overwrite question answered OK: the clipboard read, the new list,
// the table and the rebuild of the shown list, painted once. The list is one model over the
// table, never a widget per row.
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_LocusListPageBench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <string>

#include "bench/QtBenchMain.h"
#include "controls/qt/CResizeSheet.h"
#include "controls/qt/TableDataEditCtrl.h"
#include "core/CFormat.h"
#include "dialogs/item/qt/ListDataEditDlg.h"
#include "items/SglWave_PlotForm.h"
#include "platform/RecordingPorts.h"

namespace {

using namespace Brisol;

constexpr int kNumbers = 199998;

const std::string& PasteText()
{
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < kNumbers / 2; ++i) {
            t += CFormat("%.3f\t%d\n", 380.0 + i * 0.004, i % 10);
        }
        return t;
    }();
    return text;
}

void BM_ListPagePasteAndRebuild(benchmark::State& state)
{
    RecordingPorts ports;
    ports.SetClipboard(PasteText());
    ItemSheetShared shared;
    SglWave_PlotForm locus;
    locus.automaticList = false;  // the list applies: its buttons are enabled
    for (auto _ : state) {
        state.PauseTiming();
        ListDataEditDlgLogic logic(locus, shared);
        CResizeSheet sheet("Spectrum Locus");
        auto* page = new ListDataEditDlg(logic);
        sheet.AddPage(page);
        sheet.resize(710, 570);
        sheet.show();
        QCoreApplication::processEvents();
        auto* paste = sheet.findChild<QPushButton*>(QStringLiteral("c%1").arg(ListDataEditDlgLogic::kPaste));
        ports.QueueAnswer(MessageAnswer::Ok);
        state.ResumeTiming();
        paste->click();
        page->List()->viewport()->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool filled = page->List()->Table().Rows() == kNumbers / 2;
        sheet.hide();
        if (!filled) {
            state.SkipWithError("the paste did not fill the list");
            break;
        }
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ListPagePasteAndRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
