/*
 * Turns each user action on a vertical scroll bar into a scroll code and lets the onScroll
 * callback set the final slider position. ShowPosition moves the bar for the owner without any
 * signal.
 */
#include "controls/qt/BoundScrollBar.h"

#include <QSignalBlocker>

namespace Brisol {
namespace {

ScrollCode CodeOf(int action)
{
    // Actions not listed, such as SliderNoAction, map to None and still reach the owner.
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollCode::PageDown;
    case QAbstractSlider::SliderToMinimum:
        return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollCode::Bottom;
    case QAbstractSlider::SliderMove:
        return ScrollCode::Thumb;
    default:
        return ScrollCode::None;
    }
}

}  // namespace

BoundScrollBar::BoundScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    connect(this, &QAbstractSlider::actionTriggered, this, &BoundScrollBar::Act);
}

void BoundScrollBar::ShowPosition(int position)
{
    // The blocker stops valueChanged, so listeners do not treat a position the owner set as a user
    // scroll.
    const QSignalBlocker blocker(this);
    setValue(position);
}

void BoundScrollBar::Act(int action)
{
    // Without a callback, the bar keeps the position Qt gave it.
    if (!onScroll) {
        return;
    }
    // The slider position already follows the action; the owner decides where it really goes.
    setSliderPosition(onScroll(CodeOf(action), sliderPosition()));
}

}  // namespace Brisol
