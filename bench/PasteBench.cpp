// Paste of a 1,000-point Multipoint item into a diagram of 100 such items: the undo snapshot of the
// whole diagram, the copy inserted at the top and the item list's rows filled again.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_PasteBench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/BitmapMakingCondition.h"
#include "app/CommandViewPort.h"
#include "app/EditCommands.h"
#include "app/VelkoraDoc.h"
#include "app/ViewSettings.h"
#include "bench/BenchDiagram.h"
#include "model/ItemListTable.h"
#include "platform/MemorySettingsStore.h"

namespace {

using namespace Brisol;

// The view's side of the command: the list's rows as the window fills them, nothing drawn.
class ListOnlyView final : public CommandViewPort {
public:
    explicit ListOnlyView(CVelkoraDoc& document) : document_(document) {}
    bool BeginBusy() override { return true; }
    void EndBusy() override {}
    int SelectedRow() const override { return selectedRow; }
    void SetSelectedRow(int row) override { selectedRow = row; }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    int ItemIndexOfRow(int row) const override { return rows[static_cast<std::size_t>(row)].itemIndex; }
    void RefillItemList() override { rows = FillItemList(document_.Diagram(), ItemListFill{}); }
    void EnsureRowVisible(int) override {}
    void UpdateGraph(int) override {}
    ViewSettings& Settings() override { return settings; }
    BitmapConditionSettings& BitmapConditions() override { return bitmap; }
    void ApplyScreenSettings() override {}
    void RebuildItemListColumns() override {}
    void ApplyFormLayout(int) override {}

    int selectedRow = -1;
    std::vector<ItemListRow> rows;
    ViewSettings settings;
    BitmapConditionSettings bitmap;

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
    EditCommands commands(document, view);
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
