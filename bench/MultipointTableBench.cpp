// The Multipoint data page on an XYZ item of 100,000 points: the page opened in its sheet (display
// form, table, list shown), a reload that reads the table back, a row-order paste of 300,000
// numbers, and the Copy button's text.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_MultipointTableBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <memory>
#include <string>

#include "bench/QtBenchMain.h"
#include "controls/qt/CResizeSheet.h"
#include "core/CFormat.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"
#include "dialogs/item/qt/CMultipointDataDlg.h"
#include "dialogs/qt/QtNestedDialogs.h"
#include "platform/RecordingPorts.h"

namespace {

using namespace Brisol;

constexpr int kPoints = 100000;

// Fills the points with s[4] = i * 0.001, s[5] = i * 0.5 + 0.25 and s[6] = i, the same three
// values that PasteText writes on each line; point 2, for example, holds 0.002, 1.25 and 2.
std::unique_ptr<Multipoint_PlotData> XyzItem()
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = kScaleXyz;
    item->dataForm = MultipointDataForm::Point3D;
    item->ResetNullValues();
    item->points.resize(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        auto& s = item->points[static_cast<std::size_t>(i)].s;
        s[4] = i * 0.001;
        s[5] = i * 0.5 + 0.25;
        s[6] = i;
    }
    return item;
}

// 300,000 numbers, three to a line.
const std::string& PasteText()
{
    // Built once by the static lambda; later calls, from any benchmark, return the same
    // 100,000-line string.
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < kPoints; ++i) {
            t += CFormat("%.6f\t%.6f\t%d\n", i * 0.001, i * 0.5 + 0.25, i);
        }
        return t;
    }();
    return text;
}

void BM_PageOpen(benchmark::State& state)
{
    const auto item = XyzItem();
    QtNestedDialogs nested;
    // Each run makes a fresh shared state, logic and sheet, so the timed work is a full open;
    // processEvents lets the sheet lay out before it is hidden.
    for (auto _ : state) {
        ItemSheetShared shared;
        CMultipointDataDlgLogic logic(*item, shared, nested);
        CResizeSheet sheet("Multipoint Item Data No.1");
        sheet.AddPage(new CMultipointDataDlg(logic));
        sheet.SetSheetSize(720, 670);
        sheet.show();
        QCoreApplication::processEvents();
        sheet.hide();
    }
}

void BM_ReloadWithReadBack(benchmark::State& state)
{
    const auto item = XyzItem();
    QtNestedDialogs nested;
    ItemSheetShared shared;
    CMultipointDataDlgLogic logic(*item, shared, nested);
    // Initialize runs once outside the loop, so only ReloadTable is timed.
    logic.Initialize();
    for (auto _ : state) {
        logic.ReloadTable(false);
    }
}

void BM_RowPaste(benchmark::State& state)
{
    // The clipboard holds PasteText for every run, so each paste reads the same 300,000 numbers.
    RecordingPorts ports;
    ports.SetClipboard(PasteText());
    const auto item = XyzItem();
    QtNestedDialogs nested;
    ItemSheetShared shared;
    CMultipointDataDlgLogic logic(*item, shared, nested);
    logic.Initialize();
    for (auto _ : state) {
        // One OK answer is queued per run, so every paste, not only the first, has an answer ready
        // for any question it asks.
        ports.QueueAnswer(MessageAnswer::Ok);
        logic.PasteByRowOrder(0);
    }
}

void BM_CopyText(benchmark::State& state)
{
    RecordingPorts ports;
    const auto item = XyzItem();
    QtNestedDialogs nested;
    ItemSheetShared shared;
    CMultipointDataDlgLogic logic(*item, shared, nested);
    logic.Initialize();
    for (auto _ : state) {
        // Each run times the handler on all 100,000 points of the item.
        logic.OnCopyButton();
    }
}

BENCHMARK(BM_PageOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadWithReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowPaste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyText)->Unit(benchmark::kMillisecond);

}  // namespace

// QApplication rather than QGuiApplication, since BM_PageOpen shows widgets.
int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
