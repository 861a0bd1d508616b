/*
 * Exercises SolveCubic through a small wrapper that takes the coefficients from the constant term
 * c0 up to the cubic term c3 and returns the root count with the real and imaginary parts. The
 * cases cover three distinct real roots, one real root with a conjugate pair, a zero constant
 * term, and zero leading coefficients that drop the degree to quadratic, linear or constant. The
 * expected values also fix the slot order, and they show that slots a polynomial has no root for
 * are written as zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/SolveCubic.h"

namespace Brisol {
namespace {

// Count starts at -1 and every slot at 7, so any slot the solver leaves unwritten fails the exact
// and near-zero checks that follow.
struct Roots {
    int count = -1;
    std::array<double, 3> re{7, 7, 7};
    std::array<double, 3> im{7, 7, 7};
};

Roots Solve(double c0, double c1, double c2, double c3)
{
    Roots roots;
    roots.count = SolveCubic(c0, c1, c2, c3, roots.re, roots.im);
    return roots;
}

TEST(SolveCubic, ThreeRealRoots)
{
    Roots r = Solve(-6, 11, -6, 1);  // (x - 1)(x - 2)(x - 3)
    ASSERT_EQ(r.count, 3);
    // Only re is sorted, since the three real roots may come in any order; im is all zero, so it
    // needs no matching reorder.
    std::sort(r.re.begin(), r.re.end());
    EXPECT_NEAR(r.re[0], 1.0, 1e-12);
    EXPECT_NEAR(r.re[1], 2.0, 1e-12);
    EXPECT_NEAR(r.re[2], 3.0, 1e-12);
    EXPECT_EQ(r.im, (std::array<double, 3>{0, 0, 0}));
}

TEST(SolveCubic, OneRealRootAndAComplexPair)
{
    // The real root is expected first, at index 0, followed by the pair with real part 0 and
    // imaginary parts of plus or minus sqrt 2. Either sign may come first, but the two must be
    // exact negatives of each other.
    const Roots r = Solve(-2, 2, -1, 1);  // x^3 - x^2 + 2x - 2 = (x - 1)(x^2 + 2)
    ASSERT_EQ(r.count, 3);
    EXPECT_NEAR(r.re[0], 1.0, 1e-12);
    EXPECT_EQ(r.im[0], 0.0);
    EXPECT_NEAR(r.re[1], 0.0, 1e-12);
    EXPECT_NEAR(r.re[2], 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(r.im[1]), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(r.im[2], -r.im[1]);
}

TEST(SolveCubic, ZeroConstantListsTheQuadraticRootsThenZero)
{
    // x^3 + x = x(x^2 + 1): the quadratic's roots +i and -i come first, in that order, and the
    // zero from the missing constant term comes last.
    const Roots r = Solve(0, 1, 0, 1);  // x^3 + x
    ASSERT_EQ(r.count, 3);
    EXPECT_EQ(r.re, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(r.im[0], 1.0);
    EXPECT_EQ(r.im[1], -1.0);
    EXPECT_EQ(r.im[2], 0.0);

    // A triple root still counts as three, each slot exactly zero.
    const Roots triple = Solve(0, 0, 0, 2);  // 2 x^3
    ASSERT_EQ(triple.count, 3);
    EXPECT_EQ(triple.re, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(triple.im, (std::array<double, 3>{0, 0, 0}));
}

TEST(SolveCubic, LowerDegreesNeverDivideByAZeroLeadingCoefficient)
{
    struct Case {
        double c0, c1, c2;
        int count;
        std::array<double, 3> re, im;
    };
    // Fields are c0, c1, c2, then the expected count, re and im, with c3 fixed at 0 by the call
    // below. For x^2 - 5x + 6 the larger root 3 comes before 2. The double root of 3 x^2 counts
    // twice, and a constant, zero or not, gives a count of 0 with every slot zeroed.
    const Case cases[] = {
        {6, -5, 1, 2, {3, 2, 0}, {0, 0, 0}},        // x^2 - 5x + 6
        {5, -2, 1, 2, {1, 1, 0}, {2, -2, 0}},       // x^2 - 2x + 5
        {0, 0, 3, 2, {0, 0, 0}, {0, 0, 0}},         // 3 x^2: the double root 0
        {-4, 2, 0, 1, {2, 0, 0}, {0, 0, 0}},        // 2x - 4
        {5, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},         // a constant has no root
        {0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Roots r = Solve(c.c0, c.c1, c.c2, 0);
        EXPECT_EQ(r.count, c.count) << c.c0 << " " << c.c1 << " " << c.c2;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(r.re[i], c.re[i], 1e-12) << c.c0 << " " << c.c1 << " " << c.c2 << " #" << i;
            EXPECT_NEAR(r.im[i], c.im[i], 1e-12) << c.c0 << " " << c.c1 << " " << c.c2 << " #" << i;
        }
    }
}

}  // namespace
}  // namespace Brisol
