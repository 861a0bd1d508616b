/*
 * Shows the item table in a read-only table view with single-row selection. SetupColumns takes the
 * column layout from SetupItemListColumns and sizes the columns. SetRows replaces the rows, and
 * the model answers each cell from the stored rows and layout. Both setters reset the whole model,
 * so the view queries everything again.
 */
#include "app/qt/ItemListCtrl.h"

#include <QHeaderView>
#include <QIcon>

namespace Brisol {
namespace {

// Column 0 shows the plot flag, column 2 the kind image.
constexpr int kCheckColumn = 0;
constexpr int kKindColumn = 2;

// The kind images: small SVG pictures in the resources, by image number.
QIcon KindIcon(int image)
{
    // Image numbers below 3 have no picture, so their entries are empty and never used.
    static const char* const kNames[] = {"", "", "", "rgbw", "multipoint", "overlap", "difference", "rgbw-transform",
                                         "multipoint-transform", "wavelength-locus", "blackbody-locus", "bundler"};
    // For example, image 4 gives ":/velkora/items/multipoint.svg", while image 2 or 12 gives an
    // empty icon.
    if (image < 3 || image >= static_cast<int>(std::size(kNames))) {
        return {};
    }
    return QIcon(QStringLiteral(":/velkora/items/%1.svg").arg(QLatin1String(kNames[image])));
}

}  // namespace

void ItemListModel::SetColumns(const ItemListLayout& layout)
{
    beginResetModel();
    layout_ = layout;
    endResetModel();
}

void ItemListModel::SetRows(std::vector<ItemListRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ItemListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ItemListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kItemListColumnCount;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
    // An index beyond the stored rows answers an empty value.
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const ItemListRow& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    // Text columns read the row's cells by column number; the check column shows only a check box,
    // and the kind column only its icon.
    if (role == Qt::DisplayRole && column != kCheckColumn && column != kKindColumn) {
        return QString::fromStdString(row.cells[static_cast<std::size_t>(column)]);
    }
    if (role == Qt::CheckStateRole && column == kCheckColumn) {
        return row.checked ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DecorationRole && column == kKindColumn) {
        return KindIcon(row.image);
    }
    return {};
}

QVariant ItemListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Anything but a horizontal display header inside the column count falls back to the base
    // class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kItemListColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromStdString(layout_.columns[static_cast<std::size_t>(section)].header);
}

ItemListCtrl::ItemListCtrl(QWidget* parent) : QTableView(parent), model_(this)
{
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    setWordWrap(false);
}

void ItemListCtrl::SetupColumns(double dpiScale, int widthMode)
{
    const ItemListLayout layout = SetupItemListColumns(false, dpiScale, widthMode);
    model_.SetColumns(layout);
    // Each column takes the width that the layout computed for this DPI scale and width mode.
    for (int i = 0; i < kItemListColumnCount; ++i) {
        setColumnWidth(i, layout.columns[static_cast<std::size_t>(i)].width);
    }
    setIconSize(QSize(layout.iconSide, layout.iconSide));
}

void ItemListCtrl::SetRows(std::vector<ItemListRow> rows)
{
    model_.SetRows(std::move(rows));
}

int ItemListCtrl::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With single selection at most one row is selected; no selection gives -1.
    return rows.isEmpty() ? -1 : rows.front().row();
}

}  // namespace Brisol
