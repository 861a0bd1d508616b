/*
 * ItemListModel serves the item rows to the table: the text of each cell, the check state of
 * column 0 and a kind icon chosen by the row's image number. It passes check toggles to the
 * `checkChanged` callback, which may refuse them. ItemListCtrl shows the model through
 * ItemListDelegate. It sizes columns from the least widths that SetupColumns stores, tells
 * `logic_` which row is selected, and turns keys and the context menu into signals. A row drag
 * runs in this order: moving past the drag distance emits rowDragStarted, the receiver calls
 * BeginRowDrag, a label follows the pointer and a timer scrolls near the edges, and a release
 * emits rowDropped with a fractional row and a copy flag. Escape or focus loss ends the drag
 * without a drop.
 */
#include "dialogs/item/qt/ItemListCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "controls/qt/OneLineCells.h"
#include "dialogs/item/qt/ItemListDelegate.h"

namespace Brisol {
namespace {

// Distance from the list's top and bottom edge within which a resting drag scrolls the list, and
// the scroll's period.
constexpr int kAutoScrollBand = 17;
constexpr int kAutoScrollMs = 20;
// A drag may not scroll the top row beyond the item count less this.
constexpr int kAutoScrollLastRows = 5;

// The kind images: small SVG pictures in the resources, by image number, each read once.
QIcon KindIcon(int image)
{
    // Images 0 to 2 have empty names and get no icon.
    static const char* const kNames[] = {"", "", "", "rgbw", "multipoint", "overlap", "difference", "rgbw-transform",
                                         "multipoint-transform", "wavelength-locus", "blackbody-locus", "bundler"};
    // The icons are built on the first call and reused after it.
    static const std::vector<QIcon> icons = [] {
        std::vector<QIcon> made(std::size(kNames));
        for (std::size_t i = 3; i < made.size(); ++i) {
            made[i] = QIcon(QStringLiteral(":/velkora/items/%1.svg").arg(QLatin1String(kNames[i])));
        }
        return made;
    }();
    // An image number out of range yields a null icon, and the delegate then paints only the
    // cell's white fill.
    if (image < 3 || image >= static_cast<int>(icons.size())) {
        return {};
    }
    return icons[static_cast<std::size_t>(image)];
}

}  // namespace

void ItemListModel::SetColumns(const ItemListLayout& layout)
{
    // The reset makes the view drop its cached headers and rows.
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

void ItemListModel::SetAllChecked(bool checked)
{
    for (ItemListRow& row : rows_) {
        row.checked = checked;
    }
    // The change covers all rows from the check column to the last column. An empty list is
    // skipped because index(-1, …) would be invalid.
    if (!rows_.empty()) {
        emit dataChanged(index(0, kCheckColumn), index(rowCount() - 1, columnCount() - 1));
    }
}

int ItemListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no valid parent has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ItemListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kItemListColumnCount;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const ItemListRow& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    // `cells` is indexed by column, so every row must hold a cell for each column.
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
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kItemListColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromStdString(layout_.columns[static_cast<std::size_t>(section)].header);
}

Qt::ItemFlags ItemListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == kCheckColumn) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

bool ItemListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != kCheckColumn || index.row() >= static_cast<int>(rows_.size())) {
        return false;
    }
    // Only a full Qt::Checked counts as ticked; a partial state counts as unticked.
    const bool ticked = value.toInt() == Qt::Checked;
    // With no callback, or on a refusal, the row keeps its check and false tells the view nothing
    // changed.
    if (!checkChanged || !checkChanged(index.row(), ticked)) {
        return false;
    }
    rows_[static_cast<std::size_t>(index.row())].checked = ticked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

