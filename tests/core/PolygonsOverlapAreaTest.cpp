#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/PolygonsOverlapArea.h"
#include "data/CmfTables.h"

namespace Brisol {
namespace {

using Polygon = std::vector<Point2D>;

double SignedArea(const Polygon& polygon)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2D& a = polygon[i];
        const Point2D& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2.0;
}

double TotalArea(const std::vector<Polygon>& polygons)
{
    double area = 0.0;
    for (const Polygon& polygon : polygons) {
        area += SignedArea(polygon);
    }
    return area;
}

Polygon Reversed(Polygon polygon)
{
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

// Reference: Sutherland-Hodgman clipping of a polygon by a convex counter-clockwise polygon.
Polygon ClipByConvex(const Polygon& subject, const Polygon& convex)
{
    Polygon output = subject;
    for (std::size_t e = 0; e < convex.size() && !output.empty(); ++e) {
        const Point2D a = convex[e];
        const Point2D b = convex[(e + 1) % convex.size()];
        const auto side = [&](const Point2D& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        Polygon input;
        input.swap(output);
        for (std::size_t i = 0; i < input.size(); ++i) {
            const Point2D p = input[i];
            const Point2D q = input[(i + 1) % input.size()];
            const double sp = side(p);
            const double sq = side(q);
            if (sp >= 0) {
                output.push_back(p);
            }
            if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
                const double t = sp / (sp - sq);
                output.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
    }
    return output;
}

// Convex hull, counter-clockwise, without collinear points.
Polygon ConvexHull(std::vector<Point2D> points)
{
    std::sort(points.begin(), points.end(), [](const Point2D& a, const Point2D& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) {
        return points;
    }
    const auto cross = [](const Point2D& o, const Point2D& a, const Point2D& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    Polygon hull(2 * points.size());
    std::size_t k = 0;
    for (const Point2D& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

double OverlapArea(const Polygon& p, const Polygon& q)
{
    PolygonsOverlapArea engine;
    EXPECT_TRUE(engine.Compute(p, q));
    return TotalArea(engine.Result());
}

const Polygon kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(PolygonsOverlapArea, OffsetSquaresOverlapInOneQuarter)
{
    PolygonsOverlapArea engine;
    ASSERT_TRUE(engine.Compute(kUnitSquare, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}));
    ASSERT_EQ(engine.Result().size(), 1u);
    const Polygon& overlap = engine.Result()[0];
    ASSERT_EQ(overlap.size(), 4u);
    EXPECT_DOUBLE_EQ(SignedArea(overlap), 0.25);
    for (const Point2D corner : {Point2D{0.5, 0.5}, Point2D{1, 0.5}, Point2D{1, 1}, Point2D{0.5, 1}}) {
        EXPECT_NE(std::find(overlap.begin(), overlap.end(), corner), overlap.end()) << corner.x << "," << corner.y;
    }
}

TEST(PolygonsOverlapArea, NestedDisjointAndIdenticalSquares)
{
    const Polygon inner{{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};
    for (const auto& [p, q] : {std::pair{kUnitSquare, inner}, std::pair{inner, kUnitSquare}}) {
        PolygonsOverlapArea engine;
        ASSERT_TRUE(engine.Compute(p, q));
        ASSERT_EQ(engine.Result().size(), 1u);
        EXPECT_EQ(engine.Result()[0], inner);
    }
    PolygonsOverlapArea engine;
    ASSERT_TRUE(engine.Compute(kUnitSquare, {{2, 0}, {3, 0}, {3, 1}, {2, 1}}));
    EXPECT_TRUE(engine.Result().empty());
    ASSERT_TRUE(engine.Compute(kUnitSquare, kUnitSquare));
    ASSERT_EQ(engine.Result().size(), 1u);
    EXPECT_EQ(engine.Result()[0], kUnitSquare);
    ASSERT_TRUE(engine.Compute(kUnitSquare, Reversed(kUnitSquare)));
    ASSERT_EQ(engine.Result().size(), 1u);
    EXPECT_DOUBLE_EQ(SignedArea(engine.Result()[0]), 1.0);
}

TEST(PolygonsOverlapArea, QuadrilateralStartingOnTheSquaresEdge)
{
    const Polygon square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const Polygon quad{{1, 0}, {3, -1}, {3, 3}, {0.5, 1}};
    PolygonsOverlapArea engine;
    ASSERT_TRUE(engine.Compute(square, quad));
    ASSERT_EQ(engine.Result().size(), 1u);
    const Polygon expected{{1, 0}, {2, 0}, {2, 2}, {1.75, 2}, {0.5, 1}};
    const Polygon& overlap = engine.Result()[0];
    ASSERT_EQ(overlap.size(), expected.size());
    // The same cycle, from wherever the walk began.
    const auto first = std::find(overlap.begin(), overlap.end(), expected[0]);
    ASSERT_NE(first, overlap.end());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Point2D& got = overlap[(static_cast<std::size_t>(first - overlap.begin()) + i) % overlap.size()];
        EXPECT_NEAR(got.x, expected[i].x, 1e-12);
        EXPECT_NEAR(got.y, expected[i].y, 1e-12);
    }
    EXPECT_NEAR(SignedArea(overlap), 2.125, 1e-12);
    for (const auto& [p, q] : {std::pair{Reversed(square), quad}, std::pair{square, Reversed(quad)},
                               std::pair{Reversed(square), Reversed(quad)}, std::pair{quad, square}}) {
        EXPECT_NEAR(OverlapArea(p, q), 2.125, 1e-12);
    }
}

TEST(PolygonsOverlapArea, RefusesTooFewPointsAndNonFiniteCoordinates)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Polygon bad[] = {
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {1, 0}, {0, 0}},  // two distinct points once repeats are dropped
        {{0, 0}, {nan, 0}, {1, 1}},
        {{0, 0}, {inf, 0}, {1, 1}},
        {{-1e308, 0}, {1e308, 0}, {0, 1}},  // its extent is not finite
    };
    for (const Polygon& polygon : bad) {
        PolygonsOverlapArea engine;
        EXPECT_FALSE(engine.Compute(polygon, kUnitSquare));
        EXPECT_FALSE(engine.Compute(kUnitSquare, polygon));
        EXPECT_TRUE(engine.Result().empty());
    }
}

struct GamutCase {
    const char* name;
    Polygon p;
    Polygon q;
};

TEST(PolygonsOverlapArea, RgbGamutsSharingPrimariesAndEdges)
{
    const Polygon srgb{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
    const Polygon adobe{{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}};    // same red and blue
    const Polygon p3{{0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06}};       // same blue
    const Polygon rec2020{{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}};
    const GamutCase cases[] = {
        {"sRGB/Adobe", srgb, adobe},
        {"sRGB/P3", srgb, p3},
        {"P3/Rec.2020", p3, rec2020},
        {"Adobe/P3", adobe, p3},
    };
    for (const GamutCase& c : cases) {
        const double expected = SignedArea(ClipByConvex(c.p, c.q));
        for (const auto& [p, q] : {std::pair{c.p, c.q}, std::pair{c.q, c.p}, std::pair{Reversed(c.p), c.q}}) {
            EXPECT_NEAR(OverlapArea(p, q), expected, 1e-12) << c.name;
        }
    }
}

TEST(PolygonsOverlapArea, PolygonInsideTouchingAtPointsOrAlongEdges)
{
    const Polygon square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Polygon touchingCorner{{0, 0}, {2, 1}, {1, 2}};       // shares a corner of the square
    const Polygon onEdge{{2, 0}, {3, 1}, {1, 1}};               // one vertex on the square's edge
    const Polygon alongEdge{{1, 0}, {3, 0}, {2, 1}};            // shares part of an edge
    const Polygon outsideOnEdge{{1, 0}, {2, -1}, {3, 0}};       // touches from outside along an edge
    const Polygon outsideAtCorner{{4, 4}, {5, 4}, {5, 5}};      // touches from outside at a corner
    EXPECT_NEAR(OverlapArea(square, touchingCorner), 1.5, 1e-12);
    EXPECT_NEAR(OverlapArea(touchingCorner, square), 1.5, 1e-12);
    EXPECT_NEAR(OverlapArea(square, onEdge), 1.0, 1e-12);
    EXPECT_NEAR(OverlapArea(onEdge, square), 1.0, 1e-12);
    EXPECT_NEAR(OverlapArea(square, alongEdge), 1.0, 1e-12);
    EXPECT_NEAR(OverlapArea(alongEdge, square), 1.0, 1e-12);
    EXPECT_NEAR(OverlapArea(square, outsideOnEdge), 0.0, 1e-12);
    EXPECT_NEAR(OverlapArea(outsideOnEdge, square), 0.0, 1e-12);
    EXPECT_NEAR(OverlapArea(square, outsideAtCorner), 0.0, 1e-12);
}

TEST(PolygonsOverlapArea, StraightCornersAlongASharedEdge)
{
    // Both outlines run along y = 0 through points of their own (a sampled straight line).
    const Polygon p{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 2}, {0, 2}};
    const Polygon q{{0.5, 0}, {1.5, 0}, {2.5, 0}, {3.5, 0}, {3.5, 3}, {0.5, 3}};
    EXPECT_NEAR(OverlapArea(p, q), 6.0, 1e-12);
    EXPECT_NEAR(OverlapArea(q, p), 6.0, 1e-12);
    EXPECT_NEAR(OverlapArea(Reversed(p), q), 6.0, 1e-12);

    // Squares touching along y = 4 from either side, each with its own points on that line: the
    // touching stretch must be seen as one edge of both, else a whole square passes for overlap.
    const Polygon below{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}};
    const Polygon above{{0, 4}, {0.5, 4}, {1.5, 4}, {2.5, 4}, {3.5, 4}, {4, 4}, {4, 8}, {0, 8}};
    EXPECT_NEAR(OverlapArea(below, above), 0.0, 1e-12);
    EXPECT_NEAR(OverlapArea(above, below), 0.0, 1e-12);
    // The same outline sampled differently on two sides is the same polygon.
    const Polygon resampled{{0, 0}, {1.5, 0}, {4, 0}, {4, 4}, {2.5, 4}, {0, 4}, {0, 2}};
    EXPECT_NEAR(OverlapArea(below, resampled), 16.0, 1e-12);
    EXPECT_NEAR(OverlapArea(resampled, below), 16.0, 1e-12);
}

TEST(PolygonsOverlapArea, CrossingOnTheClosingEdgeAfterAnInsertionInTheSameWalk)
{
    // The first edge of P crosses the first edge of Q and, after that crossing has been inserted
    // into Q, Q's closing edge: the walk over Q must reach the closing edge at its new index.
    const Polygon p{{0, 0.5}, {4, 0.5}, {4, 2}, {0, 2}};
    const Polygon q{{1, 0}, {2, 1}, {3, 0}, {3, 3}, {1, 3}};
    const Polygon pLong{{-1, 0.5}, {5, 0.5}, {5, 2}, {-1, 2}};
    // Reference: the overlap is the rectangle [1, 3] x [0.5, 2] less the notch below y = 1.
    const double notch = 0.25;  // triangle (1.5, 0.5), (2, 1), (2.5, 0.5)
    const double expected = 2.0 * 1.5 - notch;
    EXPECT_NEAR(OverlapArea(p, q), expected, 1e-12);
    EXPECT_NEAR(OverlapArea(q, p), expected, 1e-12);
    EXPECT_NEAR(OverlapArea(pLong, q), expected, 1e-12);
}

// Random convex polygons: hulls of random points in a box, or (coarse) of points on a small grid,
// which gives shared corners, edges along each other and corners on edges.
Polygon RandomConvex(std::mt19937& random, bool onGrid)
{
    std::uniform_real_distribution<double> coordinate(0.0, 1.0);
    std::uniform_int_distribution<int> cell(0, 4);
    std::uniform_int_distribution<int> count(3, 12);
    std::vector<Point2D> points;
    for (int i = count(random); i > 0; --i) {
        points.push_back(onGrid ? Point2D{cell(random) / 4.0, cell(random) / 4.0}
                                : Point2D{coordinate(random), coordinate(random)});
    }
    return ConvexHull(points);
}

void ExpectAgreementWithConvexClipper(bool onGrid, unsigned seed, int pairs)
{
    std::mt19937 random(seed);
    int compared = 0;
    while (compared < pairs) {
        const Polygon p = RandomConvex(random, onGrid);
        const Polygon q = RandomConvex(random, onGrid);
        if (p.size() < 3 || q.size() < 3) {
            continue;
        }
        ++compared;
        const double expected = SignedArea(ClipByConvex(p, q));
        const double scale = std::min(SignedArea(p), SignedArea(q));
        const bool clockwise = (compared % 2) == 0;
        PolygonsOverlapArea engine;
        ASSERT_TRUE(engine.Compute(clockwise ? Reversed(p) : p, q)) << "pair " << compared;
        const double got = TotalArea(engine.Result());
        ASSERT_NEAR(got, expected, 1e-9 * scale) << "pair " << compared;
        for (const Polygon& polygon : engine.Result()) {
            EXPECT_GE(SignedArea(polygon), -1e-12) << "pair " << compared;
        }
    }
}

TEST(PolygonsOverlapArea, AgreesWithConvexClipperOnRandomConvexPairs)
{
    ExpectAgreementWithConvexClipper(false, 20261212u, 5000);
}

TEST(PolygonsOverlapArea, AgreesWithConvexClipperOnConvexPairsOfAGrid)
{
    ExpectAgreementWithConvexClipper(true, 7u, 5000);
}

// Star-shaped polygons about (0.5, 0.5): fan triangles from the centre are convex pieces with
// disjoint interiors, so the overlap area is the sum of the clipped areas of all piece pairs.
Polygon RandomStar(std::mt19937& random, int vertices)
{
    std::uniform_real_distribution<double> radius(0.1, 0.5);
    std::uniform_real_distribution<double> jitter(0.0, 1.0);
    std::vector<double> angles;
    for (int i = 0; i < vertices; ++i) {
        angles.push_back((i + jitter(random) * 0.9) * 2.0 * 3.14159265358979323846 / vertices);
    }
    Polygon star;
    for (const double a : angles) {
        const double r = radius(random);
        star.push_back({0.5 + r * std::cos(a), 0.5 + r * std::sin(a)});
    }
    return star;
}

double StarOverlapReference(const Polygon& p, const Polygon& q)
{
    const Point2D centre{0.5, 0.5};
    double area = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Polygon a{centre, p[i], p[(i + 1) % p.size()]};
        for (std::size_t j = 0; j < q.size(); ++j) {
            area += SignedArea(ClipByConvex(a, {centre, q[j], q[(j + 1) % q.size()]}));
        }
    }
    return area;
}

TEST(PolygonsOverlapArea, AgreesWithPiecewiseReferenceOnStarShapedPairs)
{
    std::mt19937 random(99u);
    for (int pair = 0; pair < 300; ++pair) {
        const Polygon p = RandomStar(random, 5 + pair % 20);
        Polygon q = RandomStar(random, 5 + (pair * 7) % 20);
        const double expected = StarOverlapReference(p, q);
        PolygonsOverlapArea engine;
        ASSERT_TRUE(engine.Compute(p, pair % 3 == 0 ? Reversed(q) : q)) << "pair " << pair;
        ASSERT_NEAR(TotalArea(engine.Result()), expected, 1e-9 * SignedArea(p)) << "pair " << pair;
    }
}

// Any simple polygon is, up to a set of zero area, the signed sum of the triangles that fan out
// from one point to its edges; so is the overlap of two, piece by piece with the convex clipper.
double FanOverlapReference(const Polygon& p, const Polygon& q)
{
    const Point2D apex{0, 0};
    const auto piece = [&apex](const Polygon& polygon, std::size_t i, double& sign) {
        Polygon t{apex, polygon[i], polygon[(i + 1) % polygon.size()]};
        sign = SignedArea(t) < 0 ? -1.0 : 1.0;
        if (sign < 0) {
            std::reverse(t.begin(), t.end());
        }
        return t;
    };
    double area = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        double si = 0;
        const Polygon a = piece(p, i, si);
        for (std::size_t j = 0; j < q.size(); ++j) {
            double sj = 0;
            const Polygon b = piece(q, j, sj);
            area += si * sj * SignedArea(ClipByConvex(a, b));
        }
    }
    return area;
}

// Whether two closed segments share a point (exact on grid coordinates).
bool SegmentsMeet(const Point2D& a, const Point2D& b, const Point2D& c, const Point2D& d)
{
    const auto orient = [](const Point2D& o, const Point2D& u, const Point2D& v) {
        const double cr = (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
        return cr > 0 ? 1 : cr < 0 ? -1 : 0;
    };
    const auto within = [](const Point2D& o, const Point2D& u, const Point2D& v) {
        return std::min(o.x, u.x) <= v.x && v.x <= std::max(o.x, u.x) && std::min(o.y, u.y) <= v.y
               && v.y <= std::max(o.y, u.y);
    };
    const int o1 = orient(a, b, c);
    const int o2 = orient(a, b, d);
    const int o3 = orient(c, d, a);
    const int o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4) {
        return true;
    }
    return (o1 == 0 && within(a, b, c)) || (o2 == 0 && within(a, b, d)) || (o3 == 0 && within(c, d, a))
           || (o4 == 0 && within(c, d, b));
}

bool IsSimple(const Polygon& polygon)
{
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            const Point2D& a = polygon[i];
            const Point2D& b = polygon[(i + 1) % n];
            const Point2D& c = polygon[j];
            const Point2D& d = polygon[(j + 1) % n];
            if (adjacent) {
                // Neighbours share one end; they must not fold back onto each other.
                const Point2D& shared = j == i + 1 ? b : a;
                const Point2D& u = j == i + 1 ? a : b;
                const Point2D& v = j == i + 1 ? d : c;
                const double cr = (u.x - shared.x) * (v.y - shared.y) - (u.y - shared.y) * (v.x - shared.x);
                const double dot = (u.x - shared.x) * (v.x - shared.x) + (u.y - shared.y) * (v.y - shared.y);
                if (u == shared || v == shared || (cr == 0 && dot > 0)) {
                    return false;
                }
            } else if (SegmentsMeet(a, b, c, d)) {
                return false;
            }
        }
    }
    return true;
}

