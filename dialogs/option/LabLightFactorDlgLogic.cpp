// The lightness factors' decisions: typed factors or a Multipoint item.
#include "dialogs/option/LabLightFactorDlgLogic.h"

#include <array>

namespace Brisol {

namespace {

// The formula's texts around the boxes, 1428 to 1437.
constexpr std::array<const char*, LabLightFactorDlgLogic::kFormulaCount> kFormulaTexts = {
    "da  = a*  -", "db  = b*  -", "L*  =", "da^2     +", " da db   +", " db^2", "  + ", " da  + ", " db  + ", "."};

}  // namespace

LabLightFactorDlgLogic::LabLightFactorDlgLogic(const LabLightFactorRequest& request)
    : record_(request.factors), diagram_(request.diagram), numberByStaticId_(request.numberByStaticId)
{
    // The stored item id is turned into a diagram position, and ShowItemText may then replace the
    // id with the one found there.
    position_ = ItemPositionOf(diagram_, record_.itemId);
    // Only Multipoint items are listed, with -1 passed as the own id.
    items_ = ListBaseItems(diagram_, numberByStaticId_, -1, {ItemKind::Multipoint});
    ShowItemText();
}

BaseControlState LabLightFactorDlgLogic::State(int id) const
{
    BaseControlState state;
    const bool typed = !record_.fromItem;
    // The eight factor boxes 1418 to 1425 are editable only when the factors are typed.
    if (id >= kFirstFactor && id < kFirstFactor + kFactorCount) {
        state.enabled = typed;
    } else if (id >= kFirstFormula && id < kFirstFormula + kFormulaCount) {
        state.enabled = typed;
        // Indexed by the id's offset. Example: id 1430 gives kFormulaTexts[2], "L*  =".
        state.text = kFormulaTexts[static_cast<std::size_t>(id - kFirstFormula)];
    } else if (id == kItems || id == kItemSelect) {
        state.enabled = !typed;
        state.text = id == kItemSelect ? "Item Select" : "";
    } else if (id == kItemText) {
        state.visible = !typed;
        state.text = itemText_;
    } else if (id == kTyped) {
        state.text = "Valu input";
        state.checked = typed;
    } else if (id == kFromItem) {
        state.text = "Deside by chroma point";
        state.checked = !typed;
    }
    return state;
}

void LabLightFactorDlgLogic::OnFromItem()
{
    // Unlike OnTyped, this refreshes the item text, because the text becomes visible in this mode.
    record_.fromItem = true;
    ShowItemText();
}

void LabLightFactorDlgLogic::OnItemSelect(int row)
{
    // A row of -1 or past the list's end is ignored.
    if (row < 0 || row >= static_cast<int>(items_.rows.size())) {
        return;
    }
    position_ = items_.rows[static_cast<std::size_t>(row)].itemIndex;
    ShowItemText();
}

void LabLightFactorDlgLogic::ShowItemText()
{
    const int id = StaticIdAt(diagram_, position_);
    // With no item at position_, the record keeps its previous item id.
    if (id >= 0) {
        record_.itemId = id;
    }
    itemText_ = ItemNumberText(diagram_, position_, numberByStaticId_, "Item No.=%d\n");
}

}  // namespace Brisol
