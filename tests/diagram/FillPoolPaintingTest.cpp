/*
 * Tests the helpers that move painting work onto Qt's global thread pool. PaintOffTheFillPool runs
 * a call on a pool thread for 48 or more rows, and inline for fewer rows or when it is already on
 * a pool thread. PaintEachOffTheFillPool hands each index to exactly one call, spread over
 * numbered slots no wider than the pool, with slot 0 for a caller that is itself a pool thread.
 * RunOnFillPool runs a job on the pool while the caller does its own work. Failures reach the
 * caller only once all the threads have stopped. Some tests change the pool's maximum thread count
 * and set it back afterwards.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/FillPoolPainting.h"

namespace Brisol {
namespace {

// True only on a worker thread of the global pool; the test main thread answers false.
bool OnPoolThread()
{
    return QThreadPool::globalInstance()->contains(QThread::currentThread());
}

TEST(FillPoolPainting, TallShapesArePaintedOnAPoolThreadAndSmallOnesHere)
{
    struct Case {
        int rows;
        bool pooled;
    };
    // 47 and 48 rows are the boundary between painting inline and on the pool.
    for (const Case test : {Case{0, false}, Case{10, false}, Case{47, false}, Case{48, true}, Case{3000, true}}) {
        // pooled starts at the opposite of the expected value, so a call that never runs cannot
        // pass.
        bool pooled = !test.pooled;
        bool ran = false;
        PaintOffTheFillPool(test.rows, [&] {
            ran = true;
            pooled = OnPoolThread();
            // Nested painting stays where it is: no second round trip, no wait on a busy pool.
            PaintOffTheFillPool(test.rows, [&] { pooled = pooled && OnPoolThread(); });
        });
        EXPECT_TRUE(ran) << test.rows;
        EXPECT_EQ(pooled, test.pooled) << test.rows;
    }
}

TEST(FillPoolPainting, AFailureInThePaintingReachesTheCaller)
{
    EXPECT_THROW(PaintOffTheFillPool(500, [] { throw std::runtime_error("no memory"); }), std::runtime_error);
}

struct Call {
    int slot;
    int index;
    bool pooled;
};

std::vector<Call> PaintEach(int count)
{
    // The callback runs on several threads at once, so recording the calls is serialized.
    std::mutex lock;
    std::vector<Call> calls;
    PaintEachOffTheFillPool(count, [&](int slot, int index) {
        const std::lock_guard guard(lock);
        calls.push_back({slot, index, OnPoolThread()});
    });
    return calls;
}

// Four pool threads whatever the machine, so that the slot counts are known.
class FourPoolThreads : public testing::Test {
protected:
    FourPoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(4); }
    ~FourPoolThreads() override { QThreadPool::globalInstance()->setMaxThreadCount(threads_); }

private:
    // Member initializers run before the constructor body, so the old count is saved before it is
    // set to four and restored by the destructor.
    const int threads_ = QThreadPool::globalInstance()->maxThreadCount();
};

TEST_F(FourPoolThreads, EveryIndexIsPaintedOnceOnPoolThreadsInAtMostFourSlots)
{
    // A count of 0 must make no calls; slot numbers must stay below both the count and four.
    for (const int count : {0, 1, 3, 4, 57}) {
        const std::vector<Call> calls = PaintEach(count);
        std::multiset<int> indices;
        std::set<int> slotsUsed;
        for (const Call& call : calls) {
            indices.insert(call.index);
            slotsUsed.insert(call.slot);
            EXPECT_TRUE(call.pooled) << count;
        }
        ASSERT_EQ(indices.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(indices.count(i), 1u) << i << " of " << count;
        }
        if (count > 0) {
            EXPECT_GE(*slotsUsed.begin(), 0);
            EXPECT_LT(*slotsUsed.rbegin(), std::min(count, 4));
        }
    }
}

TEST_F(FourPoolThreads, ACallerOnAPoolThreadPaintsInSlotZeroWithTheFreeThreads)
{
    std::vector<Call> calls;
    std::vector<int> callerSlots;
    // A pointer to the id function, used to tell the caller's calls from the helpers'.
    const auto caller = std::this_thread::get_id;
    // The pool's other threads are idle before the caller paints; its first call waits for a helper
    // to arrive, and the helpers' calls for the caller to have painted once, so that both take part
    // however the threads are scheduled (each wait gives up after five seconds; the test then fails).
    std::atomic<bool> helperArrived{false};
    std::atomic<bool> callerPainted{false};
    const auto waitUntil = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    };
    PaintOffTheFillPool(100, [&] {
        // Waits until this is the only busy pool thread, so the other three are free to help.
        waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() <= 1; });
        const std::thread::id self = caller();
        std::mutex lock;
        PaintEachOffTheFillPool(40, [&](int slot, int index) {
            const bool byCaller = caller() == self;
            if (byCaller) {
                // The caller may paint once a helper has joined, or once it has already painted
                // before.
                waitUntil([&] { return helperArrived || callerPainted; });
            } else {
                helperArrived = true;
                // Helpers hold back until the caller has painted once, so slot 0 is surely used by
                // the caller.
                waitUntil([&] { return callerPainted.load(); });
            }
            const std::lock_guard guard(lock);
            calls.push_back({slot, index, OnPoolThread()});
            if (byCaller) {
                callerSlots.push_back(slot);
                callerPainted = true;
            }
        });
    });
    std::multiset<int> indices;
    std::set<int> slotsUsed;
    for (const Call& call : calls) {
        indices.insert(call.index);
        slotsUsed.insert(call.slot);
        EXPECT_TRUE(call.pooled);
        EXPECT_GE(call.slot, 0);
        EXPECT_LT(call.slot, 4);
    }
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(indices.count(i), 1u) << i;
    }
    // At least one helper slot took part, and every call the caller made used slot 0.
    EXPECT_GT(slotsUsed.size(), 1u);
    EXPECT_FALSE(callerSlots.empty());
    for (const int slot : callerSlots) {
        EXPECT_EQ(slot, 0);
    }
}

TEST(FillPoolPainting, ACallerOnTheOnlyPoolThreadPaintsEveryIndexItselfInOrder)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    // With one pool thread, the caller is the only thread, so no helper can run.
    pool.setMaxThreadCount(1);
    std::vector<Call> calls;
    PaintOffTheFillPool(100, [&] { calls = PaintEach(5); });
    pool.setMaxThreadCount(threads);
    ASSERT_EQ(calls.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].index, i);
        // Indices 0 to 4 are painted in order, all in slot 0.
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].slot, 0);
        EXPECT_TRUE(calls[static_cast<std::size_t>(i)].pooled);
    }
}

TEST(FillPoolPainting, AJobRunsOnAPoolThreadWhileTheCallerWorks)
{
    bool jobPooled = false;
    bool meanwhilePooled = true;
    // Called from the main thread, the job goes to the pool and the caller's own work stays here.
    RunOnFillPool([&] { jobPooled = OnPoolThread(); }, [&] { meanwhilePooled = OnPoolThread(); });
    EXPECT_TRUE(jobPooled);
    EXPECT_FALSE(meanwhilePooled);

    // From a pool thread both run there, the caller's work first.
    std::vector<std::string> order;
    PaintOffTheFillPool(100, [&] {
        RunOnFillPool([&] { order.push_back(OnPoolThread() ? "job" : "job elsewhere"); },
                      [&] { order.push_back("meanwhile"); });
    });
    // From a pool thread the caller's work runs first, then the job, on that same thread.
    EXPECT_EQ(order, (std::vector<std::string>{"meanwhile", "job"}));
}

TEST(FillPoolPainting, AJobFailureReachesTheCallerOnceBothHaveEnded)
{
    EXPECT_THROW(RunOnFillPool([] { throw std::runtime_error("no memory"); }, [] {}), std::runtime_error);
    std::atomic<bool> jobEnded{false};
    try {
        RunOnFillPool(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                jobEnded = true;
                throw std::logic_error("job");
            },
            [] { throw std::runtime_error("meanwhile"); });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& failure) {
        // When both sides throw, the caller's own exception is the one that reaches the caller,
        // and only after the job's 20 ms sleep has ended.
        EXPECT_STREQ(failure.what(), "meanwhile");
        EXPECT_TRUE(jobEnded);
    }
}

TEST_F(FourPoolThreads, AFailureReachesTheCallerAfterEveryThreadHasStopped)
{
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    EXPECT_THROW(PaintEachOffTheFillPool(200,
                                         [&](int, int index) {
                                             // peak records the most calls running at once, to
                                             // check that no more than four threads painted.
                                             peak = std::max(peak.load(), ++running);
                                             --running;
                                             if (index == 10) {
                                                 throw std::runtime_error("no memory");
                                             }
                                         }),
                 std::runtime_error);
    // No call is still running when the exception arrives at the caller.
    EXPECT_EQ(running, 0);
    EXPECT_LE(peak, 4);
}

TEST(FillPoolPainting, WarmUpRunsItsCallerWorkAndPassesItsFailureOn)
{
    int runs = 0;
    WarmUpFillPool([&] { ++runs; });
    // The caller's work runs exactly once, and its exception is passed on.
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(WarmUpFillPool([] { throw std::runtime_error("fonts"); }), std::runtime_error);
}

}  // namespace
}  // namespace Brisol
