// The item-selection list over its rows.
#include "dialogs/item/qt/ItemSelectListView.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace Brisol {

// The columns are moved in and owned. rows_ binds to the caller's vector, so later changes to it
// are read on the next repaint, and the vector must outlive the model.
ItemSelectModel::ItemSelectModel(std::vector<ListColumn> columns, const std::vector<ItemSelectRow>& rows,
                                 QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), rows_(rows)
{
}

int ItemSelectModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children, so every valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ItemSelectModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ItemSelectModel::data(const QModelIndex& index, int role) const
{
    // Only display text is served; a row index past the end of rows_ yields an empty variant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const ItemSelectRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    // A row with fewer cells than columns shows blanks in the missing columns.
    return column < row.cells.size() ? QString::fromStdString(row.cells[column]) : QString();
}

QVariant ItemSelectModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers have text, taken from each column's header string.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(columns_.size())) {
        return {};
    }
    return QString::fromStdString(columns_[static_cast<std::size_t>(section)].header);
}

ItemSelectListView::ItemSelectListView(std::vector<ListColumn> columns, const std::vector<ItemSelectRow>& rows,
                                       QWidget* parent)
    : QTreeView(parent)
{
    // Widths are copied out first because the columns are then moved into the model.
    std::vector<int> widths;
    for (const ListColumn& column : columns) {
        widths.push_back(column.width);
    }
    setModel(new ItemSelectModel(std::move(columns), rows, this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The last column keeps its given width instead of filling the view.
    header()->setStretchLastSection(false);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        setColumnWidth(static_cast<int>(i), widths[i]);
    }
    // Each selection change, including a clear, emits the new row, or -1.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit rowSelected(SelectedRow()); });
}

int ItemSelectListView::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With single selection there is at most one selected row; none gives -1.
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ItemSelectListView::SelectRow(int row)
{
    const QModelIndex index = model()->index(row, 0);
    // An out-of-range or negative row gives an invalid index and is ignored.
    if (index.isValid()) {
        setCurrentIndex(index);
        // Replaces any selection with the whole of this row.
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

}  // namespace Brisol
