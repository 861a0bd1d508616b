#pragma once
// The item list of the main window, the Item Bundler page and the item selection dialog: a table over
// the rows that the model's item table gives (number, kind image, name, scale, points, line and
// marker), one row per item in list order.
#include <QAbstractTableModel>
#include <QTableView>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "dialogs/item/ItemListCtrlLogic.h"
#include "model/ItemListTable.h"

namespace Brisol {

class ItemListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Column 0 holds the check box, column 2 the kind image.
    static constexpr int kCheckColumn = 0;
    static constexpr int kKindColumn = 2;

    using QAbstractTableModel::QAbstractTableModel;
    void SetColumns(const ItemListLayout& layout);
    const ListColumn& Column(int column) const { return layout_.columns[static_cast<std::size_t>(column)]; }
    void SetRows(std::vector<ItemListRow> rows);
    const std::vector<ItemListRow>& Rows() const { return rows_; }
    // Sets or clears every row's check at once (no `checkChanged`).
    void SetAllChecked(bool checked);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A tick of the plot check box goes to `checkChanged` (row, ticked), which may refuse it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    std::function<bool(int, bool)> checkChanged;

private:
    ItemListLayout layout_;
    std::vector<ItemListRow> rows_;
};

class ItemListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit ItemListCtrl(QWidget* parent = nullptr);
    ItemListModel& Model() { return model_; }
    ItemListCtrlLogic& Logic() { return logic_; }
    // The columns for the width mode ("ITEMLISTWIDTH") at the DPI scale: the mode's widths are the
    // columns' least widths. The item dialogs ask for the selection variant.
    void SetupColumns(double dpiScale, int widthMode, bool selectionMode = false);
    // Shows `rows` with no row selected or current; a column grows to its widest text or header, and
    // never below its least width.
    void SetRows(std::vector<ItemListRow> rows);
    // The selected row, or -1.
    int SelectedRow() const;
    // Selects `row` (-1: none).
    void SelectRow(int row);

    // --- Row drag ---------------------------------------------------------------------------------
    // The image dragged with the pointer: the list's own rendering of `row` with its red halved.
    QImage RowDragImage(int row);
    // Shows `image` as the drag image and follows the pointer until the left button is released
    // (rowDropped), Escape is pressed or the mouse is lost.
    void BeginRowDrag(const QImage& image);
    bool Dragging() const { return dragImage_ != nullptr; }
    void CancelRowDrag();
    // The pointer's height `y` (viewport pixels) in rows from the first row, fractional.
    double RowPosition(int y) const;

signals:
    void contextMenuAt(QPoint globalPosition);
    void deletePressed();
    void enterPressed();
    // A drag of the selected row begins (the list asks whether it may).
    void rowDragStarted();
    void rowDropped(double rowPosition, bool copy);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The selected row becomes the current row; the former one is drawn again.
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void FitColumns();
    void MoveDragImage(int y);
    // While the pointer rests beyond the list's top or bottom band, the list scrolls a row.
    void AutoScroll();
    void UpdateRow(int row);

    ItemListModel model_;
    ItemListCtrlLogic logic_;
    std::array<int, kItemListColumnCount> leastWidths_{};
    QPoint pressPoint_;
    bool pressed_ = false;
    QWidget* dragImage_ = nullptr;
    int dragY_ = 0;
    QTimer* scrollTimer_ = nullptr;
};

}  // namespace Brisol