ItemListCtrl::ItemListCtrl(QWidget* parent) : QTableView(parent), model_(this)
{
    setModel(&model_);
    // The delegate takes references to `logic_` and `model_`. Both are already constructed here,
    // and the delegate is parented to this view.
    setItemDelegate(new ItemListDelegate(logic_, model_, *this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // No editor ever opens; check toggles come through the delegate's editorEvent instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // RowPosition divides by this default row height.
    verticalHeader()->setDefaultSectionSize(20);
    ShowCellsOnOneLine(*this);
    scrollTimer_ = new QTimer(this);
    scrollTimer_->setInterval(kAutoScrollMs);
    connect(scrollTimer_, &QTimer::timeout, this, &ItemListCtrl::AutoScroll);
}

void ItemListCtrl::SetupColumns(double dpiScale, int widthMode, bool selectionMode)
{
    const ItemListLayout layout = SetupItemListColumns(selectionMode, dpiScale, widthMode);
    model_.SetColumns(layout);
    // `layout.columns` must hold at least kItemListColumnCount entries.
    for (std::size_t i = 0; i < leastWidths_.size(); ++i) {
        leastWidths_[i] = layout.columns[i].width;
    }
    setIconSize(QSize(layout.iconSide, layout.iconSide));
    FitColumns();
}

void ItemListCtrl::SetRows(std::vector<ItemListRow> rows)
{
    model_.SetRows(std::move(rows));
    // A refill clears the selection, and with it the current row: the list repaints whole.
    logic_.OnSelect(SelectedRow());
    FitColumns();
}

void ItemListCtrl::FitColumns()
{
    // Every row counts, not only those in sight, so that scrolling finds no cut text. A cell's size
    // depends on its text or image alone, so each different one is measured once.
    QStyleOptionViewItem option;
    // The option carries the view's font and icon size, which the delegate's size hint depends on.
    initViewItemOption(&option);
    // One pixel per cell is added for the grid line when it is drawn.
    const int grid = showGrid() ? 1 : 0;
    const std::vector<ItemListRow>& rows = model_.Rows();
    for (int column = 0; column < kItemListColumnCount; ++column) {
        int width = leastWidths_[static_cast<std::size_t>(column)];
        // A header only widens its column when it has text.
        if (!model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty()) {
            width = std::max(width, horizontalHeader()->sectionSizeHint(column));
        }
        const bool kindImage = column == ItemListModel::kKindColumn;
        std::unordered_set<std::string> measured;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string& text = rows[row].cells[static_cast<std::size_t>(column)];
            // The kind column is keyed by image number because its cell text is not drawn. Other
            // columns are keyed by text: names "A", "B", "A" cost two measurements.
            if (!measured.insert(kindImage ? std::to_string(rows[row].image) : text).second) {
                continue;
            }
            const QModelIndex index = model_.index(static_cast<int>(row), column);
            // The size hint comes from QStyledItemDelegate, since ItemListDelegate overrides only
            // paint and editorEvent.
            width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width() + grid);
        }
        setColumnWidth(column, width);
    }
}

int ItemListCtrl::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Single selection means at most one row is selected.
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ItemListCtrl::SelectRow(int row)
{
    // Any row out of range, -1 included, clears the selection.
    if (row < 0 || row >= model_.rowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}

void ItemListCtrl::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    const int row = SelectedRow();
    // OnSelect returns the former current row when it changed. Only that row and the new one are
    // repainted, not the whole viewport.
    if (const std::optional<int> former = logic_.OnSelect(row)) {
        UpdateRow(*former);
    }
    UpdateRow(row);
}

void ItemListCtrl::UpdateRow(int row)
{
    if (row >= 0 && row < model_.rowCount()) {
        // The rectangle spans the full viewport width at the row's height.
        viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
    }
}

// --- Keys and menu -------------------------------------------------------------------------------

bool ItemListCtrl::event(QEvent* event)
{
    // Delete and Enter belong to the list while it has the focus, not to the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Accepting the override makes Qt deliver these keys as key presses to keyPressEvent
        // instead of firing a window shortcut. Escape is claimed so that it can end a drag.
        if (key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void ItemListCtrl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        emit deletePressed();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enterPressed();
        break;
    case Qt::Key_Escape:
        CancelRowDrag();
        break;
    // Unhandled keys go to the base class, which decides on acceptance itself; handled keys fall
    // through to the accept below.
    default:
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ItemListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // No menu is shown here; the receiver of the signal builds it at the global position.
    emit contextMenuAt(event->globalPos());
    event->accept();
}

// --- Row drag ------------------------------------------------------------------------------------

QImage ItemListCtrl::RowDragImage(int row)
{
    // The row's bounds are the union of its cells' rectangles, in viewport coordinates.
    QRect bounds;
    for (int column = 0; column < model_.columnCount(); ++column) {
        bounds = bounds.united(visualRect(model_.index(row, 0).siblingAtColumn(column)));
    }
    // Parts of the row scrolled out of sight are cut off. A row wholly out of view gives a null
    // image.
    bounds = bounds.intersected(viewport()->rect());
    if (bounds.isEmpty()) {
        return {};
    }
    // RGB888 stores 3 bytes per pixel in R, G, B order, so pixel[0] is red. Each scan line is read
    // separately, so row padding does not matter.
    QImage image = viewport()->grab(bounds).toImage().convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 3) {
            pixel[0] = static_cast<uchar>(pixel[0] / 2);
        }
    }
    return image;
}