// A star-shaped outline with its corners rounded to a coarse grid (kept when still simple): the
// pairs share corners, run along each other and touch at points.
Polygon RandomGridPolygon(std::mt19937& random)
{
    std::uniform_int_distribution<int> vertexCount(3, 10);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (;;) {
        const int n = vertexCount(random);
        Polygon polygon;
        for (int i = 0; i < n; ++i) {
            const double angle = (i + 0.8 * unit(random)) * 2.0 * 3.14159265358979323846 / n;
            const double radius = 0.1 + 0.4 * unit(random);
            polygon.push_back({std::round((0.5 + radius * std::cos(angle)) * 8.0) / 8.0,
                               std::round((0.5 + radius * std::sin(angle)) * 8.0) / 8.0});
        }
        if (IsSimple(polygon) && std::fabs(SignedArea(polygon)) > 0) {
            return polygon;
        }
    }
}

TEST(PolygonsOverlapArea, AgreesWithFanReferenceOnConcaveGridPairs)
{
    std::mt19937 random(4242u);
    for (int pair = 0; pair < 3000; ++pair) {
        const Polygon p = RandomGridPolygon(random);
        const Polygon q = RandomGridPolygon(random);
        const double expected = std::fabs(FanOverlapReference(p, q));
        const double scale = std::min(std::fabs(SignedArea(p)), std::fabs(SignedArea(q)));
        PolygonsOverlapArea engine;
        ASSERT_TRUE(engine.Compute(p, q)) << "pair " << pair;
        ASSERT_NEAR(TotalArea(engine.Result()), expected, 1e-9 * scale) << "pair " << pair;
    }
}

