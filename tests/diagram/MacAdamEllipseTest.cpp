#include "items/MacAdamEllipse.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Brisol {
namespace {

struct Ellipse {
    double a;
    double b;
    double angle;
};

Ellipse At(double x, double y)
{
    Ellipse e{};
    InterpolateMacAdamEllipse(MacAdamMonomials::Of(x, y), e.a, e.b, e.angle);
    return e;
}

TEST(MacAdamEllipse, IecCentreGivesItsRow)
{
    const Ellipse e = At(0.38, 0.38);
    EXPECT_NEAR(e.a, 0.00313, 1e-9);
    EXPECT_NEAR(e.b, 0.00134, 1e-9);
    EXPECT_NEAR(e.angle, 45.0, 1e-7);
}

TEST(MacAdamEllipse, EveryReferenceCentreReproducesItsRow)
{
    for (const MacAdamReferenceRow& row : kMacAdamReference) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y);
        const Ellipse e = At(row.x, row.y);
        EXPECT_NEAR(e.a, row.a, 1e-9);
        EXPECT_NEAR(e.b, row.b, 1e-9);
        EXPECT_NEAR(e.angle, row.angle, 2e-7);
    }
}

TEST(MacAdamEllipse, MonomialsOfAPoint)
{
    const MacAdamMonomials m = MacAdamMonomials::Of(2.0, 3.0);
    EXPECT_EQ(m.x2, 4.0);
    EXPECT_EQ(m.xy, 6.0);
    EXPECT_EQ(m.y2, 9.0);
    EXPECT_EQ(m.x3, 8.0);
    EXPECT_EQ(m.y3, 27.0);
    EXPECT_EQ(m.x4, 16.0);
    EXPECT_EQ(m.y4, 81.0);
    EXPECT_EQ(m.x2y, 12.0);
    EXPECT_EQ(m.xy2, 18.0);
    EXPECT_EQ(m.x2y2, 36.0);
    EXPECT_EQ(m.x3y, 24.0);
    EXPECT_EQ(m.xy3, 54.0);
}

// Between two close centres far from the others, the result lies between the two rows.
TEST(MacAdamEllipse, MidpointOfTwoCentresIsDominatedByThem)
{
    const MacAdamReferenceRow& r0 = kMacAdamReference[26];
    const MacAdamReferenceRow& r1 = kMacAdamReference[27];
    const Ellipse e = At((r0.x + r1.x) / 2, (r0.y + r1.y) / 2);
    EXPECT_GT(e.a, std::min(r0.a, r1.a) - 2e-4);
    EXPECT_LT(e.a, std::max(r0.a, r1.a) + 2e-4);
    EXPECT_GT(e.b, std::min(r0.b, r1.b) - 1e-4);
    EXPECT_LT(e.b, std::max(r0.b, r1.b) + 1e-4);
}

// Far from every centre the weights even out: the result tends to the model minus the weighted mean
// residual, where row 28's angle residual counts a hundredth. At a distant point the fourth-power
// weights differ, so the check compares against the same sums formed here.
TEST(MacAdamEllipse, FarPointUsesWeightedMeanWithDampedRow28Angle)
{
    const double x = 1.0;
    const double y = 1.0;
    double sw = 0.0;
    double swa = 0.0;
    double ra = 0.0;
    double rt = 0.0;
    for (std::size_t i = 0; i < kMacAdamReference.size(); ++i) {
        const auto& r = kMacAdamReference[i];
        const double d2 = (r.x - x) * (r.x - x) + (r.y - y) * (r.y - y);
        const double w = 1.0 / (d2 * d2);
        const double wt = i == 28 ? w * 0.01 : w;
        sw += w;
        swa += wt;
        ra += w * r.residualA;
        rt += wt * r.residualAngle;
    }
    const Ellipse far = At(x, y);
    const MacAdamMonomials m = MacAdamMonomials::Of(x, y);
    const double modelA = -0.020999079 * m.x3 - 0.056362699 * m.x2y + 0.144079468 * m.xy2
        + 0.06385216 * m.y3 + 0.039836002 * m.x2 - 0.082213134 * m.xy - 0.070703138 * m.y2
        + 0.00317622 * x + 0.03176816 * y - 0.001354712;
    const double modelAngle = -1204.567601 * m.x3 + 120.908878 * m.x2y + 2849.634911 * m.xy2
        + 451.0784697 * m.y3 + 1667.387077 * m.x2 - 1697.018106 * m.xy - 1190.544498 * m.y2
        - 668.6244336 * x + 641.3932811 * y + 118.015335;
    EXPECT_NEAR(far.a, modelA - ra / sw, 1e-12);
    EXPECT_NEAR(far.angle, modelAngle - rt / swa, 1e-9);
}

