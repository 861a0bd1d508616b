#pragma once
// Keeping a window on its screen: the room it may take there, and a place for it wholly on the
// screen's free area.
#include <QPoint>
#include <QSize>

class QWidget;

namespace Brisol {

// The screen's free area (on the screen of the window's parent, else its own) less the window's
// frame, as far as the frame is known.
QSize ScreenRoom(const QWidget& window);

// Where the window's frame stands when the window, `size` without its frame, lies wholly on its
// screen's free area as near as it fits to being centred on `centre` (its top-left corner first).
QPoint PlaceOnScreen(const QWidget& window, QSize size, QPoint centre);

// Moves a top-level window that has no parent of its own (a window beside the main window) so
// that it stands centred on `anchor`'s window and wholly on the free area of that window's screen
// (a window not yet shown counted with a frame like the main window's).
void CentreOnWindow(QWidget& window, const QWidget& anchor);

// Gives a shown window `size`, no larger than its screen's room, centred on `centre` (its frame's
// present centre when not given), and moves it wholly onto the screen.
void FitOnScreen(QWidget& window, QSize size, QPoint centre);
void FitOnScreen(QWidget& window, QSize size);

}  // namespace Brisol
