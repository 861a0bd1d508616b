#pragma once
// What the graph-area sheet's pages share in their widgets: a control placed where its logic says,
// named "c<id>", and a control showing the state its logic answers.
#include <QFont>
#include <QRect>

#include "dialogs/item/CColorPlotDataEditLogic.h"

class QWidget;

namespace Brisol {

inline QRect RectOf(const ControlRect& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Names `widget` after `placed`'s id and moves it to its place.
void PlaceControl(QWidget& widget, const PlacedControl& placed);

// The pages' fonts: Arial with a cell of `cellHeight` pixels (scaled). A page as a whole takes the
// system's dialog size (12); captions and number boxes named by the page take 14.
QFont PageFont(int cellHeight);

// Shows `state` on `widget`: visible, enabled, and the text and check of buttons, labels, group
// boxes and plain edit boxes (a number box shows its own value).
void ShowControlState(QWidget& widget, const PageControlState& state);

}  // namespace Brisol
