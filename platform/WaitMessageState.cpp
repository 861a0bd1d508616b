#include "platform/WaitMessageState.h"

#include <algorithm>

namespace Brisol {
namespace {

int Overall(int stage, int percent)
{
    const long long value = (static_cast<long long>(stage) * 100 + percent) / WaitMessageState::kStages;
    return static_cast<int>(std::clamp(value, 0LL, 100LL));
}

}  // namespace

void WaitMessageState::SetPercent(int percent)
{
    stagePercent_ = std::clamp(percent, 0, 100);
    overallPercent_ = Overall(stage_, stagePercent_);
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
    overallPercent_ = Overall(stage_, 0);
}

}  // namespace Brisol
