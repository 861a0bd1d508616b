#include "core/CMultiThreadArray.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <latch>
#include <memory>
#include <mutex>
#include <vector>

#include "core/KeptThreads.h"

namespace Brisol {

bool CMultiThreadArray::Start(std::span<CTaskProcessingThread> workers, int priority)
{
    m_workers = workers;
    const int clamped = std::clamp(priority, -2, 2);
    bool allStarted = true;
    for (CTaskProcessingThread& worker : m_workers) {
        worker.SetIdleSignal(m_idle);
        if (!worker.StartThread(clamped)) {
            allStarted = false;
        }
    }
    return allStarted;
}

int CMultiThreadArray::TakeIdleWorker()
{
    const int count = static_cast<int>(m_workers.size());
    if (count == 0) {
        return -1;
    }
    const bool anyThread = std::any_of(m_workers.begin(), m_workers.end(),
                                       [](const CTaskProcessingThread& w) { return w.HasThread(); });
    if (!anyThread) {
        m_last = (m_last + 1) % count;
        return m_last;
    }
    for (;;) {
        // A worker that goes idle after this read counts the generation past it.
        const std::uint64_t seen = m_idle->Generation();
        for (int step = 1; step <= count; ++step) {
            const int index = (m_last + step) % count;
            if (m_workers[static_cast<std::size_t>(index)].TryReserve()) {
                m_last = index;
                return index;
            }
        }
        m_idle->WaitPast(seen);
    }
}

void CMultiThreadArray::WaitAllIdle()
{
    for (;;) {
        const std::uint64_t seen = m_idle->Generation();
        if (std::none_of(m_workers.begin(), m_workers.end(),
                         [](const CTaskProcessingThread& w) { return w.IsBusyThread(); })) {
            return;
        }
        m_idle->WaitPast(seen);
    }
}

void CMultiThreadArray::StopAll()
{
    for (CTaskProcessingThread& worker : m_workers) {
        worker.Stop();
    }
}

void RunParallelLoop(int workerCount, int priority, int chunkCount, const std::function<void(int)>& task,
                     const std::function<void(int)>& beforeHandOut)
{
    RunParallelLoopByWorker(
        workerCount, priority, chunkCount, [&task](int, int chunk) { task(chunk); }, beforeHandOut);
}

void RunParallelLoopByWorker(int workerCount, int priority, int chunkCount,
                             const std::function<void(int worker, int chunk)>& task,
                             const std::function<void(int)>& beforeHandOut)
{
    const auto count = static_cast<std::size_t>(std::max(workerCount, 1));
    // Each worker reads the chunk it was handed from its own slot.
    std::vector<int> chunkOfWorker(count, 0);
    const auto workers = std::make_unique<CTaskProcessingThread[]>(count);
    for (std::size_t i = 0; i < count; ++i) {
        workers[i].SetTask([&task, &chunkOfWorker, i] { task(static_cast<int>(i), chunkOfWorker[i]); });
    }
    CMultiThreadArray pool;
    pool.Start({workers.get(), count}, priority);
    for (int chunk = 0; chunk < chunkCount; ++chunk) {
        if (beforeHandOut) {
            beforeHandOut(chunk);
        }
        const auto index = static_cast<std::size_t>(pool.TakeIdleWorker());
        chunkOfWorker[index] = chunk;
        workers[index].Dispatch();
    }
    pool.WaitAllIdle();
    pool.StopAll();
}

namespace {

// The nice value of a team's helpers: the caller's lowered by five steps per priority step, as a
// thread started by the caller at that priority would run.
int HelperNice(int priority)
{
    errno = 0;
    int callerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (errno != 0) {
        callerNice = 0;
    }
    return std::clamp(callerNice - 5 * std::clamp(priority, -2, 2), -20, 19);
}

}  // namespace

void RunTeam(int memberCount, int priority, const std::function<void(int member)>& member)
{
    const int helpers = std::max(memberCount - 1, 0);
    const int nice = HelperNice(priority);
    std::vector<std::function<void()>> jobs;
    jobs.reserve(static_cast<std::size_t>(helpers));
    for (int m = 1; m <= helpers; ++m) {
        jobs.emplace_back([&member, m] { member(m); });
    }
    std::latch done(helpers);
    for (int m = 1; m <= helpers; ++m) {
        if (!KeptThreads::Process().Hand(jobs[static_cast<std::size_t>(m) - 1], nice, done)) {
            member(m);
            done.count_down();
        }
    }
    member(0);
    done.wait();
}

void RunSelfServedLoop(int workerCount, int priority, int chunkCount, const std::function<void(int)>& task,
                       const std::function<void(int)>& beforeTaking)
{
    // The loop's state is shared with the helpers, which may wake only after every chunk is done
    // (when the processors are busy with other work): the loop then ends without waiting for them,
    // and a helper that wakes late finds no chunk left and touches nothing of the caller's. So the
    // task and progress callback are reached only for a chunk taken, while the caller still waits.
    // The first failure stops the handing out; the caller waits for the chunks already taken and
    // then passes the failure on.
    struct Loop {
        std::mutex lock;
        std::condition_variable ended;
        int next = 0;
        int finished = 0;
        int count = 0;
        std::exception_ptr failure;
        const std::function<void(int)>* task = nullptr;
        const std::function<void(int)>* beforeTaking = nullptr;
    };
    const auto loop = std::make_shared<Loop>();
    loop->count = chunkCount;
    loop->task = &task;
    loop->beforeTaking = &beforeTaking;
    const auto work = [](Loop& state) {
        for (;;) {
            int chunk = 0;
            {
                const std::lock_guard guard(state.lock);
                if (state.next >= state.count) {
                    return;
                }
                try {
                    if (*state.beforeTaking) {
                        (*state.beforeTaking)(state.next);
                    }
                } catch (...) {
                    state.failure = std::current_exception();
                    state.count = state.next;
                    state.ended.notify_all();
                    return;
                }
                chunk = state.next++;
            }
            std::exception_ptr failure;
            try {
                (*state.task)(chunk);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard guard(state.lock);
            if (failure) {
                if (!state.failure) {
                    state.failure = failure;
                }
                // No chunk is handed out after a failure.
                state.count = state.next;
            }
            if (++state.finished == state.count) {
                state.ended.notify_all();
            }
        }
    };
    const int helpers = std::clamp(chunkCount, 1, std::max(workerCount, 1)) - 1;
    const int nice = HelperNice(priority);
    for (int m = 0; m < helpers; ++m) {
        if (!KeptThreads::Process().Give([loop, work] { work(*loop); }, nice)) {
            break;
        }
    }
    work(*loop);
    std::unique_lock guard(loop->lock);
    loop->ended.wait(guard, [&loop] { return loop->finished >= loop->count; });
    if (loop->failure) {
        std::rethrow_exception(loop->failure);
    }
}

}  // namespace Brisol
