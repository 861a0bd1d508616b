// The data table editor on a 4-column table of 100,000 rows: paste by rows (300,000 numbers),
// whole-table copy, copy of every row, and a model reset shown by the view.
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_TableControlsBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>
#include <string>

#include "bench/QtBenchMain.h"
#include "controls/TableCommands.h"
#include "controls/qt/TableDataEditCtrl.h"
#include "core/CFormat.h"
#include "platform/RecordingPorts.h"

namespace {

using namespace Brisol;

constexpr int kRows = 100000;
constexpr int kColumns = 4;

// 300,000 numbers, three to a row.
const std::string& PasteText()
{
    // Built once and shared. Row r reads "%.6f\t%.6f\t%d". For r = 2 that is
    // "0.002000\t1.250000\t2".
    static const std::string text = [] {
        std::string t;
        for (int r = 0; r < kRows; ++r) {
            t += CFormat("%.6f\t%.6f\t%d\n", r * 0.001, r * 0.5 + 0.25, r);
        }
        return t;
    }();
    return text;
}

S2d_fmap FilledTable()
{
    RecordingPorts ports;
    // The text is put on a local RecordingPorts right before the paste, and that object lives
    // until the function returns.
    ports.SetClipboard(PasteText());
    S2d_fmap table(kColumns, 0);
    PasteClipboardNumbers(table, true);
    return table;
}

void BM_PasteByRows(benchmark::State& state)
{
    RecordingPorts ports;
    // The clipboard is set once, outside the loop. Each round builds an empty table and pastes the
    // same 300,000 numbers into it.
    ports.SetClipboard(PasteText());
    for (auto _ : state) {
        S2d_fmap table(kColumns, 0);
        benchmark::DoNotOptimize(PasteClipboardNumbers(table, true));
    }
}

void BM_CopyWholeTable(benchmark::State& state)
{
    RecordingPorts ports;
    const S2d_fmap table = FilledTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CopyWholeTable(table));
    }
}

void BM_CopyAllRows(benchmark::State& state)
{
    RecordingPorts ports;
    const S2d_fmap table = FilledTable();
    // The list is sized kRows + 1. Flags are set for indices 0 to 99,999 only, so the last slot
    // stays unset.
    TableLineSelectNumberList all(kRows + 1);
    for (int r = 0; r < kRows; ++r) {
        all.SetFlag(r, 1);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CopySelectedRows(table, all));
    }
}

void BM_ModelResetShown(benchmark::State& state)
{
    // The table is filled before timing, so only the reset and the redraw are measured.
    const S2d_fmap table = FilledTable();
    TableDataEditCtrl list(QStringList{});
    list.resize(600, 400);
    list.SetTable(table, {"No", "a", "b", "c"});
    list.show();
    // The view is shown and its pending events drained before timing, so the first round doesn't
    // pay for the first layout.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        list.Edit().ReplaceTable(table);
        // repaint() paints the viewport at once rather than queueing it. The following
        // processEvents drains whatever else the reset posted.
        list.viewport()->repaint();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_PasteByRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWholeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyAllRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelResetShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The QApplication must exist before TableDataEditCtrl is built.
    return RunQtBenchmarks<QApplication>(argc, argv);
}
