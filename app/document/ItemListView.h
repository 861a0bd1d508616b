#pragma once
// What the item commands need of the view: its busy state, the graph update and the item list as
// rows mapped to item positions. Qt-free: the view implements it, tests record it.
#include <vector>

namespace Brisol {

class ItemListView {
public:
    virtual ~ItemListView() = default;
    // Takes the busy state for one command; false (after a beep) when it is taken.
    virtual bool BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // The graph update of `level` (-1: the picture waits for the next update).
    virtual void UpdateGraph(int level) = 0;
    // Fills the list again from the diagram, in list order.
    virtual void RefillItemList() = 0;
    // The row map: the item position that each row shows.
    virtual std::vector<int> RowItems() const = 0;
    // The selected row, or -1.
    virtual int SelectedRow() const = 0;
    // Selects `row` (-1: none) and repaints the list.
    virtual void SelectRow(int row) = 0;
    virtual void EnsureRowVisible(int row) = 0;
    // The list's vertical scroll position, in rows, and a scroll back to one read before.
    virtual int ListScrollPosition() const = 0;
    virtual void RestoreListScroll(int position) = 0;
};

}  // namespace Brisol
