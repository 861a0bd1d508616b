#pragma once
// The progress of a job that runs on a worker, kept for the user-interface thread: the worker
// speaks the progress port, the mailbox keeps what a progress display would show, and it tells the
// display once per batch of changes. While the display has not taken the state, further changes
// only update it, so a fast job never floods the user-interface thread.
#include <functional>
#include <mutex>

#include "platform/ProgressPort.h"
#include "platform/WaitMessageState.h"

namespace Brisol {

class ProgressMailbox final : public ProgressPort {
public:
    // `notify` is called on the sending thread, outside the mailbox's lock, for the first change
    // after the state was last taken; it hands the work over (a queued call), never shows anything.
    // The jobs have `stages` stages.
    explicit ProgressMailbox(std::function<void()> notify, int stages = WaitMessageState::kStages);

    void SetPercent(int percent) override;
    void SetCaption(int slot, std::string_view text) override;
    void NextStage() override;

    // A new job: nothing shown yet.
    void Reset();
    // The state as it stands; the next change notifies again.
    WaitMessageState Take();

private:
    template <class Change>
    void Apply(Change change);

    std::function<void()> notify_;
    int stages_;
    std::mutex mutex_;
    WaitMessageState state_;
    bool pending_ = false;
};

}  // namespace Brisol
