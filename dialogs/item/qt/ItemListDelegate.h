#pragma once
// Paints the item list's cells as ItemListCtrlLogic decides (the row fill, the check image, the
// cell colours and the fitted texts) instead of the style's look, and turns a click in the check
// column into a toggle of the row's check.
#include <QStyledItemDelegate>

#include "dialogs/item/ItemListCtrlLogic.h"

class QAbstractItemView;

namespace Brisol {

class ItemListModel;

class ItemListDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    ItemListDelegate(ItemListCtrlLogic& logic, const ItemListModel& model, QAbstractItemView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void PaintCheck(QPainter* painter, const QStyleOptionViewItem& option, bool checked, bool highlighted) const;
    void PaintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    ItemListCtrlLogic& logic_;
    const ItemListModel& model_;
    QAbstractItemView& view_;
};

}  // namespace Brisol
