#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <stdexcept>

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

}  // namespace
}  // namespace Brisol
