/*
 * Lets through to the show callback one of every seven non-zero percentages, and every zero, which
 * also restarts the count.
 */
#include "app/view/RenderProgressThrottle.h"

namespace Brisol {
namespace {

constexpr int kSkippedMessages = 6;

}  // namespace

void RenderProgressThrottle::SetPercent(int percent)
{
    if (skipped_ < kSkippedMessages && percent != 0) {
        ++skipped_;
        return;
    }
    skipped_ = 0;
    show_(percent);
}

}  // namespace Brisol
