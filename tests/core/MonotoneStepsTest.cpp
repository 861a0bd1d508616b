#include "core/MonotoneSteps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Brisol {
namespace {

// The walk from the guess must land on the least reaching value wherever the guess lies, and
// without asking the predicate about the upper end.
TEST(MonotoneSteps, LeastReachingFindsTheTurnFromAnyGuess)
{
    struct Case {
        long long low, high, guess, turn, expected;
    };
    const long long big = 1LL << 60;
    const Case cases[] = {
        {0, 100, 37, 37, 37},       // the guess itself
        {0, 100, 36, 37, 37},       // one below
        {0, 100, 38, 37, 37},       // one above
        {0, 100, 0, 37, 37},        // from the lower end
        {0, 100, 100, 37, 37},      // from the upper end
        {0, 100, 50, 0, 0},         // everything reaches
        {0, 100, 50, 1000, 100},    // nothing below the upper end reaches
        {10, 20, -5, 15, 15},       // a guess outside the range
        {0, big, big - 3, 5, 5},    // a long walk down
        {0, big, 2, big - 7, big - 7},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const long long found = LeastReaching(c.low, c.high, c.guess, [&](long long v) {
            ++calls;
            EXPECT_LT(v, c.high);
            return v >= c.turn;
        });
        EXPECT_EQ(found, c.expected) << c.low << " " << c.high << " " << c.guess << " " << c.turn;
        EXPECT_LE(calls, 2 * 64 + 2);
    }
    int calls = 0;
    EXPECT_EQ(LeastReaching(0, 1 << 30, 1000, [&](int v) { return ++calls, v >= 1002; }), 1002);
    EXPECT_LE(calls, 4);
}

// Steps found through the buckets agree with a plain count of the least keys at or below the key,
// also where several steps share a bucket, a step is empty, or a key falls outside them all.
TEST(MonotoneSteps, StepCountsTheLeastKeysAtOrBelow)
{
    const std::vector<std::uint64_t> least{5, 9, 9, 10, 11, 12, 40, 63, 64};
    const MonotoneSteps<std::uint64_t> steps(least, 3, 70);
    EXPECT_EQ(steps.Count(), 9);
    for (std::uint64_t key = 3; key <= 70; ++key) {
        int expected = 0;
        for (const std::uint64_t l : least) {
            expected += l <= key ? 1 : 0;
        }
        EXPECT_EQ(steps.Step(key), expected) << key;
    }
    EXPECT_EQ(steps.Least(2), 9U);
    // More steps on one key than a bucket holds cannot be indexed.
    const std::vector<int> crowded{1, 4, 4, 4, 4, 9};
    EXPECT_THROW(MonotoneSteps<int>(crowded, 0, 10), std::invalid_argument);
}

}  // namespace
}  // namespace Brisol
