#pragma once
// The summary table as the summary window's table view reads it: column 0 the row number, the
// other columns the fields, titled "C1", "C2", ...
#include <QAbstractTableModel>
#include <string_view>

#include "app/summary/SummaryTable.h"

namespace Brisol {

class SummaryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the table by the one read from `text`.
    void Fill(std::string_view text);
    const SummaryTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    SummaryTable table_;
};

}  // namespace Brisol
