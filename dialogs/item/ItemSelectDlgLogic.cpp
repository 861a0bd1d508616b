/*
 * Holds the dialog's checks in two forms kept in step: the check state of each listed row, and the
 * answer's flag per diagram item and per graph area. A row and its flag are joined only through
 * the row's item or area index, so the list order may differ from the diagram's. Each On method
 * updates both sides, and Answer reads the flags at the end.
 */
#include "dialogs/item/ItemSelectDlgLogic.h"

#include <cstddef>

#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

constexpr unsigned kSelectAllText = 467;
constexpr unsigned kSelectNoneText = 468;

template <typename Row>
void SetRowChecks(std::vector<Row>& rows, bool checked)
{
    for (Row& row : rows) {
        row.checked = checked;
    }
}

// Sets the flag of the item or area that row `row` shows; rows beyond the list change nothing.
template <typename Row, typename IndexOf>
void SetRowFlag(std::vector<Row>& rows, std::vector<bool>& flags, int row, bool checked, IndexOf indexOf)
{
    // A row index beyond the list is ignored. A row whose index falls outside the flags still
    // shows its check but sets no flag.
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return;
    }
    Row& shown = rows[static_cast<std::size_t>(row)];
    shown.checked = checked;
    const int index = indexOf(shown);
    if (index >= 0 && index < static_cast<int>(flags.size())) {
        flags[static_cast<std::size_t>(index)] = checked;
    }
}

}  // namespace

ItemSelectDlgLogic::ItemSelectDlgLogic(const ItemSelectRequest& request)
    : caption_(request.title), autoOverlapShown_(request.importMode)
{
    if (request.diagram != nullptr) {
        const ChromaticityFigure& diagram = *request.diagram;
        ItemListFill fill;
        fill.numberByStaticId = request.idealNumbers;
        // Undrawn items are marked only in delete mode.
        fill.markUndrawn = !request.importMode;
        itemRows_ = FillItemList(diagram, fill);
        areaRows_ = FillGraphAreaList(diagram.areas);
        // The flags are sized from the diagram, not from the rows, so areas without a row still
        // have a flag, and it is clear.
        answer_.items.assign(diagram.items.size(), false);
        answer_.areas.assign(diagram.areas.size(), false);
    }
    // Rows are cleared whatever the fill produced. Without a diagram, both lists and both flag
    // vectors stay empty.
    SetRowChecks(itemRows_, false);
    SetRowChecks(areaRows_, false);
    // The auto-import check starts on for an import and off for a delete.
    answer_.autoImportOverlapSources = autoOverlapShown_;
}

std::string ItemSelectDlgLogic::ControlText(int id)
{
    switch (id) {
    case kAllItems:
    case kAllAreas:
        return LoadResString(kSelectAllText);
    case kNoItems:
    case kNoAreas:
        return LoadResString(kSelectNoneText);
    case kAutoOverlap:
        return "Auto Import - Overlap Item Object";
    default:
        return {};
    }
}

void ItemSelectDlgLogic::OnAllItems()
{
    // Every item flag is set, including flags for items that have no row.
    answer_.items.assign(answer_.items.size(), true);
    SetRowChecks(itemRows_, true);
}

void ItemSelectDlgLogic::OnNoItems()
{
    answer_.items.assign(answer_.items.size(), false);
    SetRowChecks(itemRows_, false);
}

void ItemSelectDlgLogic::OnAllAreas()
{
    // Only areas with a row are ticked; an area without one keeps its flag.
    for (const GraphAreaRow& row : areaRows_) {
        if (row.areaIndex >= 0 && row.areaIndex < static_cast<int>(answer_.areas.size())) {
            answer_.areas[static_cast<std::size_t>(row.areaIndex)] = true;
        }
    }
    SetRowChecks(areaRows_, true);
}

void ItemSelectDlgLogic::OnNoAreas()
{
    answer_.areas.assign(answer_.areas.size(), false);
    SetRowChecks(areaRows_, false);
}

void ItemSelectDlgLogic::OnItemCheck(int row, bool checked)
{
    SetRowFlag(itemRows_, answer_.items, row, checked, [](const ItemListRow& shown) { return shown.itemIndex; });
}

void ItemSelectDlgLogic::OnAreaCheck(int row, bool checked)
{
    SetRowFlag(areaRows_, answer_.areas, row, checked, [](const GraphAreaRow& shown) { return shown.areaIndex; });
}

}  // namespace Brisol