TEST(PolygonsOverlapArea, VerticesJustBeyondTheToleranceApart)
{
    // Corners of one outline lie 1 to 2 tolerances from corners and edges of the other: crossings
    // then fall within the tolerance of two vertices that missed each other in the snapping, of
    // points past an edge's end, or of three points in a row. Here the outlines once lost their
    // meeting point (a wrong area), the crossings zigzagged without end (twice), and two edges
    // from linked points a little apart crossed farther on unseen (a wrong area); a corner put
    // into both edges beside a corner just over a tolerance away folded the outline (a wrong area).
    const std::pair<Polygon, Polygon> cases[] = {
        {{{0.875, 0.75}, {0.5, 0.75}, {0.375, 0.625}, {0.375, 0.5}, {0.5, 0.25}, {0.875, 0.25}},
         {{0.87500004736348613, 0.5000009308435639}, {0.62499913953217068, 0.74999970415309392}, {0.50000048621262072, 0.62500012550839046}, {0.37500063264998801, 0.6250004918747003}, {0.12499971336539718, 0.62499976358569176}, {0.37499945509069005, 0.50000061655528338}, {0.24999987021101783, 0.250000693152366}, {0.50000089630341016, -3.1661295590297444e-07}, {0.6249997350909543, 0.37499995629061905}, {0.87500049758962972, 0.24999903368682519}}},
        {{{0.75000867719086639, 0.49999510421950338}, {0.74999472357607966, 0.75000916211724877}, {0.49999042582155956, 0.6250077081124723}, {0.12500378196418654, 0.62500533249006662}, {0.12499491030583705, 0.25000332131826869}, {0.49999884689606161, 0.37500621948641827}, {0.50000846661724341, 0.24999729559787268}, {0.74999329204124388, 0.24999277522687563}},
         {{0.875, 0.625}, {0.5, 0.625}, {0.125, 0.5}, {0.5, 0.25}, {0.75, 0.125}}},
        {{{0.625, 0.375}, {0.5, 0.25}, {0.375, 0.125}, {0.375, 0.5}, {0.25, 0.625}, {0.5, 0.625}, {0.625, 0.75}, {0.625, 0.5}},
         {{0.87500774165762829, 0.62499435485104482}, {0.62499929700529555, 0.74999953180478351}, {0.62500639344135589, 0.87499691126493773}, {0.37500593834733731, 0.87500178343994128}, {0.25000530380082475, 0.62500608694986359}, {0.12500143770581945, 0.37500887198596267}, {0.24999158864451726, 0.12499095353309997}, {0.49999979044513443, 0.24999764221555545}, {0.62500147408068318, 0.37499749697056162}, {0.75000324724491207, 0.37500712315188789}}},
        {{{0.75000062492650665, 0.62499999957177643}, {0.62499976865580253, 0.74999925549937574}, {0.49999973121036367, 0.62500095140706091}, {0.37500093442577997, 0.62499913955390973}, {0.37499924770457127, 0.50000074715407972}, {0.24999997308009833, 0.37499925610181972}, {0.49999976667186485, 0.25000018346714553}, {0.62499980423239632, 0.24999953639909947}, {0.87499904057199085, 0.37499962984253421}},
         {{0.625, 0.5}, {0.5, 0.625}, {0.25, 0.625}, {0.375, 0.375}, {0.375, 0.25}, {0.875, 0.375}}},
        {{{0.6250004043166969, 0.49999914494080022}, {0.37500029536940044, 0.75000040811196889}, {0.12499958519252043, 0.37500043948122547}, {0.50000069520784007, 0.37500083117796756}, {0.62499900084956739, 0.37499960750950195}},
         {{0.625, 0.625}, {0.375, 0.75}, {0.75, 0.375}}},
    };
    for (const auto& [p, q] : cases) {
        EXPECT_NEAR(OverlapArea(p, q), std::fabs(FanOverlapReference(p, q)), 1e-6);
    }
}

