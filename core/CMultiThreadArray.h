#pragma once
// The worker pool of one parallel loop: starts the loop's workers, hands each chunk to the next idle
// worker in turn, waits until all are idle and stops them. The loop owns the workers. Waiting for
// an idle worker sleeps until a worker goes idle: the loop's thread leaves the processor to them.
#include <functional>
#include <memory>
#include <span>

#include "core/CTaskProcessingThread.h"

namespace Brisol {

class CMultiThreadArray {
public:
    CMultiThreadArray() = default;
    CMultiThreadArray(const CMultiThreadArray&) = delete;
    CMultiThreadArray& operator=(const CMultiThreadArray&) = delete;

    // Takes the workers and starts a thread for each that has none, at `priority` clamped to -2..2
    // (on Linux a raise above normal is only honoured where the system allows it). True when every
    // worker got a new thread; an empty set is true at once.
    bool Start(std::span<CTaskProcessingThread> workers, int priority);

    // Index of the next idle worker after the one taken last (round robin), reserved for the
    // caller, who writes its chunk and calls Dispatch on it. Workers without a thread are passed
    // over; when none has one, the workers are answered in turn all the same and Dispatch runs
    // their chunks on the calling thread. -1 only when there are no workers.
    int TakeIdleWorker();

    // Waits until every worker that has a thread is idle.
    void WaitAllIdle();

    // Stops every worker's thread; running tasks finish first.
    void StopAll();

private:
    std::span<CTaskProcessingThread> m_workers;
    int m_last = 0;
    std::shared_ptr<WorkerIdleSignal> m_idle = std::make_shared<WorkerIdleSignal>();
};

// A whole parallel loop: runs task(chunk) for chunk = 0 .. chunkCount - 1 on `workerCount` workers
// (at least one) at `priority`, each chunk on the next idle worker, and returns when all are done.
// beforeHandOut(chunk), when given, runs on the calling thread before each chunk is handed out
// (progress reports). Chunks that no worker thread can take run on the calling thread.
void RunParallelLoop(int workerCount, int priority, int chunkCount, const std::function<void(int)>& task,
                     const std::function<void(int)>& beforeHandOut = {});
// The same loop, telling the task which worker (0 .. workerCount - 1) runs the chunk, so that each
// worker can use state of its own. A worker runs one chunk at a time.
void RunParallelLoopByWorker(int workerCount, int priority, int chunkCount,
                             const std::function<void(int worker, int chunk)>& task,
                             const std::function<void(int)>& beforeHandOut = {});
// The same loop with workers that take the chunks themselves, each time the lowest one nobody has
// taken: a worker that ends a chunk goes on at once, with no hand-over and wake-up per chunk. The
// calling thread is one of the workers (a team, below).
// beforeTaking(chunk), when given, runs once per chunk in increasing order, one call at a time,
// on the thread that takes the chunk, before its task (progress reports). The first exception
// thrown by either stops the handing out of chunks and reaches the caller once the chunks already
// taken have ended; the rest stay undone.
void RunSelfServedLoop(int workerCount, int priority, int chunkCount, const std::function<void(int)>& task,
                       const std::function<void(int)>& beforeTaking = {});

// Runs member(m) once for each m = 0 .. memberCount - 1 (at least one member), all at the same time,
// and returns when every member has returned: member 0 on the calling thread, which takes part in
// the work instead of waiting for it, the others on threads of their own at `priority` (clamped to
// -2..2), kept for later teams (KeptThreads). A member that gets no thread runs on the calling
// thread before member 0, so members that wait for one another must also finish when they run one
// after another.
void RunTeam(int memberCount, int priority, const std::function<void(int member)>& member);

}  // namespace Brisol
