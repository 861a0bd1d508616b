#pragma once
// What the Data Transformation page decides: the source item, whose kind makes the edited item an
// RGBW (kind 9) or a Multipoint (kind 10) Data Transformation, and the transformation: chromatic
// adaptation, or for RGBW items the addition of a black point, each set in its own dialog; for RGBW
// items the L*a*b* white check, for Multipoint items the XYZ normal of L*a*b*; and the item's name,
// legend and flags. The page keeps one working copy per kind; the copy of the current kind, with
// the item's identity, becomes the new item after OK.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/item/ItemPageLogic.h"
#include "dialogs/item/PageControlState.h"
#include "items/ExtendPlotItem.h"
#include "model/ItemSelectTable.h"

namespace Brisol {

class ItemExtensionDlgLogic final : public ItemPageLogic {
public:
    enum Control : int {
        kList = 1022,
        kLabPlot = 1077,
        kPlot = 1099,
        kLegend = 1100,
        kName = 1101,
        kSourceButton = 1102,
        kAdaptationSetting = 1103,
        kBlackSetting = 1104,
        kNumber = 1105,
        kNameAsLegend = 1236,
        kLegendText = 1237,
        kStdXyz = 1332,
        kLabCaption = 1366,
        kStdXyzCaption = 1367,
        kInstruction = 1484,
        kItemCaption = 1486,
        kButtonCaption = 1487,
        kListCaption = 1488,
        kLegendCaption = 1506,
        kSourceLabel = 1545,
        kAdaptationGroup = 1590,
        kBlackGroup = 1591,
        kAdaptation = 1610,
        kBlack = 1611,
    };

    ItemExtensionDlgLogic(const ColorPlotData& item, ItemSheetShared& shared, NestedDialogPort& nested);

    bool RgbwMode() const { return rgbwMode_; }
    bool SourceValid() const { return sourceValid_; }
    PageControlState State(int id) const;
    std::vector<ListColumn> Columns() const;
    const std::vector<ItemSelectRow>& Rows() const { return rows_; }
    // The page's tab title by the mode ("void data" without a valid source) and the sheet's title
    // (unchanged without a valid source).
    std::string TabTitle() const;
    std::string SheetTitle() const;

    // --- Handlers --------------------------------------------------------------------------------
    void OnPlot(bool on) { plot_ = on; }
    void OnLegend(bool on) { legend_ = on; }
    void OnNameAsLegend(bool on) { nameAsLegend_ = on; }
    void OnNameEdited(const std::string& text) { name_ = text; }
    void OnLegendTextEdited(const std::string& text) { legendText_ = text; }
    // The source button with the list's selected `row` (-1: none).
    void OnSourceButton(int row);
    void OnAdaptation();
    void OnBlack();
    void OnLabPlot(bool on) { rgbw_.labPlot = on; }
    void OnAdaptationSetting();
    void OnBlackSetting();
    void OnStdXyz();

    const RGBW_ExtendData& RgbwItem() const { return rgbw_; }
    const Multi_ExtendData& MultipointItem() const { return multi_; }

    // The new item: the current kind's copy with the item's identity, flags, name and legend.
    std::unique_ptr<ColorPlotData> ReplacementItem() const override;
    // Everything went into the replacement.
    void WriteBack(ColorPlotData&, ItemSheetShared&) const override {}
    const ColorPlotData* WorkingItem() const override;

private:
    int SourceId() const { return rgbwMode_ ? rgbw_.sourceId : multi_.sourceId; }
    // Takes the item at list position `position` as the source.
    void ChooseSource(int position);

    RGBW_ExtendData rgbw_;
    Multi_ExtendData multi_;
    ItemSheetShared& shared_;
    NestedDialogPort& nested_;
    std::vector<ItemSelectRow> rows_;
    bool rgbwMode_ = true;
    bool sourceValid_ = false;
    int staticId_ = 0;
    int orderIndex_ = 0;
    bool plot_ = true;
    bool legend_ = false;
    bool nameAsLegend_ = true;
    std::string name_;
    std::string legendText_;
};

}  // namespace Brisol