TEST(PolygonsOverlapArea, CornersWithinTheToleranceAreOnePoint)
{
    // The tolerance is 1e-6 of the largest extent (here 2): corners closer than that are merged
    // at their midpoint, corners farther apart cross.
    const Polygon square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const auto shifted = [&square](double by) {
        Polygon moved = square;
        for (Point2D& v : moved) {
            v.x += by;
            v.y += by;
        }
        return moved;
    };
    PolygonsOverlapArea engine;
    ASSERT_TRUE(engine.Compute(square, shifted(5e-7)));
    EXPECT_DOUBLE_EQ(engine.Tolerance(), 2e-6);
    ASSERT_EQ(engine.Result().size(), 1u);
    ASSERT_EQ(engine.Result()[0].size(), 4u);
    EXPECT_NEAR(engine.Result()[0][0].x, 2.5e-7, 1e-15);
    EXPECT_NEAR(SignedArea(engine.Result()[0]), 4.0, 1e-12);

    ASSERT_TRUE(engine.Compute(square, shifted(4e-6)));
    ASSERT_EQ(engine.Result().size(), 1u);
    EXPECT_NEAR(SignedArea(engine.Result()[0]), (2 - 4e-6) * (2 - 4e-6), 1e-12);
}

TEST(PolygonsOverlapArea, SpectrumLocusAgainstRgbGamuts)
{
    // The 2 degree spectrum locus from 380 to 700 nm closed by the purple line: its points crowd
    // together at the red end, where primaries sit on or next to it. Agreement is to the
    // tolerance (1e-6 of the extent), the largest shift a snapped or linked point makes.
    Polygon locus;
    for (const data::CmfRow& row : data::kCie1931Cmf2deg) {
        const double sum = row.x + row.y + row.z;
        const Point2D point{row.x / sum, row.y / sum};
        if (row.wavelength >= 380 && row.wavelength <= 700 && (locus.empty() || point != locus.back())) {
            locus.push_back(point);
        }
    }
    const Polygon gamuts[] = {
        {{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}},      // Rec. 2020
        {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}},            // sRGB
        {{0.7347, 0.2653}, {0.1152, 0.8264}, {0.1566, 0.0177}}, // wide gamut, red at 700 nm
    };
    for (const Polygon& gamut : gamuts) {
        const double expected = std::fabs(FanOverlapReference(locus, gamut));
        EXPECT_NEAR(OverlapArea(locus, gamut), expected, 2e-6 * expected);
        EXPECT_NEAR(OverlapArea(gamut, locus), expected, 2e-6 * expected);
    }
}

