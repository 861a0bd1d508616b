/*
 * Guards a busy mark and a plain integer flag with one mutex, so TryMarkBusy's test and set never
 * interleave with another thread.
 */
#include "core/MThreadFlag.h"

namespace Brisol {

bool MThreadFlag::TryMarkBusy()
{
    std::lock_guard lock(m_mutex);
    // Any nonzero mark counts as busy.
    if (m_busy != 0) {
        return false;
    }
    m_busy = 1;
    return true;
}

void MThreadFlag::ClearBusy()
{
    std::lock_guard lock(m_mutex);
    m_busy = 0;
}

bool MThreadFlag::IsBusy() const
{
    std::lock_guard lock(m_mutex);
    return m_busy != 0;
}

int MThreadFlag::Flag() const
{
    std::lock_guard lock(m_mutex);
    return m_flag;
}

void MThreadFlag::SetFlag(int value)
{
    std::lock_guard lock(m_mutex);
    m_flag = value;
}

}  // namespace Brisol
