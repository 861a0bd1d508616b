#pragma once
// The short label under which the lists of items and graph areas show a scale type. Each list has
// its own spelling of some labels.
#include <string>

#include "core/ScaleType.h"

namespace Brisol {

enum class ScaleLabelList {
    ItemTable,     // the item table of the main window and the item dialogs
    GraphAreaList, // the graph-area list of the import dialog
    ItemSelect,    // the short item-selection lists of the dialogs
};

// The label of `type` in `list`. In the item table type 0 names the observer when
// `observerField` is 2 ("1931 xy") or 10 ("1964 xy"); any other field gives "1931/1964". A type
// no list names gives "No Scale".
std::string ScaleListLabel(ScaleLabelList list, ScaleType type, int observerField = 0);

}  // namespace Brisol
