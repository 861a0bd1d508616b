#include "core/CTaskProcessingThread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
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

// Worker tasks are flat loops over pixels and table rows. A stack of this size (not the system's
// 8 MiB) keeps the stacks of a whole loop's workers in the C library's cache of freed thread stacks,
// so a loop that starts its workers anew reuses them: mapping and unmapping stacks makes every
// processor flush its address cache, which costs more than the work of a short loop.
constexpr std::size_t kWorkerStackBytes = std::size_t{2} << 20;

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
    return m_hasThread;
}

int CTaskProcessingThread::Priority() const
{
    std::lock_guard lock(m_mutex);
    return m_priority;
}

void CTaskProcessingThread::Dispatch()
{
    std::unique_lock lock(m_mutex);
    if (!m_hasThread) {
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
    pthread_t thread{};
    {
        std::lock_guard lock(m_mutex);
        if (!m_hasThread) {
            return;
        }
        m_stop = true;
        m_wakePending = true;
        m_wake.notify_one();
        thread = m_thread;
        m_hasThread = false;
    }
    pthread_join(thread, nullptr);
}

bool CTaskProcessingThread::StartThread(int priority)
{
    std::lock_guard lock(m_mutex);
    if (m_hasThread) {
        return false;
    }
    m_stop = false;
    m_wakePending = false;
    m_priority = priority;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return false;
    }
    // The thread's first step takes the lock, so it begins only once the state says started.
    const bool created = pthread_attr_setstacksize(&attributes, kWorkerStackBytes) == 0 &&
                         pthread_create(&m_thread, &attributes, &CTaskProcessingThread::ThreadMain, this) == 0;
    pthread_attr_destroy(&attributes);
    if (!created) {
        return false;
    }
    m_hasThread = true;
    m_state = kWorkerStarted;
    return true;
}

bool CTaskProcessingThread::TryReserve()
{
    std::lock_guard lock(m_mutex);
    if (!m_hasThread || m_state != kWorkerIdle) {
        return false;
    }
    m_state = kWorkerReserved;
    return true;
}

bool CTaskProcessingThread::IsBusyThread() const
{
    std::lock_guard lock(m_mutex);
    return m_hasThread && m_state != kWorkerIdle;
}

void CTaskProcessingThread::SetIdleSignal(std::shared_ptr<WorkerIdleSignal> signal)
{
    std::lock_guard lock(m_mutex);
    m_idleSignal = std::move(signal);
}

void* CTaskProcessingThread::ThreadMain(void* worker)
{
    auto* self = static_cast<CTaskProcessingThread*>(worker);
    // Written before the thread was created and not again while it runs.
    ApplyThreadPriority(self->m_priority);
    self->Run();
    return nullptr;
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
