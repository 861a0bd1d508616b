// Paste of a 1,000-point Multipoint item into a diagram of 100 such items: the undo snapshot of the
// whole diagram, the copy inserted at the top and the item list's rows filled again.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_PasteBench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/dialogports/ItemDialogPort.h"
#include "app/document/EditCommands.h"
#include "app/document/ItemCommands.h"
#include "app/document/ItemListView.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/ViewSettings.h"
#include "bench/BenchDiagram.h"
#include "model/ItemListTable.h"
#include "platform/MemorySettingsStore.h"

namespace {

using namespace Brisol;

// The view's side of the command: the list's rows as the window fills them, nothing drawn.
class ListOnlyView final : public ItemListView {
public:
    explicit ListOnlyView(CVelkoraDoc& document) : document_(document) {}
    bool BeginBusy() override { return true; }
    void EndBusy() override {}
    void UpdateGraph(int) override {}
    void RefillItemList() override { rows = FillItemList(document_.Diagram(), ItemListFill{}); }
    std::vector<int> RowItems() const override
    {
        std::vector<int> items;
        for (const ItemListRow& row : rows) {
            items.push_back(row.itemIndex);
        }
        return items;
    }
    int SelectedRow() const override { return selectedRow; }
    void SelectRow(int row) override { selectedRow = row; }
    void EnsureRowVisible(int) override {}
    int ListScrollPosition() const override { return 0; }
    void RestoreListScroll(int) override {}

    int selectedRow = -1;
    std::vector<ItemListRow> rows;

private:
    CVelkoraDoc& document_;
};

void BM_PasteMultipoint(benchmark::State& state)
{
    MemorySettingsStore store;
    CVelkoraDoc document(store, "/nonexistent/");
    FillBenchDiagram(document.Diagram());
    ListOnlyView view(document);
    view.RefillItemList();
    ViewSettings settings;
    AbsentItemDialogs dialogs;  // Paste opens no dialog
    ItemCommands items(document, view, dialogs, dialogs, settings);
    EditCommands commands(document, view, items, settings);
    view.selectedRow = 0;
    commands.OnEditCopy();
    for (auto _ : state) {
        commands.OnEditPaste();
        state.PauseTiming();
        // Back to 100 items, so that every paste meets the same diagram.
        document.DropUndoStep();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(document.Diagram().items.size());
}

BENCHMARK(BM_PasteMultipoint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
