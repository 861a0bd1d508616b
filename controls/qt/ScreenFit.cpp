#include "controls/qt/ScreenFit.h"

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

}  // namespace

QSize ScreenRoom(const QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    const QSize frame = window.frameGeometry().size() - window.size();
    return screen->availableGeometry().size() - frame;
}

void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QRect free = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The right and bottom edges first, so that a window larger than the screen keeps its
    // top-left corner (and its title bar) on it.
    const int x = std::max(std::min(frame.x(), free.right() - frame.width() + 1), free.x());
    const int y = std::max(std::min(frame.y(), free.bottom() - frame.height() + 1), free.y());
    if (x != frame.x() || y != frame.y()) {
        window.move(x, y);
    }
}

}  // namespace Brisol
