/*
 * Every method holds the stack's recursive lock for its whole body. Add counts an entry even when
 * it has no slot, so later Pops stay in step with the Adds.
 */
#include "render/ClipLevelSwitch.h"

namespace Brisol {

void ClipLevelSwitch::Push(int level)
{
    const std::lock_guard lock(mutex_);
    entries_[0] = level;
    count_ = 1;
}

void ClipLevelSwitch::Add(int level)
{
    const std::lock_guard lock(mutex_);
    if (count_ >= 0 && count_ < kCapacity) {
        entries_[static_cast<std::size_t>(count_)] = level;
    }
    ++count_;
}

std::optional<int> ClipLevelSwitch::Pop()
{
    const std::lock_guard lock(mutex_);
    if (count_ < 1) {
        return std::nullopt;
    }
    --count_;
    return count_ < kCapacity ? entries_[static_cast<std::size_t>(count_)] : 0;
}

int ClipLevelSwitch::Count() const
{
    const std::lock_guard lock(mutex_);
    return count_;
}

}  // namespace Brisol
