#pragma once
// A table editor attached to a list and a one-value edit box of its dialog: a click on an editable
// cell lays the box on the cell; Enter and Tab commit and move on (Shift+Tab back), past the last
// row onto the add line; Escape closes the box without writing; the focus leaving the box commits
// it. Every decision is the Qt-free editor's.
#include <QObject>
#include <QPointer>

#include "controls/TableEditorModel.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/ColFixListCtrl.h"

namespace Brisol {

class TableEditCtrl : public QObject {
    Q_OBJECT
public:
    explicit TableEditCtrl(QObject* parent = nullptr);

    // Attaches the list and the cell editor (the dialog's box, kept alive by the dialog).
    void Attach(ColFixListCtrl* list, CCREntEdit* editor);
    TableEditorModel& Editor() { return editor_; }
    const TableEditorModel& Editor() const { return editor_; }

    // Lines per row, list columns and widths: after the table or its columns changed. The list
    // keeps its selection unless its lines or columns changed in number.
    void RefreshList();
    // Takes over a table changed outside the editor.
    void ReplaceTable(const S2d_fmap& table);
    // Ends an open edit before a command: a number is committed, other text dropped with a beep.
    void FinishEdit();
    // Opens the one-row dialog on the row of the list's current line.
    bool EditSelectedRow();
    // Selects and shows the first line of data row `row`.
    void SelectRow(int row);
    // The rows of the list's selection.
    TableLineSelectNumberList SelectedRows() const;

    CCREntEdit* CellEditor() const { return cellEditor_; }

signals:
    void tableChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pressed(int line, int column);
    void ShowEditor();
    void HideEditor();
    void AfterEdit(bool changed);

    TableEditorModel editor_;
    QPointer<ColFixListCtrl> list_;
    QPointer<CCREntEdit> cellEditor_;
    TableListModel* model_ = nullptr;
    bool busy_ = false;
};

}  // namespace Brisol
