/*
 * Counts the entries for which IsSelected holds, leaving out the last entry, which stands for the
 * add line.
 */
#include "controls/TableLineSelectNumberList.h"

namespace Brisol {

int TableLineSelectNumberList::CountSelectedDataLines() const
{
    int count = 0;
    for (int i = 0; i + 1 < Count(); ++i) {
        if (IsSelected(i)) {
            ++count;
        }
    }
    return count;
}

}  // namespace Brisol
