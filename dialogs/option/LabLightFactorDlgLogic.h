#pragma once
// What the dialog of the lightness factors decides: the eight factors of L* = f(a*, b*) typed in,
// or the Multipoint item they follow.
#include <string>

#include "dialogs/NestedDialogPort.h"
#include "dialogs/option/BaseDialogParts.h"

namespace Brisol {

class LabLightFactorDlgLogic {
public:
    static constexpr int kTyped = 1416;
    static constexpr int kFromItem = 1417;
    static constexpr int kFirstFactor = 1418;  // a0, b0, c1 to c6: 1418 to 1425
    static constexpr int kFactorCount = 8;
    static constexpr int kFirstFormula = 1428;  // the formula's statics: 1428 to 1437
    static constexpr int kFormulaCount = 10;
    static constexpr int kItems = 1427;
    static constexpr int kItemSelect = 1426;
    static constexpr int kItemText = 1438;

    explicit LabLightFactorDlgLogic(const LabLightFactorRequest& request);

    static std::string Caption() { return "L(a,b)"; }
    BaseControlState State(int id) const;
    double& Factor(int index) { return record_.factors[static_cast<std::size_t>(index)]; }
    const BaseItemList& Items() const { return items_; }

    void OnTyped() { record_.fromItem = false; }
    void OnFromItem();
    // "Item Select" with the item list's row `row` (-1: none).
    void OnItemSelect(int row);

    const LabLightFactorRecord& Answer() const { return record_; }

private:
    void ShowItemText();

    LabLightFactorRecord record_;
    ChromaticityFigure* diagram_;
    bool numberByStaticId_;
    BaseItemList items_;
    int position_ = -1;
    std::string itemText_;
};

}  // namespace Brisol
