/*
 * Tests the sample interpolators, in which a position x is a fractional index into the sample
 * vector. InterpolateLinear joins the samples with straight lines and extends the end segments
 * past the range. InterpolateSmooth uses Catmull-Rom cubics in the middle segments and closed
 * forms of its own in the first and last segment, and InterpolateSmoothSlope is its derivative.
 * The inverse searches find an x for a given value: the linear one also extends beyond the
 * samples, while the smooth one stays inside them and uses SolveCatmullRomSegment on each cubic
 * segment. Too few samples or a NaN input give NaN and a refusal.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/Interpolate.h"

namespace Brisol {
namespace {

TEST(InterpolateLinear, InsideAndTheExtendedEndSegments)
{
    const std::vector<double> v = {0, 10, 20};
    struct Case {
        double x;
        double value;
        bool inRange;
    };
    // For v = {0, 10, 20}, x = 2.5 continues the last segment to 25 and x = -1 continues the first
    // one to -10; only x from 0 to 2 inclusive counts as in range.
    const Case cases[] = {{2, 20, true}, {2.5, 25, false}, {-1, -10, false}, {0.25, 2.5, true}, {1, 10, true}};
    for (const Case& c : cases) {
        // inRange starts at the opposite of the expected value, so each call has to write it.
        bool inRange = !c.inRange;
        EXPECT_DOUBLE_EQ(InterpolateLinear(v, c.x, inRange), c.value) << c.x;
        EXPECT_EQ(inRange, c.inRange) << c.x;
    }
}

TEST(InterpolateSmooth, StraightLinesAreExactAndTheLastSampleIsOutside)
{
    std::vector<double> line;
    for (int i = 0; i < 6; ++i) {
        line.push_back(3.0 - 0.5 * i);
    }
    // On samples that form a straight line, every formula, the end segments included, must
    // reproduce that line and its slope of -0.5, even outside the range.
    for (double x = -1.0; x <= 6.0; x += 0.125) {
        bool inRange = false;
        EXPECT_NEAR(InterpolateSmooth(line, x, inRange), 3.0 - 0.5 * x, 1e-12) << x;
        // The smooth range is half-open: x = 5, the last sample, already counts as outside, unlike
        // the linear case.
        EXPECT_EQ(inRange, x >= 0.0 && x < 5.0) << x;
        EXPECT_NEAR(InterpolateSmoothSlope(line, x, inRange), -0.5, 1e-12) << x;
    }
    bool inRange = true;
    EXPECT_DOUBLE_EQ(InterpolateSmooth(line, 5.0, inRange), line[5]);
    EXPECT_FALSE(inRange);
}

TEST(InterpolateSmooth, MiddleSegmentsAreCatmullRomAndTheSlopeIsItsDerivative)
{
    const std::vector<double> v = {1, 4, 2, 7, 3, 5};
    for (double x = 0.0; x < 5.0; x += 0.1) {
        bool inRange = false;
        const double value = InterpolateSmooth(v, x, inRange);
        ASSERT_TRUE(inRange);
        const auto k = static_cast<std::size_t>(std::floor(x));
        const double t = x - static_cast<double>(k);
        if (k >= 1 && k <= 3) {
            const double p0 = v[k - 1], p1 = v[k], p2 = v[k + 1], p3 = v[k + 2];
            // This is the cubic through p1 and p2 with end tangents (p2 - p0) / 2 and (p3 - p1) /
            // 2; it needs a sample on each side, so only segments 1 to 3 are compared.
            const double catmullRom = p1 + t * (p2 - p0) / 2 + t * t * (p0 - 2.5 * p1 + 2 * p2 - 0.5 * p3) +
                                      t * t * t * (-p0 + 3 * p1 - 3 * p2 + p3) / 2;
            EXPECT_NEAR(value, catmullRom, 1e-12) << x;
        }
        if (t == 0.0) {
            EXPECT_NEAR(value, v[k], 1e-12);  // the curve passes through the samples
        }
        // A forward difference with the second point capped at 4.999999, so it stays inside the
        // range.
        const double h = 1e-6;
        bool ignored = false;
        const double numeric =
            (InterpolateSmooth(v, std::min(x + h, 4.999999), ignored) - InterpolateSmooth(v, x, ignored)) /
            (std::min(x + h, 4.999999) - x);
        // The slope is compared only when the step stays in one segment, so a change of formula at
        // a sample cannot skew the difference.
        if (x + h < std::floor(x) + 1.0) {
            EXPECT_NEAR(InterpolateSmoothSlope(v, x, inRange), numeric, 1e-4) << x;
        }
    }
    // The closed forms of the slope in the first and the last segment at t = 0.5.
    bool inRange = false;
    // With samples 1, 4 and 2 this is 3 + 2.5 - 1.875 = 3.625.
    EXPECT_NEAR(InterpolateSmoothSlope(v, 0.5, inRange), (4 - 1) + (2 * 4 - 1 - 2) * 0.5 + 1.5 * (1 - 8 + 2) * 0.25,
                1e-12);
    // Here mLast = (7 + 5) / 2 - 3 = 3, so the expected slope is -1 + 6 - 2.25 = 2.75.
    const double mLast = (v[3] + v[5]) / 2 - v[4];
    EXPECT_NEAR(InterpolateSmoothSlope(v, 4.5, inRange), (v[5] - v[3]) / 2 + 4 * mLast * 0.5 - 3 * mLast * 0.25,
                1e-12);
}

TEST(Interpolate, TooFewSamplesGiveNoNumber)
{
    // The linear form needs two samples and the smooth form three; below that the result is NaN
    // and inRange is false.
    const std::vector<double> one = {5};
    const std::vector<double> two = {1, 2};
    bool inRange = true;
    EXPECT_TRUE(std::isnan(InterpolateLinear(one, 0, inRange)));
    EXPECT_FALSE(inRange);
    EXPECT_DOUBLE_EQ(InterpolateLinear(two, 0.5, inRange), 1.5);
    EXPECT_TRUE(std::isnan(InterpolateSmooth(two, 0.5, inRange)));
    EXPECT_TRUE(std::isnan(InterpolateSmoothSlope(two, 0.5, inRange)));
    double x = 0;
    EXPECT_FALSE(InverseInterpolateLinear(one, 5, x));
    EXPECT_TRUE(std::isnan(x));
    // A NaN position is outside, never an index.
    EXPECT_TRUE(std::isnan(InterpolateSmooth(std::vector<double>{1, 2, 3}, std::nan(""), inRange)));
    EXPECT_FALSE(inRange);
}

TEST(InverseInterpolateLinear, SearchesSegmentsThenExtendsTheChord)
{
    struct Case {
        std::vector<double> v;
        double value;
        bool found;
        double x;
    };
    // Segments are searched in order and the first hit wins: {5, 1, 5} gives 0 for 5, and {0, 4,
    // 2, 6} finds 3 at 0.75 in its first segment. Beyond the samples the value is placed on the
    // chord from the first to the last sample: for {0, 10, 20}, -5 gives -0.5, while for {3, 1, 3}
    // that chord stays at 3, so 4 is not found.
    const std::vector<Case> cases = {
        {{0, 10, 20}, 25, true, 2.5},      {{0, 10, 20}, 15, true, 1.5},   {{5, 1, 5}, 5, true, 0.0},
        {{0, 10, 20, 30}, 10, true, 1.0},  {{3, 3, 3}, 3, true, 0.0},      {{3, 1, 3}, 4, false, 0.0},
        {{0, 10, 20}, -5, true, -0.5},     {{0, 4, 2, 6}, 3, true, 0.75},
    };
    for (const Case& c : cases) {
        double x = -99;
        EXPECT_EQ(InverseInterpolateLinear(c.v, c.value, x), c.found) << c.value;
        if (c.found) {
            EXPECT_DOUBLE_EQ(x, c.x) << c.value;
        }
    }
    double x = 0;
    EXPECT_FALSE(InverseInterpolateLinear(std::vector<double>{0, 1}, std::nan(""), x));
}

TEST(InverseInterpolateSmooth, InvertsTheSmoothCurveInMiddleSegments)
{
    const std::vector<double> v = {0, 1, 4, 9, 16, 25};  // rising: one position per value
    // The squares keep rising, so each value has exactly one position and the round trip must
    // recover x to within 1e-9.
    for (double x = 1.0; x < 4.0; x += 0.0625) {
        bool inRange = false;
        const double value = InterpolateSmooth(v, x, inRange);
        double found = -1;
        ASSERT_TRUE(InverseInterpolateSmooth(v, value, found)) << x;
        EXPECT_NEAR(found, x, 1e-9) << x;
    }
    struct Case {
        double value;
        bool found;
        double x;
    };
    const Case cases[] = {
        {0.5, true, 0.5},    // first segment: the straight-line position
        {20.5, true, 4.5},   // last segment
        {4.0, true, 2.0},    // a middle sample: its index, no cubic
        {25.0, true, 5.0},   // the last sample, in the last segment (inclusive)
        {30.0, false, 0.0},  // beyond: no chord extension for the smooth search
    };
    for (const Case& c : cases) {
        double x = -1;
        EXPECT_EQ(InverseInterpolateSmooth(v, c.value, x), c.found) << c.value;
        if (c.found) {
            EXPECT_NEAR(x, c.x, 1e-12) << c.value;
        } else {
            // A miss sets the output to NaN.
            EXPECT_TRUE(std::isnan(x));
        }
    }
    double x = 0;
    EXPECT_FALSE(InverseInterpolateSmooth(std::vector<double>{0, 1}, 0.5, x));
    EXPECT_FALSE(InverseInterpolateSmooth(v, std::nan(""), x));
}

TEST(InverseInterpolateSmooth, ADoubleRootIsARoot)
{
    // The cubic 2 + 0.6 t - 2.1 t^2 + 1.7 t^3 of these samples has a local minimum at
    // t0 = (4.2 + sqrt 5.4) / 10.2; at its height the solver lists a root below 0 first, then the
    // double root t0 with imaginary parts of about 1e-8 from rounding.
    const std::array<double, 4> p = {1.0, 2.0, 2.2, 5.0};
    const double t0 = (4.2 + std::sqrt(5.4)) / 10.2;
    const double bottom = 2.0 + 0.6 * t0 - 2.1 * t0 * t0 + 1.7 * t0 * t0 * t0;
    int roots = 0;
    // With p = {1, 2, 2.2, 5}, the Catmull-Rom coefficients are 2, (2.2 - 1) / 2 = 0.6, 1 - 5 +
    // 4.4 - 2.5 = -2.1 and (-1 + 6 - 6.6 + 5) / 2 = 1.7; the double root must still be returned
    // despite rounding, and roots counts all three.
    EXPECT_NEAR(SolveCatmullRomSegment(p, bottom, roots), t0, 1e-6);
    EXPECT_EQ(roots, 3);
    // At t = 1 the segment reaches only 2 + 0.6 - 2.1 + 1.7 = 2.2, so the value 5 lies beyond it
    // and -1 reports that no root falls in the segment.
    EXPECT_EQ(SolveCatmullRomSegment(p, 5.0, roots), -1.0);  // reached only beyond the segment
}

}  // namespace
}  // namespace Brisol
