/*
 * Shows a table editor's lines in a table view through a model that takes every text, colour and
 * header from the editor and keeps its own copy of the line and column counts. Refresh compares
 * those copies with the editor's counts: a change in number resets the model, and otherwise only
 * the texts and headers are re-sent, so the view keeps its selection. The view fixes the widths of
 * every column but the first and widens the first to fit its row labels.
 */
#include "controls/qt/ColFixListCtrl.h"

#include <QBrush>
#include <QColor>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "controls/ControlPainting.h"
#include "controls/TableEditorModel.h"
#include "controls/qt/ColorRefQt.h"
#include "controls/qt/OneLineCells.h"
#include "controls/qt/RowLabelColumn.h"

namespace Brisol {
namespace {

QVariant Brush(std::int64_t colour)
{
    // A negative colour means no brush of its own, and the empty value leaves the view's default.
    if (colour < 0) {
        return {};
    }
    return QBrush(FromColorRef(static_cast<std::uint32_t>(colour)));
}

}  // namespace

// The counts are taken once here and change only in Rebuild, so the view never sees a count that
// differs from what it was last told.
TableListModel::TableListModel(const TableEditorModel& editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor), lines_(editor.LineCount()), columns_(editor.ShownColumnCount())
{
}

// A flat table: no index has children.
int TableListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lines_; }

int TableListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TableListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(editor_.LineText(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (!colouring) {
            return {};
        }
        // Each cell's colours come from its row and column, whether its line is marked, and one
        // less than the editor's lines per row.
        const CellColours colours = EditTableCellColours(index.row(), index.column(), editor_.LineMarked(index.row()),
                                                         editor_.LinesPerRow() - 1);
        return Brush(role == Qt::BackgroundRole ? colours.background : colours.text);
    }
    default:
        return {};
    }
}

QVariant TableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section is checked against the editor's column records, not the cached count, before
    // they are indexed.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(editor_.Columns().size())) {
        return {};
    }
    return QString::fromStdString(editor_.Columns()[static_cast<std::size_t>(section)].title);
}

void TableListModel::Rebuild()
{
    beginResetModel();
    lines_ = editor_.LineCount();
    columns_ = editor_.ShownColumnCount();
    endResetModel();
}

bool TableListModel::CountsChanged() const
{
    return lines_ != editor_.LineCount() || columns_ != editor_.ShownColumnCount();
}

void TableListModel::RefreshTexts()
{
    if (rowCount() > 0 && columnCount() > 0) {
        // One signal covers the whole table rather than one per cell; an empty table sends none,
        // since index(0, 0) would be invalid.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void TableListModel::Refresh()
{
    // A reset is needed when the counts differ: a dataChanged over rows the view does not know
    // would be out of range.
    if (CountsChanged()) {
        Rebuild();
        return;
    }
    RefreshTexts();
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

ColFixListCtrl::ColFixListCtrl(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A few wide columns: the columns follow the bar's handle pixel by pixel, not a column at a time.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ShowCellsOnOneLine(*this);
    setProperty(kRowLabelColumnProperty, 0);
}

void ColFixListCtrl::SetFixedColumns(bool fixed)
{
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
    // Every section is fixed first and then section 0 alone is made resizable; with four columns,
    // sections 1 to 3 keep their widths while the row numbers' column can still be dragged.
    if (fixed && header->count() > 0) {
        header->setSectionResizeMode(0, QHeaderView::Interactive);
    }
}

void ColFixListCtrl::ApplyColumnWidths(const TableEditorModel& editor)
{
    const int shown = editor.ShownColumnCount();
    for (int k = 0; k < shown; ++k) {
        const int width = editor.Columns()[static_cast<std::size_t>(k)].width;
        // With a record width of 30 and labels needing 42 pixels, the first column gets 42; the
        // other columns take their record width as it is.
        setColumnWidth(k, k == 0 ? std::max(width, RowLabelWidth(editor.WidestRowLabels())) : width);
    }
}

int ColFixListCtrl::RowLabelWidth(const std::vector<std::string>& labels) const
{
    // The cell keeps this much room beside its text on each side, and the grid line takes a pixel;
    // a text wider than its room by a fraction of a pixel is elided.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetricsF metrics(font());
    qreal widest = 0.0;
    for (const std::string& label : labels) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(label)));
    }
    // If the style's focus-frame margin were 2, a widest label of 37.2 pixels gives 38 + 2 × 3 + 1
    // = 45 with the grid shown; rounding up keeps the fraction from eliding the text.
    return static_cast<int>(std::ceil(widest)) + 2 * margin + (showGrid() ? 1 : 0);
}

std::vector<int> ColFixListCtrl::SelectedLines() const
{
    std::vector<int> lines;
    // With no selection model there is nothing selected, so the list stays empty.
    if (selectionModel() == nullptr) {
        return lines;
    }
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        lines.push_back(index.row());
    }
    // selectedRows follows the order in which rows were selected, so the lines are sorted.
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace Brisol
