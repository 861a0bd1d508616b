#pragma once
// How a combo box shows entries wider than itself: the closed box ends its current entry in "…"
// where its field is narrower, and the opened list is as wide as its widest entry.
#include <QComboBox>
#include <QString>
#include <QStyleOptionComboBox>

namespace Brisol {

// The text a closed box with the style option `option` (its initStyleOption) shows: the current
// entry, cut with "…" where the field is narrower.
QString ElidedComboText(const QComboBox& box, const QStyleOptionComboBox& option);

// Paints the closed box `box` with the style option `option`, its entry cut as ElidedComboText
// says; for a box's paintEvent.
void PaintElidedCombo(QComboBox& box, QStyleOptionComboBox option);

// Widens the box's opened list (after QComboBox::showPopup) to the widest entry as its delegate
// sizes it, as far as the screen allows, keeping it on the screen.
void FitDropDownToEntries(QComboBox& box);

}  // namespace Brisol
