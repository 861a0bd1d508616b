/*
 * A list whose cells are edited through a TableEditCtrl that holds the table. Each command works
 * on a copy of the editor's table. When a command changes that copy, TakeTable hands it back,
 * selects a row and emits tableChanged. Each entry point first calls FinishEdit, so a half-typed
 * cell is written before the table is copied. The context menu is rebuilt on each right click from
 * the ten texts, greyed as AvailableTableCommands says.
 */
#include "controls/qt/TableDataEditCtrl.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "controls/qt/CCREntEdit.h"

namespace Brisol {

TableDataEditCtrl::TableDataEditCtrl(const QStringList& menuTexts, QWidget* parent)
    : ColFixListCtrl(parent), menuTexts_(menuTexts)
{
    // The cell editor is a child of the viewport; Attach takes over the model, the navigation keys
    // and the editor's placement.
    auto* editor = new CCREntEdit(viewport());
    editor->setObjectName(QStringLiteral("c1355"));
    edit_.Editor().policy.marks = RowMarkRule::FirstTwoKeysWide;
    edit_.Attach(this, editor);
    // Fewer than ten texts are padded with their ids ("4", "5", …), so BuildMenu's menuTexts_[id -
    // 1] stays in range.
    while (menuTexts_.size() < 10) {
        menuTexts_.append(QString::number(menuTexts_.size() + 1));
    }
}

void TableDataEditCtrl::SetTable(const S2d_fmap& table, const std::vector<std::string>& headers, int extraLines)
{
    headers_ = headers;
    TableEditorModel& editor = edit_.Editor();
    // The size and headers are set first; ReplaceTable then loads the values and refreshes the
    // list.
    editor.SetTableSize(table.Columns(), table.Rows());
    editor.SetColumnHeaders(table.Columns(), headers_);
    editor.SetLinesPerRow(extraLines);
    edit_.ReplaceTable(table);
}

void TableDataEditCtrl::TakeTable(const S2d_fmap& table, int row)
{
    edit_.ReplaceTable(table);
    // The row is clamped to 0..Rows(), so a negative row such as −1 selects row 0.
    edit_.SelectRow(std::clamp(row, 0, table.Rows()));
    emit edit_.tableChanged();
}

QMenu* TableDataEditCtrl::BuildMenu()
{
    edit_.FinishEdit();
    // The previous menu is deleted before a new one is built, so at most one exists at a time.
    delete menu_;
    menu_ = new QMenu(this);
    const std::array<bool, 10> available = AvailableTableCommands(edit_.SelectedRows());
    for (int id = 1; id <= 10; ++id) {
        // Separators before ids 2, 8 and 10 split the ten commands into four groups.
        if (id == 2 || id == 8 || id == 10) {
            menu_->addSeparator();
        }
        QAction* action = menu_->addAction(menuTexts_[id - 1]);
        // The id stored in the action lets contextMenuEvent turn the chosen action back into a
        // TableCommand.
        action->setData(id);
        action->setEnabled(available[static_cast<std::size_t>(id - 1)]);
    }
    return menu_;
}

void TableDataEditCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    QAction* chosen = BuildMenu()->exec(event->globalPos());
    if (chosen != nullptr) {
        RunCommand(static_cast<TableCommand>(chosen->data().toInt()));
    }
}

void TableDataEditCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    event->accept();
    // Continuation lines of a multi-line row are ignored; only a row's first line opens the
    // dialog.
    if (index.isValid() && !edit_.Editor().IsContinuationLine(index.row())) {
        setCurrentIndex(index);
        edit_.EditSelectedRow();
    }
}

void TableDataEditCtrl::RunCommand(TableCommand command)
{
    edit_.FinishEdit();
    const TableLineSelectNumberList selection = edit_.SelectedRows();
    const TableEditorModel& editor = edit_.Editor();
    S2d_fmap table = editor.Table();
    // `after` is worked out from the selection and the lines per row before the switch; only the
    // "after" commands use it.
    const int after = InsertionPointAfterSelection(selection, table.Rows(), editor.LinesPerRow());
    switch (command) {
    case TableCommand::EditRow:
        edit_.EditSelectedRow();
        return;
    case TableCommand::Cut:
        // Rows are deleted only when the copy succeeded, so a failed copy loses nothing.
        if (CopySelectedRows(table, selection)) {
            TakeTable(table, DeleteSelectedRows(table, selection));
        }
        return;
    case TableCommand::Copy:
        CopySelectedRows(table, selection);
        return;
    case TableCommand::PasteOver:
        if (PasteOverSelectedRows(table, selection)) {
            TakeTable(table, FirstMarkedEntry(selection));
        }
        return;
    case TableCommand::InsertClipboardBefore:
    case TableCommand::InsertClipboardAfter: {
        // "Before" inserts at the first marked row and "after" at the row past the selection; the
        // table is taken over only when at least one row was inserted.
        const int at = command == TableCommand::InsertClipboardBefore ? FirstMarkedEntry(selection) : after;
        if (InsertClipboardRows(table, at) > 0) {
            TakeTable(table, at);
        }
        return;
    }
    case TableCommand::Delete: {
        const int first = DeleteSelectedRows(table, selection);
        // A negative result means nothing was deleted, and the table is left as it is.
        if (first >= 0) {
            TakeTable(table, first);
        }
        return;
    }
    case TableCommand::InsertBlankBefore:
        TakeTable(table, InsertBlankRow(table, FirstMarkedEntry(selection)));
        return;
    case TableCommand::InsertBlankAfter:
        TakeTable(table, InsertBlankRow(table, after));
        return;
    case TableCommand::SelectAll: {
        clearSelection();
        const auto mode = selectionMode();
        setSelectionMode(QAbstractItemView::MultiSelection);
        for (int r = 0; r < table.Rows(); ++r) {
            selectRow(r * editor.LinesPerRow());
        }
        setSelectionMode(mode);
        setFocus();
        return;
    }
    }
}

void TableDataEditCtrl::CopyToClipboard()
{
    edit_.FinishEdit();
    CopyWholeTable(edit_.Editor().Table());
}

void TableDataEditCtrl::PasteByRows()
{
    edit_.FinishEdit();
    S2d_fmap table = edit_.Editor().Table();
    // The bool selects row-wise (true) or column-wise (false) pasting; after a successful paste
    // row 0 is selected.
    if (PasteClipboardNumbers(table, true)) {
        TakeTable(table, 0);
    }
}

void TableDataEditCtrl::PasteByColumns()
{
    edit_.FinishEdit();
    S2d_fmap table = edit_.Editor().Table();
    if (PasteClipboardNumbers(table, false)) {
        TakeTable(table, 0);
    }
}

}  // namespace Brisol
