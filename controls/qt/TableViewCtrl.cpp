/*
 * Shows a table whose cell selection lives in the TableViewSelection member, with Qt's own
 * selection switched off. The key and mouse handlers move that selection, and the delegate reads
 * it back when painting. A press starts a drag and the 60 ms timer. Moves and the release extend
 * the selection, while AutoScroll, run by the timer, scrolls when the pointer is outside the
 * viewport and extends the selection to the edge cell nearest it. CellAt maps column 0 to no cell,
 * so the header column never joins the selection.
 */
#include "controls/qt/TableViewCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>

#include "controls/ControlPainting.h"
#include "controls/qt/ColorRefQt.h"
#include "controls/qt/OneLineCells.h"

namespace Brisol {
namespace {

// Paints the cells inside the selection in the selection colours.
class SelectionDelegate : public QStyledItemDelegate {
public:
    explicit SelectionDelegate(TableViewCtrl& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Qt's selected and focus states are cleared so the style draws none of its own highlight;
        // the colours come only from ViewTableCellColours.
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_Selected;
        plain.state &= ~QStyle::State_HasFocus;
        // The selection rectangle is tested in (column, row) order, and column 0 is left out.
        const bool inside = view_.selection.HasSelection() && index.column() > 0 &&
                            view_.selection.Rect().Contains({index.column(), index.row()});
        const CellColours colours = ViewTableCellColours(inside, view_.focusStyle);
        // A negative background leaves the cell to the default painting.
        if (colours.background >= 0) {
            painter->fillRect(option.rect, FromColorRef(static_cast<std::uint32_t>(colours.background)));
            plain.palette.setColor(QPalette::Text, FromColorRef(static_cast<std::uint32_t>(colours.text)));
            // Without clearing the brush the base paint would cover the fill just made.
            plain.backgroundBrush = Qt::NoBrush;
        }
        QStyledItemDelegate::paint(painter, plain, index);
    }

private:
    TableViewCtrl& view_;
};

}  // namespace

TableViewCtrl::TableViewCtrl(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new SelectionDelegate(*this));
    // Qt's selection and editing are off so they do not compete with the member selection.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    ShowCellsOnOneLine(*this);
    scrollTimer_.setInterval(60);
    connect(&scrollTimer_, &QTimer::timeout, this, &TableViewCtrl::AutoScroll);
}

void TableViewCtrl::SetTableModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    selection.Clear();
    // The selection is bounded by the model's counts, column 0 included; a null model gives 0 by
    // 0.
    selection.columns = model != nullptr ? model->columnCount() : 0;
    selection.rows = model != nullptr ? model->rowCount() : 0;
}

void TableViewCtrl::SetFixedFirstColumn(bool fixed)
{
    // Section 0 exists only once the header has at least one column.
    if (horizontalHeader()->count() > 0) {
        horizontalHeader()->setSectionResizeMode(0, fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
    }
}

std::string TableViewCtrl::SelectionText() const
{
    return selection.SelectionText([this](int row, int column) {
        // Cells are read as display text; with no model every cell gives an empty string.
        return model() != nullptr ? model()->index(row, column).data().toString().toStdString() : std::string();
    });
}

void TableViewCtrl::MoveCurrentCell(CellPos cell, bool shift)
{
    // The selection moves first, then the view scrolls to `cell` and the text window shows that
    // cell's text, with or without Shift.
    selection.MoveCurrentCell(cell, shift);
    if (model() != nullptr) {
        scrollTo(model()->index(cell.row, cell.column));
        if (textWindow != nullptr) {
            textWindow->setText(model()->index(cell.row, cell.column).data().toString());
        }
    }
    viewport()->update();
}

CellPos TableViewCtrl::CellAt(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || index.column() < 1) {
        // The default CellPos stands for no cell; the handlers test it by a negative column.
        return {};
    }
    return {index.column(), index.row()};
}

void TableViewCtrl::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C is handled before the arrows; the owner puts the text on the clipboard.
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    std::optional<ArrowKey> arrow;
    switch (event->key()) {
    case Qt::Key_Left:
        arrow = ArrowKey::Left;
        break;
    case Qt::Key_Right:
        arrow = ArrowKey::Right;
        break;
    case Qt::Key_Up:
        arrow = ArrowKey::Up;
        break;
    case Qt::Key_Down:
        arrow = ArrowKey::Down;
        break;
    default:
        // Any other key, paging for one, keeps the table view's own handling.
        QTableView::keyPressEvent(event);
        return;
    }
    // Only when Arrow reports a change are the view scrolled and the text window updated.
    if (selection.Arrow(*arrow, shift)) {
        MoveCurrentCell(selection.current, true);
    }
    event->accept();
}

void TableViewCtrl::mousePressEvent(QMouseEvent* event)
{
    // A click gives the view the keyboard focus, so arrows and Ctrl+C reach it afterwards.
    setFocus();
    const CellPos cell = CellAt(event->position().toPoint());
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    // A click on column 0 or past the cells clears the selection and ends any drag.
    if (cell.column < 0) {
        selection.Clear();
        EndDrag();
        viewport()->update();
        return;
    }
    // A plain click, or Shift with nothing selected, starts a drag. A Shift-click on an existing
    // selection only extends it.
    if (!shift || !selection.HasSelection()) {
        selection.dragging = true;
        lastPointer_ = event->position().toPoint();
        scrollTimer_.start();
    }
    MoveCurrentCell(cell, shift && selection.HasSelection());
}

void TableViewCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!selection.dragging) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    lastPointer_ = event->position().toPoint();
    const CellPos cell = CellAt(lastPointer_);
    // Moves inside the same cell do nothing, so the view is not updated for every pixel.
    if (cell.column >= 0 && !(cell == selection.current)) {
        MoveCurrentCell(cell, true);
    }
}

void TableViewCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (selection.dragging) {
        const CellPos cell = CellAt(event->position().toPoint());
        // A release outside the cells keeps the last cell reached while dragging.
        if (cell.column >= 0) {
            MoveCurrentCell(cell, true);
        }
        EndDrag();
    }
}

void TableViewCtrl::EndDrag()
{
    selection.dragging = false;
    scrollTimer_.stop();
}

void TableViewCtrl::AutoScroll()
{
    const QRect area = viewport()->rect();
    // While the pointer is inside the viewport, the move handler does the work.
    if (area.contains(lastPointer_)) {
        return;
    }
    if (lastPointer_.x() < area.left()) {
        // The view scrolls 20 units sideways and 2 vertically per tick, in scroll-bar units.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 20);
    } else if (lastPointer_.x() > area.right()) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 20);
    }
    if (lastPointer_.y() < area.top()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 2);
    } else if (lastPointer_.y() > area.bottom()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 2);
    }
    // The pointer is clamped to the viewport edge, so a pointer above the view picks the cell in
    // the top visible line.
    const QPoint inside(std::clamp(lastPointer_.x(), area.left(), area.right()),
                        std::clamp(lastPointer_.y(), area.top(), area.bottom()));
    const CellPos cell = CellAt(inside);
    if (cell.column >= 0) {
        // The selection is called directly, skipping MoveCurrentCell's scrollTo and text window
        // update while the timer scrolls.
        selection.MoveCurrentCell(cell, true);
    }
    viewport()->update();
}

}  // namespace Brisol
