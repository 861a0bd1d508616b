#pragma once
// A read-only text table whose user selects a rectangle of cells with the mouse (dragging scrolls
// when the pointer leaves the view, one step each 60 ms) or the arrow keys, Shift extending it,
// and copies it with Ctrl+C. Column 0 holds row headers and is never selected. The selection is the
// Qt-free selection's; the view paints it.
#include <QTableView>
#include <QTimer>

#include "controls/TableViewSelection.h"

class QLabel;

namespace Brisol {

class TableViewCtrl : public QTableView {
    Q_OBJECT
public:
    explicit TableViewCtrl(QWidget* parent = nullptr);

    // The selected cells as text (TAB between cells, CR LF between rows).
    std::string SelectionText() const;
    void MoveCurrentCell(CellPos cell, bool shift);
    // The table shown (the view does not own it); the selection starts empty.
    void SetTableModel(QAbstractItemModel* model);
    // The row-header column keeps its width.
    void SetFixedFirstColumn(bool fixed);

    TableViewSelection selection;
    bool focusStyle = true;
    // Shows the current cell's text, when set.
    QLabel* textWindow = nullptr;

signals:
    // Ctrl+C: the owner puts the selection on the clipboard.
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CellPos CellAt(const QPoint& point) const;
    void AutoScroll();
    void EndDrag();

    QTimer scrollTimer_;
    QPoint lastPointer_;
};

}  // namespace Brisol
