/*
 * Couples the table editor state in editor_ with a list view and a single CCREntEdit, which is
 * moved over whichever cell is being edited. A press on a cell starts an edit and shows the
 * editor. In the event filter, Return, Enter, Tab and Backtab commit and step to the next or
 * previous cell, Escape cancels, and focus moving elsewhere in the window ends the edit. busy_ is
 * raised around each call that commits or hides the editor, so the focus changes those calls cause
 * are not taken as a second commit. Until Attach runs, the list and editor calls do nothing.
 */
#include "controls/qt/TableEditCtrl.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColFixListCtrl.h"
#include "controls/qt/TableEditOne.h"

namespace Brisol {

TableEditCtrl::TableEditCtrl(QObject* parent) : QObject(parent) {}

void TableEditCtrl::Attach(ColFixListCtrl* list, CCREntEdit* editor)
{
    list_ = list;
    cellEditor_ = editor;
    // The list model reads from editor_, so refreshing the model shows the editor's current table.
    model_ = new TableListModel(editor_, this);
    list->setModel(model_);
    list->SetFixedColumns(true);
    editor->flags.enterMoves = true;
    editor->flags.tabMoves = true;
    editor->keyDown = true;
    editor->installEventFilter(this);
    // The editor stays hidden and disabled until a cell is pressed.
    HideEditor();
    connect(list, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { Pressed(index.row(), index.column()); });
    connect(editor, &CCREntEdit::commitRequested, this, &TableEditCtrl::FinishEdit);
    RefreshList();
}

void TableEditCtrl::RefreshList()
{
    // Before Attach there is no model or list, so this does nothing.
    if (model_ == nullptr) {
        return;
    }
    model_->Refresh();
    list_->ApplyColumnWidths(editor_);
}

void TableEditCtrl::ReplaceTable(const S2d_fmap& table)
{
    HideEditor();
    editor_.ReplaceTable(table);
    RefreshList();
}

void TableEditCtrl::Pressed(int line, int column)
{
    // A press during a commit, or on a cell that BeginEditAt refuses, leaves the editor hidden.
    if (busy_ || !editor_.BeginEditAt(line, column)) {
        return;
    }
    ShowEditor();
}

void TableEditCtrl::ShowEditor()
{
    if (list_ == nullptr || cellEditor_ == nullptr) {
        return;
    }
    const QModelIndex index = model_->index(editor_.EditRow() * editor_.LinesPerRow(), editor_.EditColumn());
    list_->scrollTo(index);
    const QRect cell = list_->visualRect(index);
    QWidget* parent = cellEditor_->parentWidget();
    // The cell's rectangle is mapped from the viewport through the top-level window into the
    // editor's parent, so the editor lands on the cell whichever widget holds it.
    const QPoint topLeft = parent != nullptr ? list_->viewport()->mapTo(parent->window(), cell.topLeft()) : cell.topLeft();
    const QPoint inParent = parent != nullptr ? parent->mapFrom(parent->window(), topLeft) : topLeft;
    cellEditor_->setGeometry(QRect(inParent, cell.size()));
    cellEditor_->setText(QString::fromStdString(editor_.EditorText()));
    cellEditor_->setEnabled(true);
    cellEditor_->show();
    cellEditor_->raise();
    cellEditor_->setFocus();
    cellEditor_->selectAll();
}

void TableEditCtrl::HideEditor()
{
    if (cellEditor_ != nullptr) {
        const bool wasBusy = busy_;
        busy_ = true;  // hiding moves the focus: no commit from that
        cellEditor_->hide();
        cellEditor_->setEnabled(false);
        // The previous value is restored rather than cleared, so hiding inside a busy section
        // leaves it busy.
        busy_ = wasBusy;
    }
}

void TableEditCtrl::AfterEdit(bool changed)
{
    if (changed) {
        // A change in the number of rows or lines rebuilds the whole list with its column widths;
        // otherwise only the texts are refreshed.
        if (model_->CountsChanged()) {
            RefreshList();
        } else {
            model_->RefreshTexts();
        }
        emit tableChanged();
    }
}

bool TableEditCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Events reach the editing logic only while an edit is open and no commit is running;
    // everything else passes through.
    if (watched != cellEditor_ || busy_ || !editor_.Editing()) {
        return QObject::eventFilter(watched, event);
    }
    // The text is read before the key is handled, so a move or end commits what was typed.
    const std::string text = cellEditor_->text().toStdString();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int direction = 0;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            direction = 1;
            break;
        case Qt::Key_Backtab:
            direction = -1;
            break;
        case Qt::Key_Escape:
            editor_.CancelEdit();
            HideEditor();
            list_->setFocus();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
        busy_ = true;
        // When Move reports true, the list is updated and the editor reopens on the new cell.
        const bool moved = editor_.Move(direction, text);
        busy_ = false;
        if (moved) {
            AfterEdit(true);
            ShowEditor();
        }
        // The navigation keys are consumed even when no move happened, so the line edit never sees
        // them.
        return true;
    }
    // Only a focus loss to another widget in the same window ends the edit.
    if (event->type() == QEvent::FocusOut && FocusMovedWithinWindow(*static_cast<QFocusEvent*>(event), *cellEditor_)) {
        busy_ = true;
        const bool closed = editor_.EndEdit(text);
        busy_ = false;
        if (closed) {
            HideEditor();
            AfterEdit(true);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TableEditCtrl::FinishEdit()
{
    if (!editor_.Editing() || cellEditor_ == nullptr) {
        return;
    }
    busy_ = true;
    editor_.FinishEdit(cellEditor_->text().toStdString());
    busy_ = false;
    HideEditor();
    AfterEdit(true);
}

TableLineSelectNumberList TableEditCtrl::SelectedRows() const
{
    return editor_.SelectedRows(list_ != nullptr ? list_->SelectedLines() : std::vector<int>{});
}

bool TableEditCtrl::EditSelectedRow()
{
    FinishEdit();
    const int line = list_ != nullptr && list_->currentIndex().isValid() ? list_->currentIndex().row() : 0;
    const int row = editor_.RowOfLine(line);
    const bool written = EditRowInDialog(editor_, row, list_);
    if (written) {
        RefreshList();
        emit tableChanged();
    }
    // The row is reselected after the dialog, whether or not anything was written.
    SelectRow(row);
    return written;
}

void TableEditCtrl::SelectRow(int row)
{
    if (list_ == nullptr || model_ == nullptr) {
        return;
    }
    // The row is selected by its first list line in column 0.
    const QModelIndex index = model_->index(row * editor_.LinesPerRow(), 0);
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
    list_->setFocus();
}

}  // namespace Brisol
