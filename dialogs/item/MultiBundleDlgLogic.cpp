// The Item Bundler page.
#include "dialogs/item/MultiBundleDlgLogic.h"

#include <algorithm>

#include "core/StringTable.h"
#include "dialogs/item/ItemNumberText.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

using L = MultiBundleDlgLogic;

// Builds a control's state from its check flag and text alone; every other field keeps its
// default.
PageControlState StateOf(bool on, std::string text)
{
    PageControlState state;
    state.checked = on;
    state.text = std::move(text);
    return state;
}

}  // namespace

MultiBundleDlgLogic::MultiBundleDlgLogic(const MultipointBundle& item, const ItemSheetShared& shared)
    : ItemPageLogic(ItemPageKind::ItemBundler), diagram_(shared.diagram), numberByStaticId_(shared.numberByStaticId)
{
    // The page edits this copy; the caller's item changes only through WriteBack.
    item_.CopyFrom(item);
    // Without a diagram rows_ stays empty, so checks_ is empty too and OkStep leaves the bundle
    // with no members.
    if (shared.diagram != nullptr) {
        // Only these four kinds are listed as possible members; the vector is static because fill
        // keeps a pointer to it.
        static const std::vector<ItemKind> kinds{ItemKind::Multipoint, ItemKind::Overlap, ItemKind::ColorDifference,
                                                 ItemKind::MultiExtend};
        ItemListFill fill;
        fill.numberByStaticId = numberByStaticId_;
        fill.acceptedKinds = &kinds;
        rows_ = FillItemList(*shared.diagram, fill);
    }
    // Every row is set: a member ticked, any other row clear, whatever its plot flag.
    for (const ItemListRow& row : rows_) {
        // checks_ runs parallel to rows_, one flag per row, ticked when the row's static id is
        // already among the bundle's members.
        checks_.push_back(std::find(item_.memberIds.begin(), item_.memberIds.end(), row.staticId) !=
                          item_.memberIds.end());
    }
}

PageControlState MultiBundleDlgLogic::State(int id) const
{
    // Captions, groups and buttons carry only text, with their check left false.
    switch (id) {
    case kNumber:
        return StateOf(false, OwnNumberText(diagram_, numberByStaticId_, item_.staticId));
    case kName:
        return StateOf(false, item_.name);
    case kNameCaption:
        return StateOf(false, "Name");
    case kPlot:
        return StateOf(item_.plot, LoadResString(14701));
    case kLegend:
        return StateOf(item_.legend, LoadResString(108));
    case kNameAsLegend:
        return StateOf(item_.nameAsLegend, LoadResString(464));
    case kLegendText:
    case kLegendCaption: {
        // The legend text box and its caption share one rule: both are enabled only while the name
        // is not used as the legend.
        PageControlState state = StateOf(false, id == kLegendText ? item_.legendText : LoadResString(465));
        state.enabled = !item_.nameAsLegend;
        return state;
    }
    case kBundleGroup:
        return StateOf(false, LoadResString(471));
    // Execute and No execute form a radio pair over the single active flag, so exactly one of them
    // is checked.
    case kExecute:
        return StateOf(item_.active, LoadResString(472));
    case kNoExecute:
        return StateOf(!item_.active, LoadResString(473));
    case kHideMembers:
        return StateOf(item_.hideMembers, LoadResString(463));
    case kMemberGroup:
        return StateOf(false, LoadResString(466));
    case kMemberLegend:
        return StateOf(item_.memberLegend, LoadResString(108));
    case kMemberNameAsLegend:
        return StateOf(item_.memberNameAsLegend, LoadResString(464));
    case kClosed:
        return StateOf(item_.closed, LoadResString(14703));
    case kSplit:
        return StateOf(item_.split, "Split point to point");
    case kCurved:
        return StateOf(item_.curved, "line curved");
    case kSelectAll:
        return StateOf(false, LoadResString(467));
    case kSelectNone:
        return StateOf(false, LoadResString(468));
    default:
        return {};
    }
}

// Handles the nine flag check boxes; the execute radios go through OnExecute, and any other id is
// ignored.
void MultiBundleDlgLogic::OnCheck(int id, bool on)
{
    switch (id) {
    case kPlot: item_.plot = on; break;
    case kLegend: item_.legend = on; break;
    case kNameAsLegend: item_.nameAsLegend = on; break;
    case kHideMembers: item_.hideMembers = on; break;
    case kMemberLegend: item_.memberLegend = on; break;
    case kMemberNameAsLegend: item_.memberNameAsLegend = on; break;
    case kClosed: item_.closed = on; break;
    case kCurved: item_.curved = on; break;
    case kSplit: item_.split = on; break;
    default: break;
    }
}

void MultiBundleDlgLogic::OnRowCheck(int row, bool on)
{
    // A row index outside the list is ignored, so checks_ is never written past its end.
    if (row >= 0 && row < static_cast<int>(checks_.size())) {
        checks_[static_cast<std::size_t>(row)] = on;
    }
}

void MultiBundleDlgLogic::OkStep()
{
    // The members are rebuilt from scratch: with rows A, B, C and B, C ticked they become B's and
    // C's static ids, and any member that is not listed is dropped.
    item_.memberIds.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (checks_[i]) {
            item_.memberIds.push_back(rows_[i].staticId);
        }
    }
}

void MultiBundleDlgLogic::WriteBack(ColorPlotData& item, ItemSheetShared&) const
{
    // Only a MultipointBundle target takes the edits; any other item is left unchanged, and the
    // shared sheet data is not used.
    if (auto* bundle = dynamic_cast<MultipointBundle*>(&item); bundle != nullptr) {
        bundle->CopyFrom(item_);
    }
}

}  // namespace Brisol
