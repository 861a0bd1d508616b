// The item lists on large diagrams: the item selection dialog over 9,999 items (open with both
// lists as models, Select All, OK), and one repaint of the item list with 40 rows in sight whose
// names are 300 characters long, each fitted to its cell.
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_ItemListBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/QtBenchMain.h"
#include "core/StandardRgbSystem.h"
#include "dialogs/item/ItemSelectDlgLogic.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "dialogs/item/qt/ItemSelectDlg.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"

namespace {

using namespace Brisol;

constexpr int kItems = 9999;
constexpr int kVisibleRows = 40;
constexpr std::size_t kLongName = 300;

// `count` RGBW items of the standard systems in turn, each named `name` when given, else by its
// system and number.
std::unique_ptr<ChromaticityFigure> RgbwDiagram(int count, const std::string& name)
{
    auto diagram = std::make_unique<ChromaticityFigure>();
    for (int i = 0; i < count; ++i) {
        RgbwPreset preset;
        GetStandardRgbSystem(i % kStandardRgbSystemCount, preset);
        auto item = std::make_unique<RGBW_PlotData>();
        item->scaleType = preset.scaleType;
        item->name = name.empty() ? preset.name + " " + std::to_string(i) : name;
        const ColorTriple points[] = {preset.r, preset.g, preset.b, preset.w};
        for (std::size_t p = 0; p < 4; ++p) {
            item->pairs[p] = {points[p].first, points[p].second};
        }
        diagram->AppendItem(std::move(item), true);
    }
    return diagram;
}

void BM_SelectionDialogOpenSelectAllOk(benchmark::State& state)
{
    const std::unique_ptr<ChromaticityFigure> diagram = RgbwDiagram(kItems, {});
    ItemSelectRequest request;
    request.diagram = diagram.get();
    request.title = "Import Item Selection";
    for (auto _ : state) {
        ItemSelectDlgLogic logic(request);
        ItemSelectDlg dialog(logic);
        dialog.show();
        QApplication::processEvents();
        dialog.findChild<QPushButton*>(QStringLiteral("c%1").arg(ItemSelectDlgLogic::kAllItems))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("c1"))->click();
        benchmark::DoNotOptimize(logic.Answer().items.size());
    }
}

void BM_MainListRepaintLongNames(benchmark::State& state)
{
    const std::unique_ptr<ChromaticityFigure> diagram = RgbwDiagram(kVisibleRows, std::string(kLongName, 'n'));
    ItemListCtrl list;
    list.SetupColumns(1.0, 1);
    list.SetRows(FillItemList(std::as_const(*diagram), ItemListFill{}));
    // The name column at its least width, so that every name needs fitting.
    list.setColumnWidth(3, 160);
    list.resize(1200, kVisibleRows * 20 + list.horizontalHeader()->height() + 2 * list.frameWidth() + 20);
    list.show();
    QApplication::processEvents();
    for (auto _ : state) {
        list.viewport()->repaint();
    }
}

}  // namespace

BENCHMARK(BM_SelectionDialogOpenSelectAllOk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainListRepaintLongNames)->Unit(benchmark::kMillisecond);

// The kind images come from the program's resources.
static void LoadResources() { Q_INIT_RESOURCE(velkora); }

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv, LoadResources);
}
