/*
 * Builds the short item-selection lists as text rows. SetupItemSelectColumns gives three or four
 * columns, and FillItemSelectList walks the items in order. It skips the excluded static id, kinds
 * outside the filter and, when a scale list is given, other scale types, and writes cells matching
 * those columns. Each row keeps its item's index in the given list.
 */
#include "model/ItemSelectTable.h"

#include <algorithm>

#include "core/CFormat.h"
#include "model/ColorPlotData.h"
#include "model/ScaleListLabel.h"

namespace Brisol {

// Columns appear in the order of the row cells: number, optional kind, name, scale.
std::vector<ListColumn> SetupItemSelectColumns(double dpiScale, bool kindColumn, bool markOption)
{
    std::vector<ListColumn> columns;
    const auto add = [&](const char* header, int width) {
        columns.push_back(ListColumn{header, ScaledListWidth(dpiScale, width)});
    };
    add("No", 50);
    if (kindColumn) {
        add("item", 100);
    }
    add(markOption ? "O/X: Name" : "Name", 160);
    add("Scale", 70);
    return columns;
}

std::vector<ItemSelectRow> FillItemSelectList(const std::vector<std::unique_ptr<ColorPlotData>>& items,
                                              bool numberByStaticId, const ItemSelectFilter& filter)
{
    // A linear search; an empty kinds list rejects every item, so the result is empty.
    const auto accepted = [](const auto& list, auto value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    std::vector<ItemSelectRow> rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ColorPlotData& item = *items[i];
        // An excludedId of -1 drops nothing unless an item's static id is -1.
        if (item.staticId == filter.excludedId || !accepted(filter.kinds, item.GetKind()) ||
            (filter.scaleTypes && !accepted(*filter.scaleTypes, item.scaleType))) {
            continue;
        }
        ItemSelectRow& row = rows.emplace_back();
        row.itemIndex = static_cast<int>(i);
        row.cells.push_back(CFormat("%d", numberByStaticId ? item.staticId : item.orderIndex));
        if (filter.kindColumn) {
            row.cells.emplace_back(item.GetKindName());
        }
        // With marks on, a plotted item named "A" reads " O : A" and an unplotted one " X : A".
        row.cells.push_back(filter.marks ? CFormat(item.plot ? " O : %s" : " X : %s", item.name.c_str()) : item.name);
        row.cells.push_back(ScaleListLabel(ScaleLabelList::ItemSelect, item.scaleType));
    }
    return rows;
}

}  // namespace Brisol
