#include "controls/qt/ScreenFit.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace Brisol {
namespace {

const QScreen* ScreenOf(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    return parent != nullptr ? parent->window()->screen() : window.screen();
}

// What the window's frame adds to its size, as far as it is known.
QSize FrameExtent(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

// `place` moved as little as needed for a frame of `frame` to lie within `free`. The right and
// bottom edges first, so that a window larger than the screen keeps its top-left corner (and its
// title bar) on it.
QPoint KeepWithin(QPoint place, QSize frame, const QRect& free)
{
    return {std::max(std::min(place.x(), free.right() - frame.width() + 1), free.x()),
            std::max(std::min(place.y(), free.bottom() - frame.height() + 1), free.y())};
}

}  // namespace

QSize ScreenRoom(const QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    return screen->availableGeometry().size() - FrameExtent(window);
}

QPoint PlaceOnScreen(const QWidget& window, QSize size, QPoint centre)
{
    const QSize frame = size + FrameExtent(window);
    const QPoint place = centre - QPoint((frame.width() - 1) / 2, (frame.height() - 1) / 2);
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return place;
    }
    return KeepWithin(place, frame, screen->availableGeometry());
}

void CentreOnWindow(QWidget& window, const QWidget& anchor)
{
    const QWidget& main = *anchor.window();
    // A window not yet shown has no frame yet: it will get one like the main window's.
    QRect frame(QPoint(), window.size() + FrameExtent(window.isVisible() ? window : main));
    frame.moveCenter(main.frameGeometry().center());
    const QScreen* screen = main.screen();
    window.move(screen != nullptr ? KeepWithin(frame.topLeft(), frame.size(), screen->availableGeometry())
                                  : frame.topLeft());
}

void FitOnScreen(QWidget& window, QSize size, QPoint centre)
{
    const QSize fitted = size.boundedTo(ScreenRoom(window));
    const QPoint place = PlaceOnScreen(window, fitted, centre);
    if (place != window.frameGeometry().topLeft()) {
        window.move(place);
    }
    if (fitted != window.size()) {
        window.resize(fitted);
    }
}

void FitOnScreen(QWidget& window, QSize size) { FitOnScreen(window, size, window.frameGeometry().center()); }

}  // namespace Brisol
