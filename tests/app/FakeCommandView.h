#pragma once
// The view as the document's edit and option commands see it, headless: the busy state, the item
// list as rows filled from the diagram (as the window's list shows them), the graph updates and the
// settings. Every call is recorded in order.
#include <string>
#include <string_view>
#include <vector>

#include "app/document/DocumentPorts.h"
#include "app/document/ItemListView.h"
#include "app/document/OptionViewPort.h"
#include "app/document/VelkoraDoc.h"
#include "app/image/BitmapMakingCondition.h"
#include "app/state/ViewSettings.h"
#include "app/view/BusyGate.h"
#include "model/ItemListTable.h"

namespace Brisol {

class FakeCommandView final : public ViewPort, public ItemListView, public OptionViewPort {
public:
    explicit FakeCommandView(CVelkoraDoc& document) : document_(document) { document.AttachView(this); }
    ~FakeCommandView() override { document_.AttachView(nullptr); }

    bool BeginBusy() override
    {
        calls.emplace_back("BeginBusy");
        if (busy) {
            return false;
        }
        busy = true;
        return true;
    }
    void EndBusy() override
    {
        calls.emplace_back("EndBusy");
        busy = false;
    }
    bool UndoCheckEnabled() const override { return false; }
    void RemoveSelectionFrame() override {}
    void RefreshForNewDiagram() override
    {
        calls.emplace_back("RefreshForNewDiagram");
        RefillItemList();
    }
    void ShowLuminanceCaption(std::string_view) override {}

    int SelectedRow() const override { return selectedRow; }
    void SelectRow(int row) override { selectedRow = row; }
    std::vector<int> RowItems() const override
    {
        std::vector<int> items;
        for (const ItemListRow& row : rows) {
            items.push_back(row.itemIndex);
        }
        return items;
    }
    int ListScrollPosition() const override { return 0; }
    void RestoreListScroll(int) override {}
    void RefillItemList() override
    {
        ItemListFill fill;
        fill.numberByStaticId = settings.numberByStaticId;
        rows = FillItemList(document_.Diagram(), fill);
    }
    void EnsureRowVisible(int row) override { calls.push_back("EnsureRowVisible " + std::to_string(row)); }
    void UpdateGraph(int level) override
    {
        calls.push_back("UpdateGraph " + std::to_string(level));
        // A render refills the list.
        if (GraphUpdateRenders(level, settings.updateRule)) {
            RefillItemList();
        }
    }
    ViewSettings& Settings() override { return settings; }
    BitmapConditionSettings& BitmapConditions() override { return bitmapConditions; }
    void ApplyScreenSettings() override { calls.emplace_back("ApplyScreenSettings"); }
    void RebuildItemListColumns() override { calls.emplace_back("RebuildItemListColumns"); }
    void ApplyFormLayout(int formNumber) override { calls.push_back("ApplyFormLayout " + std::to_string(formNumber)); }

    // The name and static id shown in `row`.
    std::string NameAt(int row) const { return document_.Diagram().items[static_cast<std::size_t>(rows[static_cast<std::size_t>(row)].itemIndex)]->name; }
    int RowCount() const { return static_cast<int>(rows.size()); }
    int IdAt(int row) const { return rows[static_cast<std::size_t>(row)].staticId; }

    bool busy = false;  // set by a test: a command or render holds the state
    int selectedRow = -1;
    std::vector<ItemListRow> rows;
    ViewSettings settings;
    BitmapConditionSettings bitmapConditions;
    std::vector<std::string> calls;

private:
    CVelkoraDoc& document_;
};

}  // namespace Brisol
