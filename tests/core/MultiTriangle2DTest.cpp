/*
 * Checks MultiTriangle2D, a list of Triangle2D. Triangulate turns a closed chain of points, built
 * by FillChain, into triangles whose summed area equals the polygon's shoelace area. It drops
 * repeated points and straight corners and handles concave outlines in either winding and outlines
 * thousands of points long. AddTriangle and AddAll append copies. SimplePolygon2D keeps its own
 * copy of a chain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/MultiTriangle2D.h"
#include "core/SimplePolygon2D.h"
#include "tests/core/ChainSupport.h"

namespace Brisol {
namespace {

using test::FillChain;

// The area of a triangle set as its users sum it.
double SetArea(const MultiTriangle2D& set)
{
    // Each triangle adds half the absolute cross product of its edges from C to A and from C to B.
    double area = 0.0;
    for (int i = 0; i < set.Count(); ++i) {
        const Triangle2D& t = set[i];
        area += std::fabs((t.A().x - t.C().x) * (t.B().y - t.C().y) - (t.B().x - t.C().x) * (t.A().y - t.C().y)) / 2.0;
    }
    return area;
}

double ShoelaceArea(const std::vector<Point2D>& points)
{
    // The shoelace sum of cross products of neighbouring points is twice the signed area; the
    // absolute value makes either winding positive.
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point2D& a = points[i];
        // The modulo closes the outline from the last point back to the first.
        const Point2D& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::fabs(twice) / 2.0;
}

std::unique_ptr<MultiTriangle2D> TriangulatePoints(const std::vector<Point2D>& points)
{
    CpsNode2D chain;
    FillChain(chain, points);
    return MultiTriangle2D::Triangulate(chain);
}

TEST(MultiTriangle2D, TriangulatesSquareAndDropsZeroAreaCorners)
{
    const auto square = TriangulatePoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(square->Count(), 2);
    EXPECT_DOUBLE_EQ(SetArea(*square), 1.0);

    // Three collinear points enclose no area, so no triangle is made; fewer than three points give
    // none either.
    EXPECT_EQ(TriangulatePoints({{0, 0}, {1, 1}, {2, 2}})->Count(), 0);
    EXPECT_EQ(TriangulatePoints({})->Count(), 0);
    EXPECT_EQ(TriangulatePoints({{0, 0}, {1, 1}})->Count(), 0);

    // The repeated (1,0) makes a zero-area corner, which is dropped, and the area stays 1.
    const auto repeated = TriangulatePoints({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_DOUBLE_EQ(SetArea(*repeated), 1.0);
    // A point on an edge (a straight corner) is dropped as well.
    const auto straight = TriangulatePoints({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}});
    EXPECT_DOUBLE_EQ(SetArea(*straight), 1.0);
}

TEST(MultiTriangle2D, CutsConcavePolygonAlongDiagonal)
{
    // The leftmost vertex (0, 2) has (1.5, 2) inside its ear (0,2)-(4,4)-(4,0): the polygon is
    // cut along the diagonal to it, in both windings.
    const std::vector<Point2D> arrow{{0, 2}, {4, 0}, {1.5, 2}, {4, 4}};
    for (const bool reversed : {false, true}) {
        std::vector<Point2D> points = arrow;
        if (reversed) {
            std::reverse(points.begin(), points.end());
        }
        const auto set = TriangulatePoints(points);
        // The shoelace area is 3, in two triangles.
        EXPECT_EQ(set->Count(), 2);
        EXPECT_NEAR(SetArea(*set), ShoelaceArea(points), 1e-12);
    }
    const std::vector<Point2D> comb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3},
                                    {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const auto set = TriangulatePoints(comb);
    // A simple polygon of 12 vertices with no straight corner splits into 12 - 2 = 10 triangles.
    EXPECT_EQ(set->Count(), 10);
    EXPECT_NEAR(SetArea(*set), ShoelaceArea(comb), 1e-12);
}

TEST(MultiTriangle2D, LongOutlinesTriangulateWithoutDeepRecursion)
{
    // A comb of 1000 teeth whose leftmost ear holds a vertex at every step (each cut leaves one
    // more piece waiting: a recursion would nest 1000 deep), and a wavy outline of 3000 points.
    std::vector<Point2D> comb{{0, 0}};
    const int teeth = 1000;
    comb.push_back({2.0 * teeth, 0});
    // Each tooth, from right to left, adds its top at x = 2i and 2i-1, then the gap floor at y =
    // 1.
    for (int i = teeth; i > 0; --i) {
        comb.push_back({2.0 * i, 10});
        comb.push_back({2.0 * i - 1, 10});
        comb.push_back({2.0 * i - 1, 1});
        comb.push_back({2.0 * i - 2, 1});
    }
    // The last point, (0,1), becomes (0,10): the outline runs from (1,1) to the top-left corner
    // and closes down to (0,0).
    comb.back() = {0, 10};
    auto set = TriangulatePoints(comb);
    // The tolerance is relative to the area, about 10000 here.
    EXPECT_NEAR(SetArea(*set), ShoelaceArea(comb), 1e-9 * ShoelaceArea(comb));

    std::vector<Point2D> wavy;
    for (int i = 0; i < 3000; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / 3000;
        // The radius swings by 0.3 about 1, in 37 waves around the circle.
        const double r = 1.0 + 0.3 * std::sin(37 * a);
        wavy.push_back({r * std::cos(a), r * std::sin(a)});
    }
    set = TriangulatePoints(wavy);
    // 3000 points with no straight corner give 3000 - 2 triangles.
    EXPECT_EQ(set->Count(), 2998);
    EXPECT_NEAR(SetArea(*set), ShoelaceArea(wavy), 1e-9 * ShoelaceArea(wavy));
}

TEST(MultiTriangle2D, AddsCopiesOfTriangles)
{
    MultiTriangle2D set;
    set.AddTriangle(Triangle2D({0, 0}, {1, 0}, {0, 1}));
    MultiTriangle2D other;
    other.AddAll(set);
    // Adding the set to itself appends only the one triangle it held at the call, making 2.
    other.AddAll(other);
    other.AddAll(MultiTriangle2D{});
    ASSERT_EQ(other.Count(), 2);
    EXPECT_EQ(other[1].AC(), (Point2D{0, 1}));
    // The source set keeps its triangle.
    EXPECT_EQ(set.Count(), 1);
}

TEST(SimplePolygon2D, CopiesTheChainAndCountsItsVertices)
{
    CpsNode2D chain;
    SimplePolygon2D empty(chain);
    EXPECT_EQ(empty.VertexCount(), 0);
    EXPECT_TRUE(empty.Chain().IsEmpty());

    FillChain(chain, {{0, 0}, {2, 0}, {1, 1}});
    SimplePolygon2D triangle(chain);
    // The polygon still counts 3 vertices after the chain is cleared, so it holds its own copy.
    chain.Clear();
    EXPECT_EQ(triangle.VertexCount(), 3);
    EXPECT_EQ(triangle.Chain().next->x, 2.0);
    // The triangle (0,0), (2,0), (1,1) has base 2 and height 1, so its area is 1.
    EXPECT_DOUBLE_EQ(SetArea(*MultiTriangle2D::Triangulate(triangle.Chain())), 1.0);
}

}  // namespace
}  // namespace Brisol
