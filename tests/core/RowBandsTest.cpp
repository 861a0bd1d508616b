// Row bands on the workers: every row once, and the two-step run's order (all of the first step,
// then its join, then the second step) on any worker count, also with an empty step.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/ProcessSharedValues.h"
#include "core/RowBands.h"

namespace Brisol {
namespace {

class RowBandsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override { WorkerThreadCount.Set(GetParam()); }
    void TearDown() override { WorkerThreadCount.Set(1); }
};

TEST_P(RowBandsTest, RunVisitsEveryRowOnce)
{
    std::vector<std::atomic<int>> visits(500);
    RowBands(3, 456).Run([&visits](int, int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            ++visits[static_cast<std::size_t>(y)];
        }
    });
    for (int y = 0; y < 500; ++y) {
        EXPECT_EQ(visits[static_cast<std::size_t>(y)], y >= 3 && y <= 456 ? 1 : 0) << y;
    }
}

// Whole-layer passes: a small image runs on the calling thread, a layer of 4 MiB or more in bands;
// either way every row is visited exactly once.
TEST_P(RowBandsTest, ForEachRowVisitsEveryRowOnceSmallOrLayerSized)
{
    for (const std::size_t bytesPerRow : {std::size_t{30}, std::size_t{9000}}) {
        std::vector<std::atomic<int>> visits(1200);
        ForEachRow(5, 1190, bytesPerRow, [&visits](int y) { ++visits[static_cast<std::size_t>(y)]; });
        for (int y = 0; y < 1200; ++y) {
            ASSERT_EQ(visits[static_cast<std::size_t>(y)], y >= 5 && y <= 1190 ? 1 : 0) << bytesPerRow << " row " << y;
        }
    }
    int calls = 0;
    ForEachRow(4, 3, 9000, [&calls](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_P(RowBandsTest, SecondStepSeesTheWholeFirstStepAndItsJoin)
{
    struct Case {
        int firstRows;
        int secondRows;
    };
    for (const Case c : {Case{300, 700}, Case{0, 120}, Case{90, 0}, Case{5, 5}}) {
        const RowBands first(0, c.firstRows - 1);
        const RowBands second(0, c.secondRows - 1);
        std::vector<int> firstRows(static_cast<std::size_t>(c.firstRows), 0);
        std::atomic<int> joins{0};
        int joined = -1;
        std::vector<int> seen(static_cast<std::size_t>(c.secondRows), -1);
        // On several workers the first band ends last, after the others have run out of first bands.
        const bool holdFirstBand = GetParam() > 1 && first.Count() > 1;
        std::atomic<int> otherBandsDone{0};
        RowBands::RunSteps(
            first,
            [&](int band, int top, int bottom) {
                while (holdFirstBand && band == 0 && otherBandsDone < first.Count() - 1) {
                    std::this_thread::yield();
                }
                for (int y = top; y <= bottom; ++y) {
                    firstRows[static_cast<std::size_t>(y)] = 1;
                }
                if (band != 0) {
                    ++otherBandsDone;
                }
            },
            [&] {
                ++joins;
                joined = 0;
                for (const int row : firstRows) {
                    joined += row;
                }
            },
            second,
            [&](int, int top, int bottom) {
                for (int y = top; y <= bottom; ++y) {
                    seen[static_cast<std::size_t>(y)] = joined;
                }
            });
        EXPECT_EQ(joins, 1) << c.firstRows << " / " << c.secondRows;
        EXPECT_EQ(joined, c.firstRows);
        EXPECT_EQ(seen, std::vector<int>(static_cast<std::size_t>(c.secondRows), c.firstRows))
            << c.firstRows << " / " << c.secondRows;
    }
}

INSTANTIATE_TEST_SUITE_P(Workers, RowBandsTest, testing::Values(1, 3, 8));

}  // namespace
}  // namespace Brisol
