#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/qt/FillPoolPainting.h"

namespace Brisol {
namespace {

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
    for (const Case test : {Case{0, false}, Case{10, false}, Case{47, false}, Case{48, true}, Case{3000, true}}) {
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
    const int threads_ = QThreadPool::globalInstance()->maxThreadCount();
};

TEST_F(FourPoolThreads, EveryIndexIsPaintedOnceOnPoolThreadsInAtMostFourSlots)
{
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

TEST(FillPoolPainting, ACallerOnAPoolThreadPaintsEveryIndexItselfInOrder)
{
    std::vector<Call> calls;
    PaintOffTheFillPool(100, [&] { calls = PaintEach(5); });
    ASSERT_EQ(calls.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].index, i);
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].slot, 0);
        EXPECT_TRUE(calls[static_cast<std::size_t>(i)].pooled);
    }
}

TEST_F(FourPoolThreads, AFailureReachesTheCallerAfterEveryThreadHasStopped)
{
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    EXPECT_THROW(PaintEachOffTheFillPool(200,
                                         [&](int, int index) {
                                             peak = std::max(peak.load(), ++running);
                                             --running;
                                             if (index == 10) {
                                                 throw std::runtime_error("no memory");
                                             }
                                         }),
                 std::runtime_error);
    EXPECT_EQ(running, 0);
    EXPECT_LE(peak, 4);
}

TEST(FillPoolPainting, WarmUpRunsItsCallerWorkAndPassesItsFailureOn)
{
    int runs = 0;
    WarmUpFillPool([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(WarmUpFillPool([] { throw std::runtime_error("fonts"); }), std::runtime_error);
}

}  // namespace
}  // namespace Brisol
