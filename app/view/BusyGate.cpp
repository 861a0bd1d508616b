/*
 * Tracks two holds on the view, a command's and a render's, and calls the listener only when their
 * union flips. Each transition saves IsBusy before changing its flag and hands it to Changed,
 * which compares it with the new state.
 */
#include "app/view/BusyGate.h"

#include "platform/UserPrompt.h"

namespace Brisol {

bool BusyGate::Begin(bool quiet)
{
    if (IsBusy()) {
        if (!quiet) {
            Beep();
        }
        return false;
    }
    command_ = true;
    Changed(false);
    return true;
}

void BusyGate::End()
{
    const bool wasBusy = IsBusy();
    command_ = false;
    Changed(wasBusy);
}

void BusyGate::HoldForRender()
{
    const bool wasBusy = IsBusy();
    render_ = true;
    Changed(wasBusy);
}

bool BusyGate::RenderDone()
{
    const bool wasBusy = IsBusy();
    render_ = false;
    const bool quick = quickRedrawPending_;
    quickRedrawPending_ = false;
    Changed(wasBusy);
    return quick;
}

void BusyGate::Changed(bool wasBusy)
{
    if (wasBusy != IsBusy() && listener_) {
        listener_(IsBusy());
    }
}

bool GraphUpdateRenders(int level, int rule)
{
    // For example, level 1 under rule -1 gives 0 and does not render, while level 2 under rule -1
    // gives 1 and does.
    return level != -1 && level + rule > 0;
}

}  // namespace Brisol
