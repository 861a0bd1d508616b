#pragma once
// The list of a table editor: a table view over the editor's list lines (continuation lines,
// "new->", "   - "), coloured by row mark, with column widths that the user cannot change except
// the row number's. The model asks the Qt-free editor for every text and colour; a table of any
// size is one model, never a widget per row.
#include <QAbstractTableModel>
#include <QTableView>
#include <string>
#include <vector>

namespace Brisol {

class TableEditorModel;

class TableListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableListModel(const TableEditorModel& editor, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The editor's lines or columns changed in number (or everything changed).
    void Rebuild();
    // Whether the editor's lines or columns differ in number from what the view was last told.
    bool CountsChanged() const;
    // Only texts changed.
    void RefreshTexts();
    // Anything may have changed: a reset when the counts changed, else new texts and headers, so
    // that the view keeps its selection.
    void Refresh();

    bool colouring = true;

private:
    const TableEditorModel& editor_;
    // The counts the view knows: they change only inside a reset.
    int lines_ = 0;
    int columns_ = 0;
};

class ColFixListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit ColFixListCtrl(QWidget* parent = nullptr);

    // Every column but the first keeps its width.
    void SetFixedColumns(bool fixed);
    // Applies the column records' widths; the row numbers' column is at least as wide as its
    // widest label ("new->" on the add line) needs.
    void ApplyColumnWidths(const TableEditorModel& editor);
    // The selected list lines, in order.
    std::vector<int> SelectedLines() const;

private:
    // The column width that shows each of `labels` whole in a cell.
    int RowLabelWidth(const std::vector<std::string>& labels) const;
};

}  // namespace Brisol
