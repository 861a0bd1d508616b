/*
 * Checks the plane helpers from core/PlaneNumerics.h: the crossing of two lines each given by two
 * points, direction angles over a full turn, and a point-in-polygon test that follows the nonzero
 * winding rule. Each test stands alone, and the table-driven ones check every entry in a loop.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "core/PlaneNumerics.h"

namespace Brisol {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(IntersectLines, CrossesLinesOfEveryOrientation)
{
    struct Case {
        Point2D p1, p2, p3, p4, expected;
    };
    // The lines are unbounded: in the second case y = x meets x = 3 at (3, 3), past the given
    // points of both lines.
    const Case cases[] = {
        {{0, 0}, {1, 1}, {0, 2}, {2, 0}, {1, 1}},      // two sloped lines
        {{0, 0}, {1, 1}, {3, 0}, {3, 1}, {3, 3}},      // second vertical, crossing beyond both
        {{2, 5}, {2, 6}, {0, 1}, {1, 2}, {2, 3}},      // first vertical
    };
    for (const Case& c : cases) {
        // Seeded with (-9, -9) so that a crossing that is never written fails the comparison.
        Point2D crossing{-9, -9};
        ASSERT_TRUE(IntersectLines(c.p1, c.p2, c.p3, c.p4, crossing));
        EXPECT_NEAR(crossing.x, c.expected.x, 1e-12);
        EXPECT_NEAR(crossing.y, c.expected.y, 1e-12);
    }
}

TEST(IntersectLines, ParallelLinesHaveNoCrossing)
{
    Point2D crossing{-9, -9};
    EXPECT_FALSE(IntersectLines({0, 0}, {1, 1}, {0, 1}, {1, 2}, crossing));
    EXPECT_FALSE(IntersectLines({0, 0}, {0, 1}, {1, 0}, {1, 1}, crossing));
    // A false result must leave the output untouched, so the seed survives both parallel calls.
    EXPECT_EQ(crossing, (Point2D{-9, -9}));
}

TEST(DirectionAngle, CoversTheFullTurn)
{
    EXPECT_DOUBLE_EQ(DirectionAngle(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(DirectionAngle(0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(DirectionAngle(-1, 0), kPi);
    EXPECT_DOUBLE_EQ(DirectionAngle(0, -1), 3 * kPi / 2);
    // Angles fall in [0, 2π): the direction (1, -1) gives 7π/4, not -π/4.
    EXPECT_DOUBLE_EQ(DirectionAngle(1, -1), 7 * kPi / 4);
    EXPECT_DOUBLE_EQ(DirectionAngle(-1, -1), 5 * kPi / 4);

    int status = 0;
    // A zero vector has no direction: the checked form returns 0 and sets status to -1, while a
    // nonzero vector sets it to 1.
    EXPECT_EQ(DirectionAngleChecked(0, 0, status), 0.0);
    EXPECT_EQ(status, -1);
    EXPECT_DOUBLE_EQ(DirectionAngleChecked(-1, 1, status), 3 * kPi / 4);
    EXPECT_EQ(status, 1);
}

TEST(IsPointInPolygon, EdgesOfASquareFallToAFixedSide)
{
    const Point2D square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Points on the right and top edges count as inside, and points on the left and bottom edges
    // as outside.
    const struct {
        Point2D point;
        bool inside;
    } cases[] = {
        {{0.5, 0.5}, true}, {{1, 0.5}, true},  {{0.5, 1}, true},
        {{0, 0.5}, false},  {{0.5, 0}, false}, {{1.5, 0.5}, false}, {{-0.5, 0.5}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPointInPolygon(c.point, square, 4), c.inside) << c.point.x << ", " << c.point.y;
    }
    // A vertex count of zero gives false whatever the point.
    EXPECT_FALSE(IsPointInPolygon({0, 0}, square, 0));
}

TEST(IsPointInPolygon, UsesTheNonzeroWindingRule)
{
    // A figure eight: its two loops wind oppositely, and both are inside.
    const Point2D eight[] = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    EXPECT_TRUE(IsPointInPolygon({0.5, 1}, eight, 4));
    EXPECT_TRUE(IsPointInPolygon({1.5, 1}, eight, 4));
    // (1, 0.5) and (1, 1.5) lie between the loops, below and above the crossing of the diagonals
    // at (1, 1).
    EXPECT_FALSE(IsPointInPolygon({1, 0.5}, eight, 4));
    EXPECT_FALSE(IsPointInPolygon({1, 1.5}, eight, 4));

    // A pentagram: its centre is wound twice, which the even-odd rule would call outside.
    const Point2D star[] = {{0, 3}, {1.76, -2.43}, {-2.85, 0.93}, {2.85, 0.93}, {-1.76, -2.43}};
    EXPECT_TRUE(IsPointInPolygon({0, 0}, star, 5));
}

}  // namespace
}  // namespace Brisol
