/*
 * Keeps a job's captions and two progress bars; Overall derives the overall bar from the stage and
 * its percent.
 */
#include "platform/WaitMessageState.h"

#include <algorithm>

namespace Brisol {

WaitMessageState::WaitMessageState(int stages) : stages_(std::max(stages, 1)) {}

int WaitMessageState::Overall(int percent) const
{
    // Stages 8, stage 2, percent 50 give 250 / 8 = 31; the clamp keeps 100 once the stage passes
    // the last.
    const long long value = (static_cast<long long>(stage_) * 100 + percent) / stages_;
    return static_cast<int>(std::clamp(value, 0LL, 100LL));
}

void WaitMessageState::SetPercent(int percent)
{
    stagePercent_ = std::clamp(percent, 0, 100);
    overallPercent_ = Overall(stagePercent_);
}

void WaitMessageState::SetCaption(int slot, std::string_view text)
{
    switch (slot) {
    case 0:
        title_ = text;
        break;
    case 1:
        firstLabel_ = text;
        break;
    case 2:
        secondLabel_ = text;
        break;
    default:
        break;
    }
}

void WaitMessageState::NextStage()
{
    if (stage_ < 1000) {
        ++stage_;
    }
    overallPercent_ = Overall(0);
}

}  // namespace Brisol
