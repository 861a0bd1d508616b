#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <algorithm>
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

struct Band {
    int index;
    int top;
    int bottom;
    bool pooled;
};

std::vector<Band> PaintBands(int first, int last)
{
    std::mutex lock;
    std::vector<Band> bands;
    PaintBandsOffTheFillPool(first, last, [&](int index, int top, int bottom) {
        const std::lock_guard guard(lock);
        bands.push_back({index, top, bottom, OnPoolThread()});
    });
    return bands;
}

// Four pool threads whatever the machine, so that the band counts are known.
class FourPoolThreads : public testing::Test {
protected:
    FourPoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(4); }
    ~FourPoolThreads() override { QThreadPool::globalInstance()->setMaxThreadCount(threads_); }

private:
    const int threads_ = QThreadPool::globalInstance()->maxThreadCount();
};

TEST_F(FourPoolThreads, BandsCoverEveryRowOnceOnPoolThreads)
{
    struct Case {
        int first;
        int last;
        std::size_t bands;
    };
    // Below two bands' worth of rows one call paints all, as a single shape would be; no rows, no call.
    for (const Case test : {Case{0, -1, 0}, Case{7, 7, 1}, Case{0, 100, 1}, Case{-40, 87, 2}, Case{3, 2002, 4}}) {
        std::vector<Band> bands = PaintBands(test.first, test.last);
        ASSERT_EQ(bands.size(), test.bands) << test.first << ".." << test.last;
        std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.top < b.top; });
        int next = test.first;
        std::set<int> indices;
        for (const Band& band : bands) {
            EXPECT_EQ(band.top, next);
            EXPECT_LE(band.top, band.bottom);
            EXPECT_EQ(band.pooled, test.last - test.first >= 47) << test.first << ".." << test.last;
            indices.insert(band.index);
            next = band.bottom + 1;
        }
        if (!bands.empty()) {
            EXPECT_EQ(next, test.last + 1);
            EXPECT_EQ(indices.size(), bands.size());
            EXPECT_EQ(*indices.rbegin(), static_cast<int>(bands.size()) - 1);
        }
    }
}

TEST(FillPoolPainting, BandsFromAPoolThreadAreOneCallThere)
{
    std::vector<Band> bands;
    PaintOffTheFillPool(100, [&] { bands = PaintBands(0, 2999); });
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].top, 0);
    EXPECT_EQ(bands[0].bottom, 2999);
    EXPECT_TRUE(bands[0].pooled);
}

TEST_F(FourPoolThreads, AFailureInABandReachesTheCallerAfterAllBandsEnded)
{
    std::mutex lock;
    int ended = 0;
    EXPECT_THROW(PaintBandsOffTheFillPool(0, 999,
                                          [&](int index, int, int) {
                                              {
                                                  const std::lock_guard guard(lock);
                                                  ++ended;
                                              }
                                              if (index == 0) {
                                                  throw std::runtime_error("no memory");
                                              }
                                          }),
                 std::runtime_error);
    const std::lock_guard guard(lock);
    EXPECT_EQ(ended, 4);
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
