#pragma once
// Keeping a window on its screen: the room it may take there, and a move back onto the screen's
// free area.
#include <QSize>

class QWidget;

namespace Brisol {

// The screen's free area (on the screen of the window's parent, else its own) less the window's
// frame, as far as the frame is known.
QSize ScreenRoom(const QWidget& window);

// Moves a shown window, frame and all, wholly onto its screen's free area, as far as it fits there
// (the top-left corner first).
void KeepOnScreen(QWidget& window);

}  // namespace Brisol
