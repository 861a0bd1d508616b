// The item-pair page of the Overlap and Color Difference sheets.
#include "dialogs/item/OverlapAreaEditLogic.h"

#include "controls/DpiScaling.h"
#include "core/StringTable.h"
#include "dialogs/item/ItemNumberText.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

constexpr unsigned kLegendCaptionText = 108;
constexpr unsigned kNameAsLegendText = 464;
constexpr unsigned kLegendLabelText = 465;
constexpr unsigned kOverlapInstruction = 194;
constexpr unsigned kBaseAreaText = 195;
constexpr unsigned kTargetAreaText = 196;
constexpr unsigned kDifferenceInstruction = 197;
constexpr unsigned kReferenceText = 198;
constexpr unsigned kSampleText = 199;
constexpr unsigned kStackedItemText = 203;
constexpr unsigned kHintText = 206;
constexpr unsigned kStackText = 293;
constexpr unsigned kOrderText = 294;
constexpr unsigned kItemCaptionText = 373;
constexpr unsigned kButtonCaptionText = 374;
constexpr unsigned kListCaptionText = 375;

// Builds a state with only the check set; callers add the text or the enabling afterwards.
PageControlState Checked(bool on)
{
    PageControlState state;
    state.checked = on;
    return state;
}

}  // namespace

// The page works on a copy, so the sheet's item changes only in WriteBack. The list offers Overlap
// items too, but leaves out this item by its static id so that it cannot be chosen as its own base
// or target.
OverlapAreaEditLogic::OverlapAreaEditLogic(const Overlap_PlotData& item, const ItemSheetShared& shared)
    : ItemPageLogic(ItemPageKind::Overlap),
      overlap_(std::make_unique<Overlap_PlotData>()),
      diagram_(shared.diagram),
      numberByStaticId_(shared.numberByStaticId)
{
    overlap_->CopyFrom(item);
    ItemSelectFilter filter;
    filter.kinds = {ItemKind::Rgbw, ItemKind::Multipoint, ItemKind::Overlap, ItemKind::RgbwExtend,
                    ItemKind::MultiExtend};
    filter.excludedId = item.staticId;
    filter.marks = true;
    FillRows(filter);
}

// A Color Difference item picks only from the four listed kinds. No exclusion is set, since
// Difference items are not among those kinds.
OverlapAreaEditLogic::OverlapAreaEditLogic(const Difference_PlotData& item, const ItemSheetShared& shared)
    : ItemPageLogic(ItemPageKind::Overlap),
      difference_(std::make_unique<Difference_PlotData>()),
      diagram_(shared.diagram),
      numberByStaticId_(shared.numberByStaticId)
{
    difference_->CopyFrom(item);
    ItemSelectFilter filter;
    filter.kinds = {ItemKind::Rgbw, ItemKind::Multipoint, ItemKind::RgbwExtend, ItemKind::MultiExtend};
    filter.marks = true;
    FillRows(filter);
}

// Without a diagram the list stays empty, so RowId answers -1 and the selection buttons change
// nothing.
void OverlapAreaEditLogic::FillRows(const ItemSelectFilter& filter)
{
    if (diagram_ != nullptr) {
        rows_ = FillItemSelectList(diagram_->items, numberByStaticId_, filter);
    }
}

ColorPlotData& OverlapAreaEditLogic::Item()
{
    // The constructor sets exactly one of the two copies; the difference copy is used when it
    // exists, otherwise the overlap copy.
    return difference_ ? static_cast<ColorPlotData&>(*difference_) : *overlap_;
}

const ColorPlotData& OverlapAreaEditLogic::Item() const
{
    return difference_ ? static_cast<const ColorPlotData&>(*difference_) : *overlap_;
}

std::vector<ListColumn> OverlapAreaEditLogic::Columns() const
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return SetupItemSelectColumns(scale.xScale, false, true);
}

int OverlapAreaEditLogic::BaseId() const { return difference_ ? difference_->referenceId : overlap_->baseId; }

int OverlapAreaEditLogic::TargetId() const { return difference_ ? difference_->sampleId : overlap_->targetId; }

int OverlapAreaEditLogic::RowId(int row) const
{
    // The row is checked against the list and the diagram before indexing. The row's item index is
    // then checked again against the diagram's items and for an empty slot, answering -1 in either
    // case.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || diagram_ == nullptr) {
        return -1;
    }
    const std::size_t index = static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)].itemIndex);
    return index < diagram_->items.size() && diagram_->items[index] ? diagram_->items[index]->staticId : -1;
}

void OverlapAreaEditLogic::OnTargetButton(int row)
{
    const int id = RowId(row);
    // A row of -1 or a row outside the list leaves the current choice as it is.
    if (id < 0) {
        return;
    }
    (difference_ ? difference_->sampleId : overlap_->targetId) = id;
}

