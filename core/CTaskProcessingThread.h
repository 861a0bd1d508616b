#pragma once
// One worker thread of a parallel loop: it waits for its wake-up, runs its task once per wake-up and
// goes back to waiting, until it is told to stop.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include <pthread.h>

namespace Brisol {

class CMultiThreadArray;

// Tells a pool's waits that one of its workers went idle: each worker counts a generation up when
// it does, and a wait sleeps until the count passes the one it read before it looked at the
// workers. The waits take no processor time.
class WorkerIdleSignal {
public:
    std::uint64_t Generation() const;
    void Notify();
    // Returns once the generation differs from `seen`.
    void WaitPast(std::uint64_t seen) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::uint64_t m_generation = 0;
};

enum TaskWorkerState {
    kWorkerStopped = 0,
    kWorkerIdle = 1,      // waiting for its wake-up
    kWorkerReserved = 2,  // taken by the loop, its next chunk being written
    kWorkerRunning = 3,   // task posted or running
    kWorkerStarted = 4,   // thread started, not yet waiting
};

class CTaskProcessingThread {
public:
    CTaskProcessingThread() = default;
    CTaskProcessingThread(const CTaskProcessingThread&) = delete;
    CTaskProcessingThread& operator=(const CTaskProcessingThread&) = delete;
    // Stops the thread like Stop.
    ~CTaskProcessingThread();

    // The work of one wake-up; set before the thread starts. It reads its chunk from a record of the
    // loop's that the loop writes before each Dispatch.
    void SetTask(std::function<void()> task);

    int State() const;
    bool HasThread() const;
    // The priority the thread was started with, -2 to 2.
    int Priority() const;

    // Hands the worker its next chunk: marks it running and wakes it; a thread that has not come to
    // its first wait yet finds the wake-up there. A worker without a thread runs the task at once on
    // the calling thread, so a loop whose threads could not start still does all its chunks.
    void Dispatch();

    // Sets the stop flag, wakes the thread and waits until it ends: a running task finishes first.
    // Afterwards the worker has no thread and its state is stopped.
    void Stop();

private:
    friend class CMultiThreadArray;

    // Starts the thread at `priority` (-2 to 2); false when the worker has a thread already or the
    // system refuses a new one.
    bool StartThread(int priority);
    // Reserves the worker when it has a thread and is idle.
    bool TryReserve();
    bool IsBusyThread() const;
    // The signal the worker notifies whenever it goes idle.
    void SetIdleSignal(std::shared_ptr<WorkerIdleSignal> signal);
    static void* ThreadMain(void* worker);
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wakePending = false;  // the auto-reset wake event
    int m_state = kWorkerStopped;
    bool m_stop = false;
    int m_priority = 0;
    std::function<void()> m_task;
    std::shared_ptr<WorkerIdleSignal> m_idleSignal;
    pthread_t m_thread{};
    bool m_hasThread = false;
};

}  // namespace Brisol
