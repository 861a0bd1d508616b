/*
 * Fills a line-style list with each position's style name and selects the entry that a code maps
 * to, if it has one.
 */
#include "dialogs/option/LineStyleList.h"

namespace Brisol {

LineStyleListContent LineStyleListOf(LineStyleCode code)
{
    LineStyleListContent content;
    for (int position = 0; position < kLineStyleListEntries; ++position) {
        content.entries.emplace_back(GetLineStyleName(ListIndexToLineStyle(position)));
    }
    const int selected = LineStyleToListIndex(code);
    // An index at or past the entry count leaves the selection empty.
    if (selected < kLineStyleListEntries) {
        content.selected = selected;
    }
    return content;
}

}  // namespace Brisol
