// The item pages that list other items, opened on a diagram of 9,999 Multipoint items: the Overlap
// item's pair page and the Data Transformation page (each in its one-page sheet, shown and laid
// out), the Item Bundler page and its Select All with OK, and the item-selection dialog shown.
//   ./scripts/build.sh build/bench -DCMAKE_BUILD_TYPE=Release -DVELKORA_BENCH=ON
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_ItemChoicePagesBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "bench/QtBenchMain.h"
#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/GenericItemSelectDlgLogic.h"
#include "dialogs/item/ItemExtensionDlgLogic.h"
#include "dialogs/item/MultiBundleDlgLogic.h"
#include "dialogs/item/OverlapAreaEditLogic.h"
#include "dialogs/item/qt/GenericItemSelectDlg.h"
#include "dialogs/item/qt/ItemExtensionDlg.h"
#include "dialogs/item/qt/MultiBundleDlg.h"
#include "dialogs/item/qt/OverlapAreaEdit.h"
#include "dialogs/qt/QtNestedDialogs.h"
#include "model/ChromaticityFigure.h"

namespace {

using namespace Brisol;

constexpr int kItems = 9999;

// 9,999 Multipoint items; the edited items stand outside it.
ChromaticityFigure& Diagram()
{
    static ChromaticityFigure diagram;
    if (diagram.items.empty()) {
        for (int i = 0; i < kItems; ++i) {
            auto item = std::make_unique<Multipoint_PlotData>();
            item->name = "patch";
            diagram.AppendItem(std::move(item), true);
        }
    }
    return diagram;
}

// Shows `page` in a sheet and lets it lay out.
void ShowPage(CResizePage* page)
{
    CResizeSheet sheet("bench");
    sheet.AddPage(page);
    sheet.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(sheet.Tabs()->count());
}

void BM_OverlapPageOpen(benchmark::State& state)
{
    ChromaticityFigure& diagram = Diagram();
    Overlap_PlotData edited;
    ItemSheetShared shared;
    shared.diagram = &diagram;
    for (auto _ : state) {
        OverlapAreaEditLogic logic(edited, shared);
        ShowPage(new OverlapAreaEdit(logic));
    }
}
BENCHMARK(BM_OverlapPageOpen)->Unit(benchmark::kMillisecond);

void BM_TransformationPageOpen(benchmark::State& state)
{
    ChromaticityFigure& diagram = Diagram();
    Multi_ExtendData edited;
    edited.sourceId = kItems;  // the last row
    ItemSheetShared shared;
    shared.diagram = &diagram;
    QtNestedDialogs nested;
    for (auto _ : state) {
        ItemExtensionDlgLogic logic(edited, shared, nested);
        ShowPage(new ItemExtensionDlg(logic));
    }
}
BENCHMARK(BM_TransformationPageOpen)->Unit(benchmark::kMillisecond);

void BM_ItemSelectDialogOpen(benchmark::State& state)
{
    GenericItemSelectRequest request;
    request.diagram = &Diagram();
    request.chosenId = kItems;
    for (auto _ : state) {
        GenericItemSelectDlgLogic logic(request);
        GenericItemSelectDlg dialog(logic);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(logic.ChosenRow());
    }
}
BENCHMARK(BM_ItemSelectDialogOpen)->Unit(benchmark::kMillisecond);

// The Item Bundler page on 9,999 Multipoint items: opened, then "Select All" and OK.
void BM_BundlerPageOpen(benchmark::State& state)
{
    MultipointBundle edited;
    ItemSheetShared shared;
    shared.diagram = &Diagram();
    for (auto _ : state) {
        MultiBundleDlgLogic logic(edited, shared);
        ShowPage(new MultiBundleDlg(logic));
    }
}
BENCHMARK(BM_BundlerPageOpen)->Unit(benchmark::kMillisecond);

void BM_BundlerSelectAllAndOk(benchmark::State& state)
{
    MultipointBundle edited;
    ItemSheetShared shared;
    shared.diagram = &Diagram();
    for (auto _ : state) {
        state.PauseTiming();
        MultiBundleDlgLogic logic(edited, shared);
        CResizeSheet sheet("bench");
        sheet.AddPage(new MultiBundleDlg(logic));
        sheet.show();
        QApplication::processEvents();
        auto* selectAll = sheet.findChild<QPushButton*>(QStringLiteral("c1260"));
        state.ResumeTiming();
        selectAll->click();
        sheet.accept();
        QApplication::processEvents();
        benchmark::DoNotOptimize(logic.Item().memberIds.size());
    }
}
BENCHMARK(BM_BundlerSelectAllAndOk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
