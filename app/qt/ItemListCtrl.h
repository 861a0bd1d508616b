#pragma once
// The form's item list: a table over the rows that the model's item table gives (number, kind
// image, name, scale, points, line and marker), one row per plot item in list order.
#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "model/ItemListTable.h"

namespace Brisol {

class ItemListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetColumns(const ItemListLayout& layout);
    void SetRows(std::vector<ItemListRow> rows);
    const std::vector<ItemListRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ItemListLayout layout_;
    std::vector<ItemListRow> rows_;
};

class ItemListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit ItemListCtrl(QWidget* parent = nullptr);
    ItemListModel& Model() { return model_; }
    // The columns for the width mode ("ITEMLISTWIDTH") at the DPI scale.
    void SetupColumns(double dpiScale, int widthMode);
    void SetRows(std::vector<ItemListRow> rows);
    // The selected row, or -1.
    int SelectedRow() const;

private:
    ItemListModel model_;
};

}  // namespace Brisol
