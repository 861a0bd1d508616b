#pragma once
// Threads kept for the next team of workers. Starting a thread costs more than the work of a short
// parallel loop, so a team's helpers are not ended when their member returns: each goes back to
// waiting, and the next team takes it instead of starting one of its own.
#include <pthread.h>

#include <condition_variable>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <vector>

namespace Brisol {

class KeptThreads {
public:
    // The threads of the process. They are never ended: the process ends with them waiting (an
    // exit from any thread must not wait for a thread that is busy). A child made by fork starts
    // without any, as it has none of its parent's threads.
    static KeptThreads& Process();

    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;

    // Runs job() on a thread that waits at the nice value `nice`, or on a new one set to it when
    // none does (a thread cannot always be raised again once lowered, so each keeps its value);
    // once the job has returned and the thread waits again, `done` is counted down. The job must
    // stay valid until then. False, with nothing run, when no thread can be had (also once the
    // process keeps a few threads for every processor).
    bool Hand(const std::function<void()>& job, int nice, std::latch& done);
    // Runs job() as Hand does, the thread keeping the job until it returns and counting nothing
    // down: for work whose caller may go on (and end) before the thread wakes.
    bool Give(std::function<void()> job, int nice);

    // Threads kept so far, waiting or busy.
    int Count() const;

private:
    KeptThreads() = default;
    ~KeptThreads() = default;

    struct Thread {
        KeptThreads* owner = nullptr;
        int nice = 0;
        std::condition_variable wake;
        const std::function<void()>* job = nullptr;  // guarded by the owner's lock
        std::latch* done = nullptr;                   // null for a job given to the thread
        std::function<void()> given;                  // the job, when given
    };
    // Starts `job` on a waiting thread at `nice`, or on a new one; `setUp` fills in the thread's
    // job and count under the lock.
    bool Start(int nice, const std::function<void(Thread&)>& setUp);
    static void* Main(void* thread);
    // Runs the thread's jobs as they come; never returns.
    [[noreturn]] void Serve(Thread& thread);

    KeptThreads* parent_ = nullptr;  // in a child made by fork: the parent's, unused
    mutable std::mutex lock_;
    std::vector<std::unique_ptr<Thread>> threads_;
    std::vector<Thread*> waiting_;
};

}  // namespace Brisol
