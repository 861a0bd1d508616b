// The item-selection dialog's decisions.
#include "dialogs/item/GenericItemSelectDlgLogic.h"

#include "controls/DpiScaling.h"
#include "dialogs/item/ItemNumberText.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"

namespace Brisol {

// reset_ starts true when the request carried a negative id, so Answer gives -1 until a row is
// selected.
GenericItemSelectDlgLogic::GenericItemSelectDlgLogic(const GenericItemSelectRequest& request)
    : request_(request), chosenId_(request.chosenId), reset_(request.chosenId < 0)
{
    // Without a diagram the row list stays empty, and ChosenRow then finds no row.
    if (request_.diagram != nullptr) {
        ItemSelectFilter filter;
        filter.kinds = {ItemKind::Rgbw, ItemKind::Multipoint, ItemKind::RgbwExtend, ItemKind::MultiExtend};
        filter.kindColumn = true;
        filter.excludedId = request_.excludedId;
        // The list takes the four item kinds, leaves out the excluded id, and shows a kind column.
        rows_ = FillItemSelectList(request_.diagram->items, request_.numberByStaticId, filter);
    }
}

std::vector<ListColumn> GenericItemSelectDlgLogic::Columns() const
{
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    return SetupItemSelectColumns(scale.xScale, true, false);
}

std::string GenericItemSelectDlgLogic::LabelText() const
{
    // A chosen id that no item in the diagram carries gives an empty label.
    if (ItemPosition(request_.diagram, chosenId_) < 0) {
        return {};
    }
    return ItemNumberText(request_.diagram, request_.numberByStaticId, chosenId_);
}

int GenericItemSelectDlgLogic::ChosenRow() const
{
    const int position = ItemPosition(request_.diagram, chosenId_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Rows hold item positions rather than ids, so the id is first turned into its position; a
        // negative position matches no row, giving -1.
        if (position >= 0 && rows_[i].itemIndex == position) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GenericItemSelectDlgLogic::OnRowSelected(int row)
{
    // An out-of-range row, including -1 for no selection, keeps the current choice.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || request_.diagram == nullptr) {
        return;
    }
    const auto index = static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)].itemIndex);
    // An index past the end of the items, or a null item, is ignored as well.
    if (index < request_.diagram->items.size() && request_.diagram->items[index] != nullptr) {
        chosenId_ = request_.diagram->items[index]->staticId;
        reset_ = false;
    }
}

void GenericItemSelectDlgLogic::OnRest()
{
    chosenId_ = -1;
    reset_ = true;
}

GenericItemSelectAnswer GenericItemSelectDlgLogic::Answer() const
{
    GenericItemSelectAnswer answer;
    // The id is checked against the diagram again here, so an id that names no item answers -1
    // even without a reset.
    answer.chosenId = !reset_ && ItemPosition(request_.diagram, chosenId_) >= 0 ? chosenId_ : -1;
    return answer;
}

}  // namespace Brisol
