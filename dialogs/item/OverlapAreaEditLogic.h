#pragma once
// What the item-pair page decides, the first page of the Overlap and the Color Difference sheets:
// the two items an Overlap item intersects (base and target) or a Color Difference item compares
// (reference and sample, or in stack mode one item holding both and their order), chosen from a
// list of the diagram's items and kept by static id, with the item's name, legend and flags. Every
// change goes into the page's working copy at once; nothing is validated.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/item/ItemPageLogic.h"
#include "dialogs/item/PageControlState.h"
#include "items/DifferencePlotData.h"
#include "items/OverlapPlotData.h"
#include "model/ItemSelectTable.h"

namespace Brisol {

class OverlapAreaEditLogic final : public ItemPageLogic {
public:
    enum Control : int {
        kList = 1022,
        kPlot = 1099,
        kLegend = 1100,
        kName = 1101,
        kTargetButton = 1102,
        kBaseButton = 1103,
        kNumber = 1105,
        kNameAsLegend = 1236,
        kLegendText = 1237,
        kStack = 1238,
        kInstruction = 1484,
        kHint = 1485,
        kItemCaption = 1486,
        kButtonCaption = 1487,
        kListCaption = 1488,
        kSampleFirst = 1497,
        kReferenceFirst = 1498,
        kOrderCaption = 1499,
        kLegendCaption = 1506,
        kTargetLabel = 1545,
        kBaseLabel = 1546,
    };

    OverlapAreaEditLogic(const Overlap_PlotData& item, const ItemSheetShared& shared);
    OverlapAreaEditLogic(const Difference_PlotData& item, const ItemSheetShared& shared);

    // True on the Color Difference sheet.
    bool DifferenceMode() const { return difference_ != nullptr; }
    PageControlState State(int id) const;
    std::vector<ListColumn> Columns() const;
    const std::vector<ItemSelectRow>& Rows() const { return rows_; }

    // --- Handlers --------------------------------------------------------------------------------
    void OnPlot(bool on) { Item().plot = on; }
    void OnLegend(bool on) { Item().legend = on; }
    void OnNameEdited(const std::string& text) { Item().name = text; }
    void OnLegendTextEdited(const std::string& text) { Item().legendText = text; }
    void OnNameAsLegend(bool on) { Item().nameAsLegend = on; }
    // The selection buttons with the list's selected `row` (-1: none): target or sample, base or
    // reference (or the stacked item).
    void OnTargetButton(int row);
    void OnBaseButton(int row);
    void OnStack(bool on);
    // The order radios: reference first (1498) or sample first (1497).
    void OnOrder(bool referenceFirst);

    const Overlap_PlotData* OverlapItem() const { return overlap_.get(); }
    const Difference_PlotData* DifferenceItem() const { return difference_.get(); }

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;
    const ColorPlotData* WorkingItem() const override { return &Item(); }

private:
    ColorPlotData& Item();
    const ColorPlotData& Item() const;
    // The ids behind the base and target labels.
    int BaseId() const;
    int TargetId() const;
    // The static id of the item on `row`; -1 for a row outside the list.
    int RowId(int row) const;
    void FillRows(const ItemSelectFilter& filter);

    std::unique_ptr<Overlap_PlotData> overlap_;
    std::unique_ptr<Difference_PlotData> difference_;
    const ChromaticityFigure* diagram_;
    bool numberByStaticId_;
    std::vector<ItemSelectRow> rows_;
};

}  // namespace Brisol
