/*
 * Presents the parsed summary table to Qt views. Fill replaces the whole table inside a model
 * reset, so attached views drop their old rows and columns. The read methods map view indexes
 * straight onto the table, except that column 0 shows the one-based row number.
 */
#include "app/summary/qt/SummaryTableModel.h"

namespace Brisol {

void SummaryTableModel::Fill(std::string_view text)
{
    beginResetModel();
    table_.Fill(text);
    endResetModel();
}

int SummaryTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent would ask for the children of a cell, and a flat table has none, so only the
    // root reports rows and columns.
    return parent.isValid() ? 0 : table_.RowCount();
}

int SummaryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.ColumnCount();
}

QVariant SummaryTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    if (index.column() == 0) {
        return QString::number(index.row() + 1);
    }
    const std::string_view cell = table_.Cell(index.row(), index.column());
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

QVariant SummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    return section == 0 ? QString() : QStringLiteral("C%1").arg(section);
}

}  // namespace Brisol
