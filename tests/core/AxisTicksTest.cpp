/*
 * Checks the axis helpers on tabled cases against expected numbers with tolerances. ChooseTickStep
 * picks a 1-2-5 step, a first tick and a tick count for a range and a density. CountTicks counts
 * the ticks of a step and offset that fall inside a range with a small slack. SnapRangeToTicks and
 * SnapToStep move values onto ticks. PlaceLabelByAngle returns the corner of a label box placed at
 * a distance along an angle. Refused inputs must return false or zero and leave defined outputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/AxisTicks.h"
#include "core/LabelPlacement.h"

namespace Brisol {
namespace {

// `step`, `first` and `count` are the expected outputs for the range `low`..`high` at `density`.
struct TickCase {
    double low;
    double high;
    double density;
    double step;
    double first;
    int count;
};

TEST(ChooseTickStep, PicksOneTwoFiveSteps)
{
    // Worked cases: for 0..1 at density 3, the step is 0.2, giving ticks 0, 0.2 … 1, which is 6
    // ticks. For 380..780, the step is 50 and the ticks run 400 … 750, which is 8 ticks, since 800
    // lies past the range.
    const TickCase cases[] = {
        {0, 1, 1, 0.1, 0, 11},
        {0, 1, 0.05, 0.05, 0, 21},
        {0, 1, 0.5, 0.05, 0, 21},
        {0, 1, 3, 0.2, 0, 6},
        {0, 1, 5, 0.5, 0, 3},
        {10, 0, 1, -1, 10, 11},            // reversed range: negative step from the high end
        {0, 0.05, 1, 0.01, 0, 6},          // decade 0.1 from ceil(log10 0.05)
        {-0.13, 0.87, 1, 0.1, -0.1, 10},   // first tick of a negative low end
        {0.04, 0.96, 1, 0.1, 0.1, 9},
        {0, 12, 1, 1, 0, 13},
        {0, 30, 1, 2, 0, 16},              // e = 3 is still "at most 3"
        {0, 31, 1, 5, 0, 7},
        {380, 780, 1, 50, 400, 8},
    };
    for (const TickCase& c : cases) {
        // The -99 sentinels show whether an output was left unwritten.
        double first = -99;
        double step = -99;
        int count = -99;
        EXPECT_TRUE(ChooseTickStep(c.low, c.high, c.density, first, step, count));
        // The step is compared with a relative tolerance, because steps range from 0.01 to 50.
        EXPECT_NEAR(step, c.step, 1e-12 * std::fabs(c.step)) << c.low << ".." << c.high << " @" << c.density;
        EXPECT_NEAR(first, c.first, 1e-9) << c.low << ".." << c.high << " @" << c.density;
        EXPECT_EQ(count, c.count) << c.low << ".." << c.high << " @" << c.density;
    }
}

TEST(ChooseTickStep, RefusesEmptyAndNonFiniteRanges)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double first = -1;
    double step = -1;
    int count = -1;
    // An empty range is refused, but the outputs are still set to first 0, step 1 and count 2.
    EXPECT_FALSE(ChooseTickStep(3, 3, 1, first, step, count));
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(step, 1.0);
    EXPECT_EQ(count, 2);
    // The span -1e308..1e308 is 2e308, which overflows a double to infinity, so it is refused like
    // the infinite and NaN ends.
    for (const auto& [low, high] : {std::pair{0.0, inf}, std::pair{-inf, 0.0}, std::pair{nan, 1.0},
                                    std::pair{0.0, nan}, std::pair{-1e308, 1e308}}) {
        EXPECT_FALSE(ChooseTickStep(low, high, 1, first, step, count)) << low << ".." << high;
        EXPECT_EQ(count, 0);
        EXPECT_EQ(step, 1.0);
    }
}

TEST(CountTicks, CountsWithinSlackAndRefusesTooManySteps)
{
    double first = -1;
    // Step 0.25 from offset 0 gives 0, 0.25, 0.5, 0.75 and 1, which is 5 ticks.
    EXPECT_EQ(CountTicks(0, 1, 0, 0.25, first), 5);
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(CountTicks(0.1 - 5e-7, 0.9 + 5e-7, 0, 0.1, first), 9);  // 1e-6 slack at both ends
    EXPECT_NEAR(first, 0.1, 1e-15);
    // The third argument offsets the ticks: with offset 0.05 and step 0.1, the ticks are 0.35,
    // 0.45, 0.55 and 0.65 inside 0.3..0.7.
    EXPECT_EQ(CountTicks(0.3, 0.7, 0.05, 0.1, first), 4);
    EXPECT_NEAR(first, 0.35, 1e-15);
    EXPECT_EQ(CountTicks(0, 100001, 0, 1, first), 0);
    EXPECT_EQ(CountTicks(0, 1, 0, 0, first), 0);
    EXPECT_EQ(CountTicks(0, 1, 0, -0.1, first), 0) << "a step against the range counts nothing";
    EXPECT_EQ(CountTicks(0, 1, std::numeric_limits<double>::quiet_NaN(), 0.1, first), 0);
    // Indexes near 1e30 no longer change when one is added: refused instead of searched forever.
    EXPECT_EQ(CountTicks(1e20, 1e20, 0, 1e-10, first), 0);
}

TEST(SnapRangeToTicks, MovesEndsToNearestTicks)
{
    // The ends move outward or inward to the nearest tick: 0.04..0.96 becomes 0..1, and 0.16..0.83
    // becomes 0.2..0.8.
    double low = 0.04;
    double high = 0.96;
    EXPECT_TRUE(SnapRangeToTicks(low, high));
    EXPECT_NEAR(low, 0.0, 1e-12);
    EXPECT_NEAR(high, 1.0, 1e-12);

    low = 0.16;
    high = 0.83;
    EXPECT_TRUE(SnapRangeToTicks(low, high));
    EXPECT_NEAR(low, 0.2, 1e-12);
    EXPECT_NEAR(high, 0.8, 1e-12);
}

TEST(SnapRangeToTicks, LeavesEmptyAndNonFiniteRangesAlone)
{
    // A refused range keeps its ends unchanged.
    double low = 100;
    double high = 100;
    EXPECT_FALSE(SnapRangeToTicks(low, high));
    EXPECT_EQ(low, 100.0);
    EXPECT_EQ(high, 100.0);
    low = 0;
    high = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(SnapRangeToTicks(low, high));
    EXPECT_EQ(low, 0.0);
}

TEST(SnapToStep, RoundsToNearestMultipleFromOrigin)
{
    // The nearest multiple of 0.1 to 0.26 is 0.3, and the sign of the step does not matter. With
    // origin 0.05 the candidates are 0.15, 0.25, 0.35 and so on, so 0.25 wins.
    EXPECT_NEAR(SnapToStep(0.26, 0.1, 0), 0.3, 1e-12);
    EXPECT_NEAR(SnapToStep(0.26, -0.1, 0), 0.3, 1e-12);
    EXPECT_NEAR(SnapToStep(0.26, 0.1, 0.05), 0.25, 1e-12);
    EXPECT_NEAR(SnapToStep(-0.26, 0.1, 0), -0.3, 1e-12);
    // A zero step returns the value unchanged, and so does 1e15 steps from the origin.
    EXPECT_EQ(SnapToStep(0.26, 0, 0), 0.26);
    EXPECT_EQ(SnapToStep(1e12, 1e-3, 0), 1e12) << "too many steps from the origin";
    EXPECT_TRUE(std::isinf(SnapToStep(std::numeric_limits<double>::infinity(), 1, 0)));
}

TEST(PlaceLabelByAngle, PutsLabelBesideAboveOrBelow)
{
    struct Case {
        double angle;
        bool centreOnRay;
        bool centredAboveBelow;
        Point2D expected;
    };
    // Distance 5, label 20 x 10.
    const double t45 = (std::sqrt(0.5) * 10 + std::sqrt(0.5) * 20) / 2;
    // t45 is half the extent of the 20 × 10 label along the 45° ray, with each side projected by
    // √0.5. `c` is √0.5.
    const double c = std::sqrt(0.5);
    // At 0° the label's left edge stands at distance 5 and its middle at y = 0, so its corner is
    // (5, -5). At 180° the right edge stands at -5, so x = -25. At 90° the label is centred in x
    // at -10.
    const Case cases[] = {
        {0, false, false, {5, -5}},
        {180, false, false, {-25, -5}},
        {90, false, false, {-10, -14}},
        {270, false, false, {-10, 4}},
        {45, true, false, {(t45 + 5) * c - 10, (t45 + 5 - 1) * -c - 5}},
        {45, false, false, {5, (t45 + 5) * -c - 5}},
        {135, false, false, {-25, (t45 + 5) * -c - 5}},
        {45, false, true, {-10 * c, -14}},
        {225, false, true, {-10, 4}},
    };
    for (const Case& k : cases) {
        const Point2D p = PlaceLabelByAngle(5, k.angle, 20, 10, k.centreOnRay, k.centredAboveBelow);
        EXPECT_NEAR(p.x, k.expected.x, 1e-9) << k.angle;
        EXPECT_NEAR(p.y, k.expected.y, 1e-9) << k.angle;
    }
}

}  // namespace
}  // namespace Brisol
