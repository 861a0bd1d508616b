#pragma once
// What the item option page decides: a check box for each optional summary column of the item (at
// most ten), the "white" button beside the dominant-wavelength column, and, for RGBW and Multipoint
// items, the button that makes several items from the clipboard. OK stores the check boxes into
// the item's summary flags; the white point comes back from its dialog.
#include <string>
#include <vector>

#include "controls/ViewControlPositionGroup.h"
#include "core/SelectNumberList.h"
#include "dialogs/item/ItemPageLogic.h"
#include "model/ItemKind.h"

namespace Brisol {

class NestedDialogPort;

class ItemOptionDlgLogic final : public ItemPageLogic {
public:
    static constexpr int kExplanation = 1668;
    static constexpr int kFirstCheck = 10;  // check box i has id 10 + i
    static constexpr int kWhiteButton = 2001;
    static constexpr int kPasteButton = 2002;
    static constexpr int kMaxColumns = 10;

    struct CheckBox {
        int id = 0;
        std::string caption;  // "%d : " with the 1-based column number, then the column's name
        ControlRect rect;
        bool checked = false;
    };
    struct Button {
        int id = 0;
        std::string caption;
        ControlRect rect;
        bool enabled = true;
    };

    ItemOptionDlgLogic(const ColorPlotData& item, ItemKind kind, ItemSheetShared& shared, NestedDialogPort& nested);

    // The explanation's text and place.
    std::string ExplanationText() const;
    ControlRect ExplanationRect() const;
    const std::vector<CheckBox>& Checks() const { return checks_; }
    // The "white" button and the paste button when the page has them.
    std::vector<Button> Buttons() const;

    void OnCheck(int index, bool on);
    void OnWhiteButton();
    // The paste button: asks the layout of the clipboard text; true when the sheet is to end with
    // OK so that its launcher makes the items.
    bool OnPasteButton();
    // OK: summary flag i follows check box i.
    void OkStep();

    const SelectNumberList& SummaryFlags() const { return flags_; }
    double WhiteX() const { return whiteX_; }
    double WhiteY() const { return whiteY_; }

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    ItemKind kind_;
    ItemSheetShared& shared_;
    NestedDialogPort& nested_;
    std::vector<CheckBox> checks_;
    int whiteColumn_ = -1;
    SelectNumberList flags_;
    double whiteX_ = 0.0;
    double whiteY_ = 0.0;
};

}  // namespace Brisol
