#pragma once
// The short item-selection lists of the item and option dialogs, as rows of texts: number, kind
// (optional), name and scale of each item that a filter accepts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ItemKind.h"
#include "model/ListColumn.h"

namespace Brisol {

class ColorPlotData;

// "No", "Name" and "Scale", with `kindColumn` "item" after "No"; with `markOption` the name
// header reads "O/X: Name".
std::vector<ListColumn> SetupItemSelectColumns(double dpiScale, bool kindColumn, bool markOption);

struct ItemSelectFilter {
    // Kinds that get a row; none accepted gives an empty list.
    std::vector<ItemKind> kinds;
    // When given, only items of these scale types get a row.
    std::optional<std::vector<int>> scaleTypes;
    bool kindColumn = false;
    // The item with this static id gets no row.
    int excludedId = -1;
    // Names read " O : name" or " X : name" by the item's plot flag.
    bool marks = false;
};

struct ItemSelectRow {
    int itemIndex = 0;  // position of the item in the list given
    std::vector<std::string> cells;
};

// The rows of the accepted items in list order; items are numbered by static id or, with
// `numberByStaticId` off, by their order index.
std::vector<ItemSelectRow> FillItemSelectList(const std::vector<std::unique_ptr<ColorPlotData>>& items,
                                              bool numberByStaticId, const ItemSelectFilter& filter);

}  // namespace Brisol