void OverlapAreaEditLogic::OnBaseButton(int row)
{
    const int id = RowId(row);
    if (id < 0) {
        return;
    }
    (difference_ ? difference_->referenceId : overlap_->baseId) = id;
}

void OverlapAreaEditLogic::OnStack(bool on)
{
    // Stack mode exists only on the Difference page; on an Overlap item the call changes nothing.
    if (difference_) {
        difference_->oneItem = on;
    }
}

void OverlapAreaEditLogic::OnOrder(bool referenceFirst)
{
    if (difference_) {
        difference_->referenceFirst = referenceFirst;
    }
}

PageControlState OverlapAreaEditLogic::State(int id) const
{
    const ColorPlotData& item = Item();
    // Stack mode is on only for a Difference item with oneItem set. It hides the target button and
    // label, and shows the order caption and radios.
    const bool stack = difference_ && difference_->oneItem;
    switch (id) {
    case kPlot: {
        PageControlState state = Checked(item.plot);
        state.text = LoadResString(14701);
        return state;
    }
    case kLegend: {
        PageControlState state = Checked(item.legend);
        state.text = LoadResString(kLegendCaptionText);
        return state;
    }
    case kNumber:
        return Text(OwnNumberText(diagram_, numberByStaticId_, item.staticId));
    case kName:
        return Text(item.name);
    case kNameAsLegend: {
        PageControlState state = Checked(item.nameAsLegend);
        state.text = LoadResString(kNameAsLegendText);
        return state;
    }
    case kLegendText:
    case kLegendCaption: {
        PageControlState state = Text(id == kLegendText ? item.legendText : LoadResString(kLegendLabelText));
        // The legend text and its caption are greyed out while the name is used as the legend.
        state.enabled = !item.nameAsLegend;
        return state;
    }
    case kInstruction:
        return Text(LoadResString(difference_ ? kDifferenceInstruction : kOverlapInstruction));
    case kItemCaption:
        return Text(LoadResString(kItemCaptionText));
    case kButtonCaption:
        return Text(LoadResString(kButtonCaptionText));
    case kListCaption:
        return Text(LoadResString(kListCaptionText));
    case kBaseButton:
        // The base button names the base area on an Overlap item, the stacked item in stack mode,
        // and the reference otherwise; the base label prefix below follows the same three cases.
        return Text(LoadResString(!difference_ ? kBaseAreaText : stack ? kStackedItemText : kReferenceText));
    case kTargetButton: {
        PageControlState state = Shown(!stack);
        state.text = LoadResString(difference_ ? kSampleText : kTargetAreaText);
        return state;
    }
    case kBaseLabel: {
        const char* prefix = !difference_ ? "base= " : stack ? "Item= " : "ref.= ";
        return Text(prefix + ItemNumberText(diagram_, numberByStaticId_, BaseId()));
    }
    case kTargetLabel: {
        PageControlState state = Shown(!stack);
        // In stack mode the target label is hidden, yet it still gets the "Item= " prefix.
        state.text = (stack ? "Item= " : "target= ") + ItemNumberText(diagram_, numberByStaticId_, TargetId());
        return state;
    }
    case kStack: {
        PageControlState state = Shown(DifferenceMode());
        state.checked = stack;
        state.text = LoadResString(kStackText);
        return state;
    }
    case kHint: {
        PageControlState state = Shown(DifferenceMode());
        state.text = LoadResString(kHintText);
        return state;
    }
    case kOrderCaption: {
        PageControlState state = Shown(stack);
        state.text = LoadResString(kOrderText);
        return state;
    }
    case kReferenceFirst:
    case kSampleFirst: {
        PageControlState state = Shown(stack);
        state.text = id == kReferenceFirst ? "reference/sample" : "sample/reference";
        // On a Difference item exactly one radio is checked, the one that matches referenceFirst;
        // on an Overlap item neither radio is checked.
        state.checked = difference_ && difference_->referenceFirst == (id == kReferenceFirst);
        return state;
    }
    default:
        return {};
    }
}

void OverlapAreaEditLogic::WriteBack(ColorPlotData& item, ItemSheetShared&) const
{
    // The copy goes back only into an item of the same kind as the working copy; an item of
    // another kind is left untouched, and the shared sheet data is not used.
    if (overlap_) {
        if (auto* target = dynamic_cast<Overlap_PlotData*>(&item); target != nullptr) {
            target->CopyFrom(*overlap_);
        }
    } else if (auto* target = dynamic_cast<Difference_PlotData*>(&item); target != nullptr) {
        target->CopyFrom(*difference_);
    }
}

}  // namespace Brisol
