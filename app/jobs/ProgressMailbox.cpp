/*
 * Collects a worker's progress changes under one lock and hands them to the user-interface thread
 * as a copy: each change goes through Apply, the first change after a Take calls notify, and Take
 * returns the state and re-arms notification.
 */
#include "app/jobs/ProgressMailbox.h"

#include <utility>

namespace Brisol {

ProgressMailbox::ProgressMailbox(std::function<void()> notify, int stages)
    : notify_(std::move(notify)), stages_(stages), state_(stages)
{
}

template <class Change>
void ProgressMailbox::Apply(Change change)
{
    bool first = false;
    {
        const std::lock_guard lock(mutex_);
        change(state_);
        // Only a change that finds nothing pending notifies; three SetPercent calls before a Take
        // notify once.
        first = !pending_;
        pending_ = true;
    }
    if (first && notify_) {
        notify_();
    }
}

void ProgressMailbox::SetPercent(int percent)
{
    Apply([percent](WaitMessageState& s) { s.SetPercent(percent); });
}

void ProgressMailbox::SetCaption(int slot, std::string_view text)
{
    Apply([slot, text](WaitMessageState& s) { s.SetCaption(slot, text); });
}

void ProgressMailbox::NextStage()
{
    Apply([](WaitMessageState& s) { s.NextStage(); });
}

void ProgressMailbox::Reset()
{
    const std::lock_guard lock(mutex_);
    // Reset does not notify; the next change does.
    state_ = WaitMessageState(stages_);
    pending_ = false;
}

WaitMessageState ProgressMailbox::Take()
{
    const std::lock_guard lock(mutex_);
    pending_ = false;
    return state_;
}

}  // namespace Brisol
