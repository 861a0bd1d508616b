/*
 * ItemListDelegate paints each cell by column. The check column gets a row fill that is
 * highlighted on the current row while the view has focus. Image-only columns get a white fill
 * with a centred icon, and every other column gets text in colours the logic picks, fitted by the
 * logic and then elided. A left-button release becomes a setData on the model when
 * ItemListCtrlLogic::OnClick accepts it, and the model's `checkChanged` may still refuse the
 * toggle.
 */
#include "dialogs/item/qt/ItemListDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <optional>
#include <string_view>
#include <vector>

#include "controls/qt/ColorRefQt.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "model/ItemListTable.h"

namespace Brisol {

// The delegate is parented to the view, which deletes it.
ItemListDelegate::ItemListDelegate(ItemListCtrlLogic& logic, const ItemListModel& model, QAbstractItemView& view)
    : QStyledItemDelegate(&view), logic_(logic), model_(model), view_(view)
{
}

void ItemListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::vector<ItemListRow>& rows = model_.Rows();
    // Invalid or out-of-range indexes paint nothing.
    if (!index.isValid() || index.row() >= static_cast<int>(rows.size())) {
        return;
    }
    const ItemListRow& row = rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (column == ItemListModel::kCheckColumn) {
        // The focus row is the one the keyboard is on while the list has the focus.
        const bool highlighted = view_.hasFocus() && view_.currentIndex().row() == index.row();
        PaintCheck(painter, option, row.checked, highlighted);
        return;
    }
    // The layout, not kKindColumn, decides which columns show only an image.
    if (model_.Column(column).imageOnly) {
        painter->fillRect(option.rect, FromColorRef(ItemListCtrlLogic::kWhite));
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull()) {
            const QSize side = option.decorationSize;
            // The icon is centred at the view's icon size, which SetupColumns sets from the
            // layout.
            const QRect place(option.rect.center() - QPoint(side.width() / 2, side.height() / 2), side);
            icon.paint(painter, place);
        }
        return;
    }
    PaintText(painter, option, index);
}

void ItemListDelegate::PaintCheck(QPainter* painter, const QStyleOptionViewItem& option, bool checked,
                                  bool highlighted) const
{
    painter->fillRect(option.rect, FromColorRef(ItemListCtrlLogic::RowFill(highlighted)));
    const QSize side = option.decorationSize;
    QStyleOptionViewItem box(option);
    // The logic gives the box's left offset from the cell and box widths. The box is centred
    // vertically: a 20-pixel cell with a 16-pixel box puts its top 2 pixels down.
    box.rect = QRect(option.rect.left() + ItemListCtrlLogic::CheckImageLeft(option.rect.width(), side.width()),
                     option.rect.top() + (option.rect.height() - side.height()) / 2, side.width(), side.height());
    // Only enabled and on/off are set, so no hover or selection look is drawn.
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    const QWidget* widget = option.widget;
    // With no widget in the option, the application style draws the box.
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

void ItemListDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ItemListRow& row = model_.Rows()[static_cast<std::size_t>(index.row())];
    const ItemListCellColors colors = logic_.CellColors(row, index.row(), index.column());
    painter->fillRect(option.rect, FromColorRef(colors.background));
    const QFontMetrics& metrics = option.fontMetrics;
    // The logic fits the cell text to the cell width, measuring pieces in pixels with the option's
    // font, and reports whether it cut the text.
    const FittedCellText fitted = ItemListCtrlLogic::FitText(
        row.cells[static_cast<std::size_t>(index.column())], option.rect.width(),
        [&metrics](std::string_view text) {
            return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        });
    const QRect place = option.rect.adjusted(ItemListCtrlLogic::kTextIndent, 0, 0, 0);
    // Eliding also covers the indent, which FitText did not allow for.
    const QString text = metrics.elidedText(QString::fromStdString(fitted.text), Qt::ElideRight, place.width());
    // Cut text is always left-aligned, even in a centred column.
    const bool centred = !fitted.cut && model_.Column(index.column()).centred;
    // Saving and restoring keeps this cell's font and pen from leaking into later painting.
    painter->save();
    painter->setFont(option.font);
    painter->setPen(FromColorRef(colors.text));
    painter->drawText(place, Qt::AlignVCenter | Qt::TextSingleLine | (centred ? Qt::AlignHCenter : Qt::AlignLeft),
                      text);
    painter->restore();
}

bool ItemListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                                   const QModelIndex& index)
{
    // Only a click toggles (the list's own keys and double clicks do not), anywhere in the column.
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return false;
    }
    // The current state is read from the model, and OnClick decides from the row and column
    // whether the click toggles it.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const std::optional<ItemListCheckClick> click = ItemListCtrlLogic::OnClick(index.row(), index.column(), checked);
    if (!click) {
        return false;
    }
    // The model may still refuse the toggle. True is returned anyway, so the view does not handle
    // this release further.
    model->setData(index, click->checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    return true;
}

}  // namespace Brisol
