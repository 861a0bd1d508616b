#pragma once
// The cell rectangle selected in the read-only table view: an anchor and a current cell, moved by
// the mouse and the arrow keys (Shift extends), never in column 0 (the row headers).
#include <functional>
#include <string>

namespace Brisol {

struct CellPos {
    int column = -1;
    int row = -1;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

struct CellRect {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    bool Contains(CellPos cell) const
    {
        return cell.column >= left && cell.column <= right && cell.row >= top && cell.row <= bottom;
    }
};

enum class ArrowKey { Left, Right, Up, Down };

class TableViewSelection {
public:
    bool HasSelection() const { return anchor.column >= 0 && anchor.row >= 0; }
    // The normalised rectangle of anchor and current cell.
    CellRect Rect() const;
    // Makes `cell` current; without Shift the anchor moves with it.
    void MoveCurrentCell(CellPos cell, bool shift);
    // An arrow key moves the current cell inside columns 1..last and rows 0..last; nothing without
    // an anchor or while dragging. True when it moved.
    bool Arrow(ArrowKey key, bool shift);
    void Clear() { anchor = current = CellPos{}; }

    // The selected cells, TAB between cells, CR LF between rows, nothing after the last.
    std::string SelectionText(const std::function<std::string(int row, int column)>& cellText) const;

    CellPos anchor;
    CellPos current;
    bool dragging = false;
    int columns = 0;
    int rows = 0;
};

}  // namespace Brisol
