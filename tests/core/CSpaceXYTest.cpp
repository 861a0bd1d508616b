/*
 * Checks the colour-space arithmetic against values worked by hand. The tests cover the RGB-to-XYZ
 * columns and their inverse built from the chromaticities of three primaries and a white, and how
 * an RGB triple is brought into display range. They also cover the default shade map, a 3x3 matrix
 * combined with the inverse of another, and a parabola fitted through three points with its normal
 * at the middle one. Each test builds its own objects, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CSpaceXY.h"
#include "core/Parabola.h"
#include "core/Rgb2RgbExch.h"

namespace Brisol {
namespace {

TEST(CSpaceXY, SrgbPrimariesSumToTheWhite)
{
    CSpaceXY space;
    // The arguments give red x, y, then green, blue and the white in the same order.
    ASSERT_TRUE(space.SetPrimaries(0.64, 0.33, 0.3, 0.6, 0.15, 0.06, 0.3127, 0.329, 1.0));
    const ColorTriple& r = space.RedColumn();
    const ColorTriple& g = space.GreenColumn();
    const ColorTriple& b = space.BlueColumn();
    // The three columns sum to the white's XYZ. With the white at x 0.3127 and y 0.329, X = 0.3127
    // / 0.329 ≈ 0.95046 and Z = (1 − 0.3127 − 0.329) / 0.329 ≈ 1.08906.
    EXPECT_NEAR(r.first + g.first + b.first, 0.95046, 1e-5);
    EXPECT_NEAR(r.second + g.second + b.second, 1.0, 1e-12);
    EXPECT_NEAR(r.third + g.third + b.third, 1.08906, 1e-5);
    EXPECT_NEAR(space.WhiteXyz().first, 0.3127 / 0.329, 1e-12);
    EXPECT_NEAR(r.second, 0.212639, 1e-6);  // luminance of the red primary

    const MMatrixUt& m = space.XyzToRgb();
    const ColorTriple& w = space.WhiteXyz();
    for (int row = 0; row < 3; ++row) {
        // The inverse takes the white to RGB (1, 1, 1), so each row's dot product with the white
        // XYZ is 1.
        EXPECT_NEAR(m(row, 0) * w.first + m(row, 1) * w.second + m(row, 2) * w.third, 1.0, 1e-12) << row;
    }
    EXPECT_EQ(space.Wy(), 0.329);
}

TEST(CSpaceXY, DegenerateSetsReportFailureAndKeepTheInverse)
{
    CSpaceXY space;
    ASSERT_TRUE(space.SetPrimaries(0.64, 0.33, 0.3, 0.6, 0.15, 0.06, 0.3127, 0.329, 1.0));
    const MMatrixUt before = space.XyzToRgb();
    EXPECT_FALSE(space.SetPrimaries(0.64, 0.33, 0.3, 0.6, 0.15, 0.06, 0.3127, 0.0, 1.0));
    // Three primaries on one line span no space.
    EXPECT_FALSE(space.SetPrimaries(0.2, 0.2, 0.3, 0.3, 0.4, 0.4, 0.3127, 0.329, 1.0));
    // Neither failed call touches the inverse built by the last successful one, compared bit for
    // bit.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(space.XyzToRgb()(row, column), before(row, column));
        }
    }
    // A primary with x = 0 needs pivoting, not a failure.
    EXPECT_TRUE(space.SetPrimaries(0.7, 0.3, 0.0, 1.0, 0.1, 0.0, 0.3127, 0.329, 1.0));
}

TEST(CSpaceXY, ToDisplayRgb)
{
    CSpaceXY space;
    struct Case {
        double in[3];
        double out[3];
    };
    // In the cases below, a triple whose largest part exceeds 1 is divided by it, as (2, 1, 0)
    // shows. When the second largest part is close to the largest, the whole triple is also scaled
    // by ((1 − ratio) / 0.3)^0.625 + 10) / 11. For (1, 0.9, 0) the ratio is 0.9, which gives 1/3
    // and a factor ≈ 0.9549. For (0.5, 0.45, 0.6) the ratio is 5/6.
    const double g = (std::pow(1.0 / 3.0, 0.625) + 10.0) / 11.0;
    const double g2 = (std::pow((1.0 - 0.5 / 0.6) / 0.3, 0.625) + 10.0) / 11.0;
    const Case cases[] = {
        {{1, 0.5, 0}, {1, 0.5, 0}},
        {{2, 1, 0}, {1, 0.5, 0}},
        {{1, 0.9, 0}, {g, 0.9 * g, 0}},
        {{0, 0.45, 0.5}, {0, 0.9 * g, g}},
        {{0.45, 0, 0.5}, {0.9 * g, 0, g}},
        {{0.5, 0.45, 0.6}, {(0.5 / 0.6) * g2, 0.75 * g2, g2}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        double r = c.in[0], gr = c.in[1], b = c.in[2];
        space.ToDisplayRgb(r, gr, b);
        EXPECT_NEAR(r, c.out[0], 1e-12);
        EXPECT_NEAR(gr, c.out[1], 1e-12);
        EXPECT_NEAR(b, c.out[2], 1e-12);
    }
    // The curve setting changes that exponent: 2 gives a square root and 0 gives the plain ratio.
    space.paintCondition.curve = 2;
    double r = 1, gr = 0.9, b = 0;
    space.ToDisplayRgb(r, gr, b);
    EXPECT_NEAR(r, (std::sqrt(1.0 / 3.0) + 10.0) / 11.0, 1e-12);
    space.paintCondition.curve = 0;
    r = 1, gr = 0.9, b = 0;
    space.ToDisplayRgb(r, gr, b);
    EXPECT_NEAR(r, (1.0 / 3.0 + 10.0) / 11.0, 1e-12);
}

TEST(CSpaceXY, ShadeMap)
{
    CSpaceXY space;
    // The default map is a 10 by 10 grid whose corner cells hold 0.8.
    const S2d_fmap& map = space.ShadeMap();
    EXPECT_EQ(map.Columns(), 10);
    EXPECT_EQ(map.Rows(), 10);
    EXPECT_EQ(map.columnAxis.start, -1.3);
    EXPECT_EQ(map.rowAxis.step, 0.2);
    EXPECT_EQ(map.Cell(9, 9), 0.8);
    EXPECT_EQ(map.Cell(0, 0), 0.8);
}

TEST(Rgb2RgbExch, CombinesFirstWithTheInverseOfTheSecond)
{
    Rgb2RgbExch exchange;
    // A fresh exchange holds a zero combined matrix. A zero second matrix cannot be inverted, so
    // BuildMatrix fails and leaves the result marked invalid.
    EXPECT_EQ(exchange.combined(1, 1), 0.0);
    EXPECT_FALSE(exchange.BuildMatrix());  // a zero second matrix
    EXPECT_FALSE(exchange.combinedValid);

    exchange.first.Set3x3(1, 2, 0, 0, 1, 0, 0, 0, 3);
    exchange.second.Set3x3(0, 2, 0, 1, 0, 0, 0, 0, 1);  // needs a row exchange to invert
    ASSERT_TRUE(exchange.BuildMatrix());
    // Row 0 of first, (1, 2, 0), times the inverse gives (2 × 0.5, 1, 0) = (1, 1, 0).
    EXPECT_TRUE(exchange.combinedValid);
    // first x inverse(second): inverse(second) = [[0, 1, 0], [0.5, 0, 0], [0, 0, 1]].
    const double expected[3][3] = {{1, 1, 0}, {0.5, 0, 0}, {0, 0, 3}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_NEAR(exchange.combined(row, column), expected[row][column], 1e-15);
        }
    }
}

TEST(Parabola, FitAndNormal)
{
    double a = 0, b = 0, c = 0;
    // The points are given as (x, y), and the fit solves y = a x² + b x + c through them.
    ASSERT_TRUE(FitParabola3(a, b, c, {-1, 3}, {0, 1}, {2, 9}));  // y = 2x^2 + 1
    EXPECT_NEAR(a, 2, 1e-12);
    EXPECT_NEAR(b, 0, 1e-12);
    EXPECT_NEAR(c, 1, 1e-12);
    a = b = c = 7;
    // Two points sharing x = 1 admit no fit. The call fails and sets a, b and c to 0, so their sum
    // drops from 21 to 0.
    EXPECT_FALSE(FitParabola3(a, b, c, {1, 3}, {1, 1}, {2, 9}));
    EXPECT_EQ(a + b + c, 0.0);

    // The middle point is the vertex here, so the unit normal points straight up.
    Point2D n = ParabolaNormalAtMiddle({0, 0}, {1, 1}, {2, 0});
    EXPECT_NEAR(n.x, 0, 1e-12);
    EXPECT_NEAR(n.y, 1, 1e-12);
    // y = x on the middle point: normal (-1, 1)/sqrt 2.
    n = ParabolaNormalAtMiddle({0, 0}, {1, 1}, {2, 2});
    EXPECT_NEAR(n.x, -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(n.y, std::sqrt(0.5), 1e-12);
    // Same x: the swapped points x = y^2 ... give the exchanged normal.
    n = ParabolaNormalAtMiddle({1, 0}, {1, 1}, {1, 2});
    EXPECT_NEAR(n.x, 1, 1e-12);
    EXPECT_NEAR(n.y, 0, 1e-12);
    // Three coincident points give a zero vector rather than a unit normal.
    n = ParabolaNormalAtMiddle({0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(n.x, 0.0);
    EXPECT_EQ(n.y, 0.0);
}

}  // namespace
}  // namespace Brisol
