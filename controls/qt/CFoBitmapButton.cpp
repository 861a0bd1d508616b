/*
 * Paints a button from up to five pixmaps. CurrentImage gathers the widget state for
 * ChooseButtonImage, and paintEvent uses the normal image when the chosen selected or focused one
 * is missing. The enter and leave events track hovering.
 */
#include "controls/qt/CFoBitmapButton.h"

#include <QPainter>

namespace Brisol {

CFoBitmapButton::CFoBitmapButton(QWidget* parent) : QAbstractButton(parent)
{
    // WA_Hover makes Qt repaint the button when the mouse enters or leaves it.
    setAttribute(Qt::WA_Hover);
}

bool CFoBitmapButton::LoadBitmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& selected,
                                  const QPixmap& focused, const QPixmap& disabled)
{
    // The hover and disabled images are required; if either is null, nothing is stored.
    if (hover.isNull() || disabled.isNull()) {
        return false;
    }
    normal_ = normal;
    hover_ = hover;
    selected_ = selected;
    focused_ = focused;
    disabled_ = disabled;
    // sizeHint depends on the normal image, so the layout must be asked again.
    updateGeometry();
    // A null normal image is still stored and returns false; sizeHint then falls back to 16x16.
    return !normal.isNull();
}

ButtonImage CFoBitmapButton::CurrentImage() const
{
    ButtonState state;
    state.disabled = !isEnabled();
    state.pressed = isDown();
    state.hover = hovering_;
    state.focused = hasFocus();
    state.stretch = stretch;
    // These flags tell the chooser whether the optional images exist.
    state.hasSelected = !selected_.isNull();
    state.hasFocused = !focused_.isNull();
    return ChooseButtonImage(state);
}

QSize CFoBitmapButton::sizeHint() const
{
    return normal_.isNull() ? QSize(16, 16) : normal_.size();
}

void CFoBitmapButton::paintEvent(QPaintEvent*)
{
    const QPixmap* image = &normal_;
    switch (CurrentImage()) {
    case ButtonImage::Disabled:
        image = &disabled_;
        break;
    case ButtonImage::Hover:
        image = &hover_;
        break;
    case ButtonImage::Selected:
        image = selected_.isNull() ? &normal_ : &selected_;
        break;
    case ButtonImage::Focused:
        image = focused_.isNull() ? &normal_ : &focused_;
        break;
    case ButtonImage::Normal:
        break;
    }
    QPainter painter(this);
    // A stretched image fills the whole rectangle; otherwise it is drawn at its own size from the
    // top-left, clipped or leaving a margin.
    if (stretch) {
        painter.drawPixmap(rect(), *image);
    } else {
        painter.drawPixmap(0, 0, *image);
    }
}

void CFoBitmapButton::enterEvent(QEnterEvent* event)
{
    hovering_ = true;
    // update() repaints the button so the hover image appears at once.
    update();
    QAbstractButton::enterEvent(event);
}

void CFoBitmapButton::leaveEvent(QEvent* event)
{
    hovering_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace Brisol
