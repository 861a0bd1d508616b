#pragma once
// The two operations of the view on the item selected in the item list: its summary (to the
// clipboard and the summary window) and its drawn figure as number text (to the clipboard). The
// diagram is prepared where the view renders; `done` runs when the operation has ended. The caller
// holds the view's busy state until then.
#include <functional>
#include <span>

namespace Brisol {

class CVelkoraDoc;
class SummaryViewPort;

// The item list's selection: the selected row (-1 for none) and the list's row-to-item table.
struct ItemListSelection {
    int row = -1;
    std::span<const int> rowToItem;
};

void SummarizeSelectedItem(CVelkoraDoc& doc, SummaryViewPort& view, const ItemListSelection& selection,
                           std::function<void()> done);
void CopySelectedItemShape(CVelkoraDoc& doc, SummaryViewPort& view, const ItemListSelection& selection,
                           std::function<void()> done);

}  // namespace Brisol
