/*
 * Helpers for combo boxes whose entries may be wider than the box. PaintElidedCombo draws the box
 * through the style, then draws the label with the text from ElidedComboText, cut to the edit
 * field. FitDropDownToEntries widens the popup window once it has been shown.
 */
#include "controls/qt/ComboBoxText.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStylePainter>
#include <algorithm>

namespace Brisol {

QString ElidedComboText(const QComboBox& box, const QStyleOptionComboBox& option)
{
    // The style draws the text one pixel inside each end of the field.
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // The max with 0 keeps a field under 2 pixels from asking for a negative width.
    return box.fontMetrics().elidedText(option.currentText, Qt::ElideRight, std::max(0, field.width() - 2));
}

void PaintElidedCombo(QComboBox& box, QStyleOptionComboBox option)
{
    QStylePainter painter(&box);
    painter.setPen(box.palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // `option` is a copy, so cutting its text changes only this paint, not the box's current text.
    option.currentText = ElidedComboText(box, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void FitDropDownToEntries(QComboBox& box)
{
    QAbstractItemView* list = box.view();
    QWidget* popup = list != nullptr ? list->window() : nullptr;
    // With no separate popup window, or no entries, there is nothing to widen.
    if (popup == nullptr || popup == box.window() || box.count() == 0) {
        return;
    }
    const int missing = list->sizeHintForColumn(box.modelColumn()) - list->viewport()->width();
    if (missing <= 0) {
        return;
    }
    const QRect screen = box.screen() != nullptr ? box.screen()->availableGeometry() : QRect();
    QRect place = popup->geometry();
    // An entry 220 wide in a 180-pixel viewport gives missing = 40, so a 200-pixel popup becomes
    // 240, capped at the screen's width.
    place.setWidth(screen.isEmpty() ? place.width() + missing : std::min(place.width() + missing, screen.width()));
    if (!screen.isEmpty() && place.right() > screen.right()) {
        place.moveRight(screen.right());
    }
    popup->setGeometry(place);
}

}  // namespace Brisol
