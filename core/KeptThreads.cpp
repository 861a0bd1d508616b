#include "core/KeptThreads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <thread>

namespace Brisol {
namespace {

// Worker jobs are flat loops over pixels and table rows: a small stack serves them.
constexpr std::size_t kStackBytes = std::size_t{2} << 20;

// The most threads kept: several teams' worth for every processor, at a few priorities.
std::size_t MostThreads()
{
    return std::max<std::size_t>(64, 4 * static_cast<std::size_t>(std::thread::hardware_concurrency()));
}

}  // namespace

KeptThreads& KeptThreads::Process()
{
    // Made once and never destroyed; fork's child sets the parent's aside (its lock may be held by
    // a thread the child does not have) for a new one.
    static KeptThreads* threads = [] {
        pthread_atfork(nullptr, nullptr, [] {
            auto* fresh = new KeptThreads;
            fresh->parent_ = threads;
            threads = fresh;
        });
        return new KeptThreads;
    }();
    return *threads;
}

bool KeptThreads::Hand(const std::function<void()>& job, int nice, std::latch& done)
{
    return Start(nice, [&job, &done](Thread& thread) {
        thread.job = &job;
        thread.done = &done;
    });
}

bool KeptThreads::Give(std::function<void()> job, int nice)
{
    return Start(nice, [&job](Thread& thread) {
        thread.given = std::move(job);
        thread.job = &thread.given;
    });
}

bool KeptThreads::Start(int nice, const std::function<void(Thread&)>& setUp)
{
    std::unique_lock guard(lock_);
    // The thread that waits the shortest goes first: its stack and data are likely still cached.
    const auto found = std::find_if(waiting_.rbegin(), waiting_.rend(), [nice](const Thread* t) { return t->nice == nice; });
    if (found != waiting_.rend()) {
        Thread& thread = **found;
        waiting_.erase(std::next(found).base());
        setUp(thread);
        thread.wake.notify_one();
        return true;
    }
    // A thread busy with a given job may be one that woke late for a loop the caller already ended;
    // loops that run while the processors are busy elsewhere must not pile threads up for them.
    if (threads_.size() >= MostThreads()) {
        return false;
    }
    auto fresh = std::make_unique<Thread>();
    fresh->owner = this;
    fresh->nice = nice;
    setUp(*fresh);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return false;
    }
    // The new thread takes the lock before it reads its job, so it begins once it is listed.
    pthread_t handle{};
    const bool created = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) == 0 &&
                         pthread_attr_setstacksize(&attributes, kStackBytes) == 0 &&
                         pthread_create(&handle, &attributes, &KeptThreads::Main, fresh.get()) == 0;
    pthread_attr_destroy(&attributes);
    if (created) {
        threads_.push_back(std::move(fresh));
    }
    return created;
}

int KeptThreads::Count() const
{
    const std::lock_guard guard(lock_);
    return static_cast<int>(threads_.size());
}

void* KeptThreads::Main(void* thread)
{
    auto& self = *static_cast<Thread*>(thread);
    // Written before the thread was started and not again.
    const auto id = static_cast<id_t>(gettid());
    if (getpriority(PRIO_PROCESS, id) != self.nice) {
        setpriority(PRIO_PROCESS, id, self.nice);
    }
    self.owner->Serve(self);
    return nullptr;
}

void KeptThreads::Serve(Thread& thread)
{
    std::unique_lock guard(lock_);
    for (;;) {
        thread.wake.wait(guard, [&thread] { return thread.job != nullptr; });
        const std::function<void()>& job = *thread.job;
        guard.unlock();
        job();
        // Nobody else touches the thread until it is listed as waiting again.
        thread.given = nullptr;
        guard.lock();
        std::latch* done = thread.done;
        thread.job = nullptr;
        thread.done = nullptr;
        waiting_.push_back(&thread);
        // The team may end (and its job and count go) as soon as the count reaches zero.
        if (done != nullptr) {
            done->count_down();
        }
    }
}

}  // namespace Brisol
