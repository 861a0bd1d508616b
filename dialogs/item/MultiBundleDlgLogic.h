#pragma once
// What the Item Bundler page decides: the bundle's members ticked in a list of the diagram's
// Multipoint, Overlap, Color Difference and Multipoint Data Transformation items (members ticked,
// every other row clear), whether the bundle runs and hides its members from the item list, what
// it gives its members, and its own name, legend and flags. OK makes the ticked rows the members,
// in list order.
#include <string>
#include <vector>

#include "dialogs/item/ItemPageLogic.h"
#include "dialogs/item/PageControlState.h"
#include "items/MultipointBundling.h"
#include "model/ItemListTable.h"

namespace Brisol {

class MultiBundleDlgLogic final : public ItemPageLogic {
public:
    enum Control : int {
        kList = 1022,
        kName = 1077,
        kPlot = 1078,
        kNumber = 1079,
        kCurved = 1082,
        kLegend = 1083,
        kMemberLegend = 1084,
        kMemberNameAsLegend = 1085,
        kClosed = 1086,
        kHideMembers = 1088,
        kSplit = 1089,
        kNameAsLegend = 1234,
        kLegendText = 1235,
        kSelectAll = 1260,
        kSelectNone = 1261,
        kNameCaption = 1519,
        kLegendCaption = 1520,
        kMemberGroup = 1616,
        kExecute = 1617,
        kNoExecute = 1618,
        kBundleGroup = 1619,
    };

    // The item table's column widths on this page.
    static constexpr int kColumnWidths = 2;

    MultiBundleDlgLogic(const MultipointBundle& item, const ItemSheetShared& shared);

    PageControlState State(int id) const;
    const std::vector<ItemListRow>& Rows() const { return rows_; }
    bool RowChecked(int row) const { return checks_[static_cast<std::size_t>(row)]; }

    // --- Handlers --------------------------------------------------------------------------------
    // A check box of the flags (plot, legend, name-as-legend, hide members, the members' legend
    // flags, closed, curved, split).
    void OnCheck(int id, bool on);
    void OnExecute(bool on) { item_.active = on; }
    void OnNameEdited(const std::string& text) { item_.name = text; }
    void OnLegendTextEdited(const std::string& text) { item_.legendText = text; }
    void OnRowCheck(int row, bool on);
    void OnSelectAll() { checks_.assign(rows_.size(), true); }
    void OnSelectNone() { checks_.assign(rows_.size(), false); }
    // OK: the members are the ticked rows' items in row order.
    void OkStep();

    const MultipointBundle& Item() const { return item_; }
    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    MultipointBundle item_;
    const ChromaticityFigure* diagram_;
    bool numberByStaticId_;
    std::vector<ItemListRow> rows_;
    std::vector<bool> checks_;
};

}  // namespace Brisol
