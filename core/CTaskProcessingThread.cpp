#include "core/CTaskProcessingThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Brisol {
namespace {

// Lowers (or, where the system allows it, raises) the calling thread's scheduling priority by
// five nice steps per priority step. A refused raise leaves the thread at normal priority.
void ApplyThreadPriority(int priority)
{
    if (priority == 0) {
        return;
    }
    const auto thread = static_cast<id_t>(gettid());
    errno = 0;
    int current = getpriority(PRIO_PROCESS, thread);
    if (errno != 0) {
        current = 0;
    }
    setpriority(PRIO_PROCESS, thread, current - 5 * priority);
}

// The stack of a worker thread: the tasks are shallow pixel loops, and a stack this size lets the C
// library hand the stacks of one loop's ended workers to the next loop's.
constexpr std::size_t kWorkerStackBytes = std::size_t{1} << 20;

}  // namespace

std::uint64_t WorkerIdleSignal::Generation() const
{
    std::lock_guard lock(m_mutex);
    return m_generation;
}

void WorkerIdleSignal::Notify()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
    }
    m_changed.notify_all();
}

void WorkerIdleSignal::WaitPast(std::uint64_t seen) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_generation != seen; });
}

CTaskProcessingThread::~CTaskProcessingThread()
{
    Stop();
}

void CTaskProcessingThread::SetTask(std::function<void()> task)
{
    std::lock_guard lock(m_mutex);
    m_task = std::move(task);
}

int CTaskProcessingThread::State() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

bool CTaskProcessingThread::HasThread() const
{
    std::lock_guard lock(m_mutex);
    return m_thread.Joinable();
}

int CTaskProcessingThread::Priority() const
{
    std::lock_guard lock(m_mutex);
    return m_priority;
}

void CTaskProcessingThread::Dispatch()
{
    std::unique_lock lock(m_mutex);
    if (!m_thread.Joinable()) {
        const std::function<void()> task = m_task;
        lock.unlock();
        if (task) {
            task();
        }
        return;
    }
    m_state = kWorkerRunning;
    m_wakePending = true;
    m_wake.notify_one();
}

void CTaskProcessingThread::Stop()
{
    StackSizedThread thread;
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.Joinable()) {
            return;
        }
        m_stop = true;
        m_wakePending = true;
        m_wake.notify_one();
        thread = std::move(m_thread);
    }
    thread.Join();
}

bool CTaskProcessingThread::StartThread(int priority)
{
    std::lock_guard lock(m_mutex);
    if (m_thread.Joinable()) {
        return false;
    }
    m_stop = false;
    m_wakePending = false;
    m_priority = priority;
    // The thread's first step takes the lock, so it begins only once the state says started.
    if (!m_thread.Start(
            [this, priority] {
                ApplyThreadPriority(priority);
                Run();
            },
            kWorkerStackBytes)) {
        return false;
    }
    m_state = kWorkerStarted;
    return true;
}

bool CTaskProcessingThread::TryReserve()
{
    std::lock_guard lock(m_mutex);
    if (!m_thread.Joinable() || m_state != kWorkerIdle) {
        return false;
    }
    m_state = kWorkerReserved;
    return true;
}

bool CTaskProcessingThread::IsBusyThread() const
{
    std::lock_guard lock(m_mutex);
    return m_thread.Joinable() && m_state != kWorkerIdle;
}

void CTaskProcessingThread::SetIdleSignal(std::shared_ptr<WorkerIdleSignal> signal)
{
    std::lock_guard lock(m_mutex);
    m_idleSignal = std::move(signal);
}

void CTaskProcessingThread::Run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        m_state = kWorkerIdle;
        if (m_idleSignal) {
            m_idleSignal->Notify();
        }
        m_wake.wait(lock, [this] { return m_wakePending; });
        m_wakePending = false;
        if (m_stop) {
            break;
        }
        m_state = kWorkerRunning;
        lock.unlock();
        if (m_task) {
            m_task();
        }
        lock.lock();
    }
    m_state = kWorkerStopped;
}

}  // namespace Brisol
