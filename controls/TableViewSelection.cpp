/*
 * Keeps a rectangular cell selection as an anchor and a current cell, moves them on clicks and
 * arrow keys, and joins the selected cells into text through a formatter the caller passes in.
 * Rect orders the two corners, so the selection works whichever way it was drawn.
 */
#include "controls/TableViewSelection.h"

#include <algorithm>

namespace Brisol {

CellRect TableViewSelection::Rect() const
{
    return {std::min(anchor.column, current.column), std::min(anchor.row, current.row),
            std::max(anchor.column, current.column), std::max(anchor.row, current.row)};
}

void TableViewSelection::MoveCurrentCell(CellPos cell, bool shift)
{
    current = cell;
    // Without Shift, or with no selection yet, the anchor follows the current cell, so the
    // rectangle shrinks to that one cell.
    if (!shift || !HasSelection()) {
        anchor = cell;
    }
}

bool TableViewSelection::Arrow(ArrowKey key, bool shift)
{
    if (dragging || !HasSelection()) {
        return false;
    }
    CellPos cell = current;
    switch (key) {
    case ArrowKey::Left:
        // Column 0 holds the row headers, so a left move stops at column 1.
        cell.column = std::max(cell.column - 1, 1);
        break;
    case ArrowKey::Right:
        // The inner max keeps the bound at 1 even for a table of 0 or 1 columns; with columns 1,
        // min(c + 1, 1) pins the cell to column 1.
        cell.column = std::min(cell.column + 1, std::max(columns - 1, 1));
        break;
    case ArrowKey::Up:
        cell.row = std::max(cell.row - 1, 0);
        break;
    case ArrowKey::Down:
        // With rows 0, the bound is max(-1, 0) = 0, so the row never goes negative.
        cell.row = std::min(cell.row + 1, std::max(rows - 1, 0));
        break;
    }
    MoveCurrentCell(cell, shift);
    return true;
}

std::string TableViewSelection::SelectionText(const std::function<std::string(int row, int column)>& cellText) const
{
    std::string text;
    if (!HasSelection()) {
        return text;
    }
    const CellRect rect = Rect();
    // For columns 1..2 and rows 0..1 the text reads a TAB b CR LF c TAB d, with separators only
    // between items.
    for (int row = rect.top; row <= rect.bottom; ++row) {
        if (row > rect.top) {
            text += "\r\n";
        }
        for (int column = rect.left; column <= rect.right; ++column) {
            if (column > rect.left) {
                text += '\t';
            }
            text += cellText(row, column);
        }
    }
    return text;
}

}  // namespace Brisol
