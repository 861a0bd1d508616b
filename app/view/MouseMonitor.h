#pragma once
// The mouse state that the view's handlers record, and the monitor that turns it into editing
// steps: a pass every 5 ms while a button is down or an item-list drag runs (a timer of the view;
// the clock is passed in, so tests drive it), the two-button chord, the list's auto-scroll, the
// drag steps and the colour readout, and the blinking of the Draw->Screen button while changes
// wait to be drawn. Passes pause while a render runs; the pointer's movement is kept for the next
// pass. Qt-free.
#include <chrono>

namespace Brisol {

struct MonitorPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const MonitorPoint&, const MonitorPoint&) = default;
};

// What a left-button drag on the diagram does.
enum GraphTransformStatus : int {
    kCutExtendCorner = 0,
    kMoveArea = 1,
    kCutExtendY = 2,
    kCutExtendX = 3,
    kMoveDivider = 4,
    kPlaceLegend = 5,
    kNoTransform = 6,
};

struct MouseStateMon {
    bool leftDown = false;
    bool rightDown = false;
    // A right press the monitor has not taken yet (its click may be over before the next pass).
    bool rightPressed = false;
    bool dragMode = false;
    bool listDrag = false;
    // Where the last press or release happened, or the last drag step.
    MonitorPoint current;
    // The last pointer position.
    MonitorPoint move;
    int transformStatus = kMoveArea;
    // The pointer moved with the left button down since the last step.
    bool moved = false;
    // A press or rubber band on the graph is in progress.
    bool graphPress = false;
};

// What the monitor asks of the view.
class MonitorSink {
public:
    virtual ~MonitorSink() = default;
    virtual void MonitorPress(MonitorPoint point) = 0;
    virtual void MonitorRubberBand(MonitorPoint point) = 0;
    virtual void MonitorRightClick(MonitorPoint point) = 0;
    // -1 scroll the item list up, +1 down.
    virtual void MonitorListScroll(int direction, MonitorPoint point) = 0;
    virtual void MonitorListDragMoved(MonitorPoint point) = 0;
    virtual void MonitorDragStep(MonitorPoint point) = 0;
    virtual void MonitorReadout(MonitorPoint point) = 0;
    // The Draw->Screen button's look: look 1 normal; look 0 with reason 0 (changes pending) or 1
    // (the window's size changed) the pending look, reason 2 the normal look at mid-cycle.
    virtual void MonitorBlink(int look, int reason) = 0;
};

class MouseMonitor {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPassInterval{5};
    static constexpr std::chrono::milliseconds kChordWait{300};
    static constexpr std::chrono::milliseconds kListScrollInterval{25};
    // Half a blink cycle.
    static constexpr std::chrono::milliseconds kBlinkInterval{500};

    MouseMonitor(MouseStateMon& state, MonitorSink& sink) : state_(state), sink_(sink) {}

    // One pass of MonitorThreadProc's loop at `now`.
    void Pass(Clock::time_point now);
    // Passes are needed while a button is down, a right click waits or an item-list drag runs.
    bool NeedsPasses() const
    {
        return state_.leftDown || state_.rightDown || state_.rightPressed || rightWaiting_ || state_.listDrag;
    }
    // While a render runs the passes do nothing.
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }
    // The item list's auto-scroll band (client y above `upper` scrolls up, below `lower` down).
    void SetListBand(int upper, int lower)
    {
        bandUpper_ = upper;
        bandLower_ = lower;
    }
    // Half a cycle of the Draw->Screen button: mid-cycle and end-of-cycle alternate.
    void BlinkTick(bool dataChanged, bool sizeChanged);

private:
    void BothButtons();
    void LeftOnly(Clock::time_point now);
    void RightOnly(Clock::time_point now);
    // The end of the wait after a right press: the menu unless the left button came down.
    void RightWaitOver(Clock::time_point now);

    MouseStateMon& state_;
    MonitorSink& sink_;
    bool paused_ = false;
    int bandUpper_ = 0;
    int bandLower_ = 0;
    // A right press waits for a second button; its click went out while the button is still held.
    bool rightWaiting_ = false;
    bool rightClicked_ = false;
    Clock::time_point rightSince_{};
    bool listScrolled_ = false;
    Clock::time_point lastListScroll_{};
    bool midCycle_ = true;
};

}  // namespace Brisol
