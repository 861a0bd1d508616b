#pragma once
// The selected lines of a table editor, one flag per data row plus a last entry for the add line:
// 1 the whole row is selected, 2 the position after a row of which only a continuation line is.
#include "core/SelectNumberList.h"

namespace Brisol {

class TableLineSelectNumberList : public SelectNumberList {
public:
    using SelectNumberList::SelectNumberList;

    // The entries with bit 0 set, the add line's entry not counted.
    int CountSelectedDataLines() const;
    // True when a data row (not the add line) is selected whole.
    bool AnyDataRowSelected() const { return CountSelectedDataLines() > 0; }
};

}  // namespace Brisol
