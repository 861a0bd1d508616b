/*
 * Checks LineCrossPoint_2D, a line through two points with a tolerance, crossed against segments.
 * CrossRaySegment takes only crossings ahead of the first point, and Cross takes either side. A
 * successful call leaves the crossing point, the line parameter T, the segment parameter S and the
 * squared distance to read.
 */
#include <gtest/gtest.h>

#include "core/LineCrossPoint_2D.h"

namespace Brisol {
namespace {

TEST(LineCrossPoint_2D, RayMeetsSegmentAhead)
{
    LineCrossPoint_2D line({0, 0}, {1, 0}, 0.0);
    // The segment (2,-1)-(2,1) is met at (2,0): T is 2 steps of (1,0), S is 0.5 (halfway along)
    // and the squared distance is 2² = 4.
    ASSERT_TRUE(line.CrossRaySegment({2, -1}, {2, 1}));
    EXPECT_EQ(line.Crossing(), (Point2D{2, 0}));
    EXPECT_DOUBLE_EQ(line.T(), 2.0);
    EXPECT_DOUBLE_EQ(line.S(), 0.5);
    EXPECT_DOUBLE_EQ(line.SquaredDistance(), 4.0);
    EXPECT_TRUE(line.Forward());
}

TEST(LineCrossPoint_2D, RayIgnoresSegmentBehindButLineDoesNot)
{
    LineCrossPoint_2D ray({0, 0}, {1, 0}, 0.0);
    ASSERT_TRUE(ray.CrossRaySegment({2, -1}, {2, 1}));
    // This segment lies behind, at T = -2, so the ray refuses it. Forward and T already describe
    // this attempt, while Crossing still holds (2,0).
    EXPECT_FALSE(ray.CrossRaySegment({-2, -1}, {-2, 1}));
    EXPECT_FALSE(ray.Forward());
    EXPECT_DOUBLE_EQ(ray.T(), -2.0);
    EXPECT_EQ(ray.Crossing(), (Point2D{2, 0})) << "a refused crossing keeps the last one";

    LineCrossPoint_2D line({0, 0}, {1, 0}, 0.0);
    // Cross takes the same segment behind the start and does move the crossing to it.
    ASSERT_TRUE(line.Cross({-2, -1}, {-2, 1}));
    EXPECT_FALSE(line.Forward());
    EXPECT_EQ(line.Crossing(), (Point2D{-2, 0}));
    EXPECT_DOUBLE_EQ(line.SquaredDistance(), 4.0);
}

TEST(LineCrossPoint_2D, ToleranceWidensOnlyTheSegmentEnd)
{
    // Segment parameters of the crossing: s = 1 + 5e-6 past the end, s = -5e-6 before the start.
    LineCrossPoint_2D line({0, 0}, {1, 0}, 1e-5);
    EXPECT_TRUE(line.CrossRaySegment({3, -1}, {3, -5e-6}));
    EXPECT_NEAR(line.S(), 1.0 + 5e-6, 1e-9);
    // With the segment from 5e-6 to 1, the crossing lies at s = -5e-6, before the start, where no
    // tolerance applies.
    EXPECT_FALSE(line.CrossRaySegment({3, 5e-6}, {3, 1}));
    // Here s = 1/(1 - 2e-5), about 1 + 2e-5, which is past the end by more than 1e-5.
    EXPECT_FALSE(line.CrossRaySegment({3, -1}, {3, -2e-5}));
}

TEST(LineCrossPoint_2D, ParallelAndDegenerateSegmentsDoNotCross)
{
    LineCrossPoint_2D line({0, 0}, {1, 1}, 0.0);
    // The segment (0,1)-(1,2) runs along (1,1), the line's own direction.
    EXPECT_FALSE(line.CrossRaySegment({0, 1}, {1, 2}));
    EXPECT_FALSE(line.Forward()) << "parallel lines change nothing";
    // A segment of zero length.
    EXPECT_FALSE(line.Cross({2, 2}, {2, 2}));
    // A vertical segment takes s from y.
    ASSERT_TRUE(line.Cross({3, 0}, {3, 4}));
    // The crossing is (3,3), three quarters of the way from y = 0 to y = 4.
    EXPECT_DOUBLE_EQ(line.S(), 0.75);
}

}  // namespace
}  // namespace Brisol