TEST(PolygonsOverlapArea, NeverReportsAnOverlapLargerThanEitherPolygon)
{
    // A triangle whose corners lie 1 to 3 tolerances from the other outline's corners and edges:
    // the walk once closed around more than the triangle. Such a walk is refused; an overlap
    // that is given is right.
    const Polygon triangle{{0.375, 0.25}, {0.25, 0.25}, {0.625, 0.875}};
    const Polygon outline{{0.62500149450821718, 0.50000041689333641}, {0.62500023627903156, 0.8749988332099623},
                          {0.37500117372170455, 0.6250016376470946}, {0.1250003644906881, 0.49999957325150379},
                          {0.25000073950909468, 0.12499884662268342}, {0.49999971682750194, 1.7047227414365364e-06},
                          {0.75000103098606263, 0.37500155920714462}};
    const double expected = std::fabs(FanOverlapReference(outline, triangle));
    for (const auto& [p, q] : {std::pair{outline, triangle}, std::pair{triangle, outline}}) {
        PolygonsOverlapArea engine;
        if (engine.Compute(p, q)) {
            EXPECT_NEAR(TotalArea(engine.Result()), expected, 1e-6);
        } else {
            EXPECT_TRUE(engine.Result().empty());
        }
    }
}

}  // namespace
}  // namespace Brisol