void ItemListCtrl::BeginRowDrag(const QImage& image)
{
    // Any earlier drag image is removed first.
    CancelRowDrag();
    // The label sits in the parent widget when there is one and is raised over the list.
    auto* label = new QLabel(parentWidget() != nullptr ? parentWidget() : this);
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
    // The label lets mouse events through, so moves keep reaching the viewport under it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragImage_ = label;
    // The label is placed at the pointer before it is shown, so it does not flash at the origin.
    MoveDragImage(viewport()->mapFromGlobal(QCursor::pos()).y());
    label->show();
    label->raise();
    // The grab keeps moves and the release coming to the viewport even outside the list.
    viewport()->grabMouse();
}

void ItemListCtrl::CancelRowDrag()
{
    // Outside a drag this does nothing, so Escape and focus loss are harmless then.
    if (dragImage_ == nullptr) {
        return;
    }
    viewport()->releaseMouse();
    scrollTimer_->stop();
    delete dragImage_;
    dragImage_ = nullptr;
}

double ItemListCtrl::RowPosition(int y) const
{
    const int height = verticalHeader()->defaultSectionSize();
    // The pointer's y is measured from the top of row 0, which is negative when the list is
    // scrolled, in units of row height. With 20-pixel rows and row 0 at -40, y = 50 gives 90 / 20
    // = 4.5. A zero height counts as 1.
    return static_cast<double>(y - rowViewportPosition(0)) / static_cast<double>(height > 0 ? height : 1);
}

void ItemListCtrl::MoveDragImage(int y)
{
    dragY_ = y;
    if (dragImage_ == nullptr) {
        return;
    }
    // The image keeps to the list's left edge and follows the pointer up and down.
    QWidget* host = dragImage_->parentWidget();
    // x follows the list's left edge and y the pointer, both mapped into the label's parent.
    dragImage_->move(mapTo(host, QPoint(0, 0)).x(), viewport()->mapTo(host, QPoint(0, y)).y());
    // With a 300-pixel viewport the band is y < 17 or y > 283. The timer is started only when
    // idle, because restarting it would delay the next tick.
    const bool inBand = y < kAutoScrollBand || y > viewport()->height() - kAutoScrollBand;
    if (inBand && !scrollTimer_->isActive()) {
        scrollTimer_->start();
    } else if (!inBand) {
        scrollTimer_->stop();
    }
}

void ItemListCtrl::AutoScroll()
{
    // The direction comes from the last pointer height: up in the top band, down otherwise. Each
    // tick moves the scroll bar one step.
    const int direction = dragY_ < kAutoScrollBand ? -1 : 1;
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value() + direction;
    // With 30 rows the top may reach 25. With fewer than 5 rows the limit is negative, so the list
    // does not scroll.
    if (top >= 0 && top <= model_.rowCount() - kAutoScrollLastRows) {
        bar->setValue(top);
    }
}

void ItemListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Only a left press can begin a drag; the press point is kept for the distance check.
    pressed_ = event->button() == Qt::LeftButton;
    pressPoint_ = event->position().toPoint();
    QTableView::mousePressEvent(event);
}

void ItemListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // During a drag the base class never sees the moves, so the selection does not follow the
    // pointer.
    if (Dragging()) {
        MoveDragImage(point.y());
        return;
    }
    if (pressed_ && (event->buttons() & Qt::LeftButton) != 0 &&
        (point - pressPoint_).manhattanLength() >= QApplication::startDragDistance() && SelectedRow() >= 0) {
        pressed_ = false;
        emit rowDragStarted();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void ItemListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    pressed_ = false;
    if (Dragging() && event->button() == Qt::LeftButton) {
        // The drop position is read before the drag ends; Ctrl means copy.
        const double at = RowPosition(event->position().toPoint().y());
        CancelRowDrag();
        emit rowDropped(at, (event->modifiers() & Qt::ControlModifier) != 0);
        return;
    }
    // Releases outside a drag go to the base class, which passes them to the delegate's
    // editorEvent for check clicks.
    QTableView::mouseReleaseEvent(event);
}

void ItemListCtrl::focusOutEvent(QFocusEvent* event)
{
    // Losing the mouse or the focus ends a drag without a drop.
    CancelRowDrag();
    QTableView::focusOutEvent(event);
}

}  // namespace Brisol
