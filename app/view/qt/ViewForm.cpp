/*
 * Forwards the form widget's paint and mouse events to the owning CVelkoraView. Each event's
 * position is converted to an integer point, and each button press or release also reports whether
 * the other button is held. The view makes every decision; the form keeps no state beyond its
 * reference to the view.
 */
#include "app/view/qt/ViewForm.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/view/qt/VelkoraView.h"

namespace Brisol {

ViewForm::ViewForm(CVelkoraView& view) : QWidget(&view), view_(view)
{
    // Mouse tracking makes move events arrive with no button held, so OnMouseMove also sees plain
    // hovering.
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void ViewForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    view_.Paint(painter);
}

void ViewForm::mousePressEvent(QMouseEvent* event)
{
    // For a press, buttons() already includes the pressed button, so for a left press `right`
    // tells whether the right button is also down.
    const bool left = event->buttons() & Qt::LeftButton;
    const bool right = event->buttons() & Qt::RightButton;
    if (event->button() == Qt::LeftButton) {
        view_.OnLButtonDown(event->position().toPoint(), right);
    } else if (event->button() == Qt::RightButton) {
        view_.OnRButtonDown(event->position().toPoint(), left);
    }
}

void ViewForm::mouseReleaseEvent(QMouseEvent* event)
{
    // After a release, buttons() no longer includes the released button, so each flag reports only
    // the other button.
    const bool left = event->buttons() & Qt::LeftButton;
    const bool right = event->buttons() & Qt::RightButton;
    if (event->button() == Qt::LeftButton) {
        view_.OnLButtonUp(event->position().toPoint(), right);
    } else if (event->button() == Qt::RightButton) {
        view_.OnRButtonUp(event->position().toPoint(), left);
    }
}

void ViewForm::mouseMoveEvent(QMouseEvent* event)
{
    view_.OnMouseMove(event->position().toPoint(), event->buttons() & Qt::LeftButton,
                      event->buttons() & Qt::RightButton);
}

void ViewForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        view_.OnLButtonDblClk(event->position().toPoint());
    }
}

void ViewForm::wheelEvent(QWheelEvent* event)
{
    // When the view declines the wheel, the event is ignored so that Qt passes it on to the parent
    // widget.
    if (!view_.OnMouseWheel(event->modifiers() & Qt::ControlModifier, event->angleDelta().y(),
                            event->position().toPoint())) {
        event->ignore();
    }
}

}  // namespace Brisol