TEST(MacAdamEllipse, ValidityTriangleCornersAndOutside)
{
    const Triangle2D& t = MacAdamValidityTriangle();
    EXPECT_TRUE(t.Contains({0.115, 0.75}));
    EXPECT_TRUE(t.Contains({0.63, 0.28}));
    EXPECT_TRUE(t.Contains({0.3, 0.3}));
    EXPECT_FALSE(t.Contains({0.7, 0.3}));
    EXPECT_FALSE(t.Contains({0.0, 0.0}));
    EXPECT_NEAR(t.AB().x, 0.04, 1e-15);
    EXPECT_NEAR(t.AB().y, -0.7, 1e-15);
    EXPECT_NEAR(t.AC().x, 0.515, 1e-15);
    EXPECT_NEAR(t.AC().y, -0.47, 1e-15);
    for (const MacAdamReferenceRow& row : kMacAdamReference) {
        EXPECT_TRUE(t.Contains({row.x, row.y})) << row.x << ", " << row.y;
    }
}

// Each kept row maps back (as CIE 1976 u', v') to a lattice point (j, k) of the 6d x 6d grid, odd rows shifted half a step.
TEST(MacAdamEllipse, GridPointsLieOnTheShiftedLatticeInsideTheTriangle)
{
    for (const auto& [divisions, magnification] : {std::pair{4, 4}, {5, 3}, {6, 3}, {8, 2}}) {
        SCOPED_TRACE(divisions);
        const S2d_fmap grid = MacAdamGridPoints(divisions, magnification);
        ASSERT_EQ(grid.Columns(), 4);
        ASSERT_GT(grid.Rows(), 0);
        const double step = 0.1 / divisions;
        const int lines = 6 * divisions;
        int maxJ = 0;
        int maxK = 0;
        for (int r = 0; r < grid.Rows(); ++r) {
            const double x = grid.Cell(r, 1);
            const double y = grid.Cell(r, 2);
            EXPECT_EQ(grid.Cell(r, 0), r);
            EXPECT_EQ(grid.Cell(r, 3), magnification);
            EXPECT_TRUE(MacAdamValidityTriangle().Contains({x, y}));
            const double den = -2.0 * x + 12.0 * y + 3.0;
            const double u = 4.0 * x / den;
            const double v = 9.0 * y / den;
            const double kf = v / step;
            const int k = static_cast<int>(std::lround(kf));
            ASSERT_NEAR(kf, k, 1e-9);
            const double jf = (u - (k % 2 == 1 ? step * 0.5 : 0.0)) / step;
            const int j = static_cast<int>(std::lround(jf));
            ASSERT_NEAR(jf, j, 1e-9);
            EXPECT_GE(j, 0);
            EXPECT_GE(k, 0);
            maxJ = std::max(maxJ, j);
            maxK = std::max(maxK, k);
        }
        EXPECT_LT(maxJ, lines);
        EXPECT_LT(maxK, lines);
    }
}

TEST(MacAdamEllipse, FourDivisionsExamine24By24Points)
{
    // Every lattice point of the 24 x 24 grid inside the triangle is kept, and nothing else.
    const S2d_fmap grid = MacAdamGridPoints(4, 4);
    int inside = 0;
    for (int j = 0; j < 24; ++j) {
        for (int k = 0; k < 24; ++k) {
            const double u = j * 0.025 + (k % 2 ? 0.0125 : 0.0);
            const double v = k * 0.025;
            const double g = 6 * u - 16 * v + 12;
            if (MacAdamValidityTriangle().Contains({9 * u / g, 4 * v / g})) {
                ++inside;
            }
        }
    }
    EXPECT_EQ(grid.Rows(), inside);
    EXPECT_GT(inside, 50);
    // The origin of the grid, (0, 0), is outside the triangle and never the first row.
    EXPECT_FALSE(grid.Cell(0, 1) == 0.0 && grid.Cell(0, 2) == 0.0);
}

TEST(MacAdamEllipse, NoDivisionsGiveNoRows)
{
    EXPECT_EQ(MacAdamGridPoints(0, 4).Rows(), 0);
    EXPECT_EQ(MacAdamGridPoints(-3, 4).Rows(), 0);
}

TEST(MacAdamEllipse, AutoFillReplacesAFourColumnListWithTheGrid)
{
    S2d_fmap list(4, 1);
    list.Cell(0, 1) = 0.3;
    ASSERT_TRUE(AutoFillMacAdamGrid(list, 3, 3.0));
    const S2d_fmap grid = MacAdamGridPoints(3, 3.0);
    ASSERT_EQ(list.Rows(), grid.Rows());
    ASSERT_EQ(list.Columns(), 4);
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < 4; ++c) {
            ASSERT_EQ(list.Cell(r, c), grid.Cell(r, c)) << r << ", " << c;
        }
    }

    // No point kept, or a list of another width: the list stays as it was.
    S2d_fmap kept(4, 1);
    kept.Cell(0, 1) = 0.3;
    EXPECT_FALSE(AutoFillMacAdamGrid(kept, 0, 3.0));
    EXPECT_EQ(kept.Rows(), 1);
    EXPECT_EQ(kept.Cell(0, 1), 0.3);
    S2d_fmap narrow(3, 2);
    EXPECT_FALSE(AutoFillMacAdamGrid(narrow, 4, 4.0));
    EXPECT_EQ(narrow.Columns(), 3);
    EXPECT_EQ(narrow.Rows(), 2);
}

}  // namespace
}  // namespace Brisol
