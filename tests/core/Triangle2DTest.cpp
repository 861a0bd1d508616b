/*
 * Tests Triangle2D, which stores its first corner A with the edge vectors AB and AC and answers
 * area and point-containment queries. Points on corners and edges count as inside, and both
 * windings behave alike. A default triangle, and degenerate ones whose corners are collinear or
 * coincide, contain no point at all.
 */
#include <gtest/gtest.h>

#include "core/Triangle2D.h"

namespace Brisol {
namespace {

TEST(Triangle2D, NewTriangleIsZeroAndContainsNothing)
{
    const Triangle2D t;
    EXPECT_EQ(t.A(), Point2D{});
    EXPECT_EQ(t.AC(), Point2D{});
    EXPECT_FALSE(t.Contains({0.0, 0.0}));
}

TEST(Triangle2D, KeepsEdgeVectorsFromTheFirstCorner)
{
    // The validity triangle of the MacAdam generators.
    const Triangle2D t({0.115, 0.75}, {0.155, 0.05}, {0.63, 0.28});
    // AB = B - A = (0.155 - 0.115, 0.05 - 0.75) = (0.04, -0.7); AC = C - A likewise.
    EXPECT_NEAR(t.AB().x, 0.04, 1e-15);
    EXPECT_NEAR(t.AB().y, -0.7, 1e-15);
    EXPECT_NEAR(t.AC().x, 0.515, 1e-15);
    EXPECT_NEAR(t.AC().y, -0.47, 1e-15);
}

TEST(Triangle2D, CornersAndEdgesAreInside)
{
    // Both windings, and a triangle with a vertical first edge (AB.x = 0).
    const Triangle2D triangles[] = {
        {{0.0, 0.0}, {4.0, 0.0}, {0.0, 2.0}},
        {{0.0, 0.0}, {0.0, 2.0}, {4.0, 0.0}},
    };
    for (const Triangle2D& t : triangles) {
        // Corners, edge midpoints, the point (2, 1) on the slanted edge, and an interior point are
        // all inside.
        for (const Point2D p : {Point2D{0, 0}, Point2D{4, 0}, Point2D{0, 2}, Point2D{2, 0}, Point2D{0, 1},
                                Point2D{2, 1}, Point2D{1, 0.5}}) {
            EXPECT_TRUE(t.Contains(p)) << p.x << "," << p.y;
        }
        // Points only 1e-9 outside an edge must be rejected, so containment allows no slack wider
        // than that.
        for (const Point2D p : {Point2D{-1e-9, 1}, Point2D{2, -1e-9}, Point2D{2.001, 1}, Point2D{5, 0},
                                Point2D{0, 2.5}}) {
            EXPECT_FALSE(t.Contains(p)) << p.x << "," << p.y;
        }
    }
}

TEST(Triangle2D, DegenerateTriangleContainsNothing)
{
    const Triangle2D line({0, 0}, {1, 1}, {2, 2});
    // Zero area, and even a point lying on the segment is not contained.
    EXPECT_FALSE(line.Contains({1, 1}));
    EXPECT_EQ(line.Area(), 0.0);
    const Triangle2D point({3, 3}, {3, 3}, {3, 3});
    EXPECT_FALSE(point.Contains({3, 3}));
}

TEST(Triangle2D, ThinTriangleWithNearlyVerticalEdgeStillWorks)
{
    // AB.x is tiny: solving u through a division by AB.x would lose every digit.
    const Triangle2D t({0.0, 0.0}, {1e-14, 1.0}, {1.0, 0.0});
    // (0.25, 0.5) lies below the slanted edge x + y = 1 and (0.75, 0.5) above it. The area is half
    // of |1e-14 * 0 - 1 * 1| = 0.5.
    EXPECT_TRUE(t.Contains({0.25, 0.5}));
    EXPECT_FALSE(t.Contains({0.75, 0.5}));
    EXPECT_DOUBLE_EQ(t.Area(), 0.5);
}

}  // namespace
}  // namespace Brisol
