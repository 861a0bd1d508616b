#include "app/view/MouseMonitor.h"

namespace Brisol {

void MouseMonitor::Pass(Clock::time_point now)
{
    if (paused_) {
        return;
    }
    if (!state_.rightDown) {
        rightWaiting_ = false;
        rightClicked_ = false;
    }
    if (state_.leftDown && state_.rightDown) {
        BothButtons();
    } else if (state_.leftDown) {
        LeftOnly(now);
    } else if (state_.rightDown) {
        RightOnly(now);
    } else if (state_.listDrag) {
        LeftOnly(now);
    }
}

void MouseMonitor::BothButtons()
{
    rightWaiting_ = false;
    if (state_.graphPress) {
        if (state_.moved) {
            sink_.MonitorRubberBand(state_.move);
            state_.moved = false;
        }
    } else {
        sink_.MonitorPress(state_.current);
    }
}

void MouseMonitor::LeftOnly(Clock::time_point now)
{
    if (state_.listDrag) {
        if (state_.moved) {
            sink_.MonitorListDragMoved(state_.move);
            state_.moved = false;
            return;
        }
        const int y = state_.current.y;
        const int direction = y < bandUpper_ ? -1 : y > bandLower_ ? 1 : 0;
        if (direction == 0) {
            listScrolled_ = false;
            return;
        }
        if (!listScrolled_ || now - lastListScroll_ >= kListScrollInterval) {
            sink_.MonitorListScroll(direction, state_.current);
            listScrolled_ = true;
            lastListScroll_ = now;
        }
        return;
    }
    if (state_.moved) {
        sink_.MonitorDragStep(state_.move);
        state_.moved = false;
    } else if (!state_.dragMode) {
        sink_.MonitorReadout(state_.move);
    }
}

void MouseMonitor::RightOnly(Clock::time_point now)
{
    if (rightClicked_) {
        return;
    }
    if (!rightWaiting_) {
        rightWaiting_ = true;
        rightSince_ = now;
        return;
    }
    if (now - rightSince_ >= kChordWait) {
        rightClicked_ = true;
        sink_.MonitorRightClick(state_.current);
    }
}

void MouseMonitor::BlinkTick(bool dataChanged, bool sizeChanged)
{
    if (midCycle_) {
        if (dataChanged || sizeChanged) {
            sink_.MonitorBlink(0, 2);
        }
    } else if (dataChanged) {
        sink_.MonitorBlink(0, 0);
    } else if (sizeChanged) {
        sink_.MonitorBlink(0, 1);
    } else {
        sink_.MonitorBlink(1, 0);
    }
    midCycle_ = !midCycle_;
}

}  // namespace Brisol
