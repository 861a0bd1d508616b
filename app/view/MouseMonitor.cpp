/*
 * Runs one pass of the mouse monitor over the state that the view's handlers record, turning it
 * into calls on the sink. Each pass first takes any fresh right press, then follows one branch:
 * both buttons, a waiting right press, the left button or a list drag, or the right button alone.
 * A right press waits kChordWait so that the left button can turn it into a two-button press
 * instead of a menu. BlinkTick is driven on its own and alternates mid-cycle and end-of-cycle
 * calls.
 */
#include "app/view/MouseMonitor.h"

namespace Brisol {

void MouseMonitor::Pass(Clock::time_point now)
{
    if (paused_) {
        return;
    }
    // Once the right button is up, a later hold may wait and open the menu again.
    if (!state_.rightDown) {
        rightClicked_ = false;
    }
    if (state_.rightPressed) {
        // A new press waits on its own, even when it was released before this pass.
        state_.rightPressed = false;
        rightClicked_ = false;
        rightWaiting_ = true;
        rightSince_ = now;
    }
    // Both buttons down is tested before a waiting right press; this is how the chord cancels the
    // menu.
    if (state_.leftDown && state_.rightDown) {
        BothButtons();
    } else if (rightWaiting_) {
        RightWaitOver(now);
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
        // A point above the band scrolls up and one below it scrolls down; inside the band the
        // scroll state resets, so the next exit scrolls at once.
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
    if (!rightClicked_) {
        rightWaiting_ = true;
        rightSince_ = now;
    }
}

void MouseMonitor::RightWaitOver(Clock::time_point now)
{
    if (now - rightSince_ < kChordWait) {
        return;
    }
    rightWaiting_ = false;
    // The left button down with the right one already up is neither a menu nor a press.
    if (!state_.leftDown) {
        // While the button is still held, rightClicked_ keeps RightOnly from starting another wait
        // for the same press.
        rightClicked_ = state_.rightDown;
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
    // A blink with changes pending shows the pending look at end of cycle and the normal look at
    // mid-cycle.
    midCycle_ = !midCycle_;
}

}  // namespace Brisol
