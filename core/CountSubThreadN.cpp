/*
 * Counts running sub-threads under one mutex. WaitForNone polls Count, so it returns as soon as it
 * sees zero, even if a thread's Enter is still to come.
 */
#include "core/CountSubThreadN.h"

#include <chrono>
#include <thread>

namespace Brisol {

void CountSubThreadN::Enter()
{
    std::lock_guard lock(m_mutex);
    ++m_count;
}

void CountSubThreadN::Leave()
{
    std::lock_guard lock(m_mutex);
    --m_count;
}

int CountSubThreadN::Count() const
{
    std::lock_guard lock(m_mutex);
    return m_count;
}

void CountSubThreadN::WaitForNone() const
{
    while (Count() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace Brisol
