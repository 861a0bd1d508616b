#pragma once
// The short item-selection list of the item dialogs: a report-style view, full-row single
// selection, over a model of the rows the logic filled (no widget item per row).
#include <QAbstractTableModel>
#include <QTreeView>
#include <vector>

#include "model/ItemSelectTable.h"

namespace Brisol {

class ItemSelectModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    ItemSelectModel(std::vector<ListColumn> columns, const std::vector<ItemSelectRow>& rows, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ListColumn> columns_;
    const std::vector<ItemSelectRow>& rows_;
};

class ItemSelectListView final : public QTreeView {
    Q_OBJECT
public:
    // The rows stay the caller's and must outlive the view.
    ItemSelectListView(std::vector<ListColumn> columns, const std::vector<ItemSelectRow>& rows,
                       QWidget* parent = nullptr);

    // The selected row; -1 for none.
    int SelectedRow() const;
    void SelectRow(int row);

signals:
    // The selection moved to `row` (-1: none).
    void rowSelected(int row);
};

}  // namespace Brisol
