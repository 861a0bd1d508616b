#include "core/PolygonsOverlapArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/PlaneNumerics.h"

namespace Brisol {

namespace {

constexpr double kRelativeTolerance = 1e-6;

std::size_t Next(std::size_t i, std::size_t count)
{
    return i + 1 == count ? 0 : i + 1;
}

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

double SquaredDistance(const Point2D& a, const Point2D& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Squared distance from p to the line through a and b (a and b differ).
double SquaredDistanceToLine(const Point2D& p, const Point2D& a, const Point2D& b)
{
    const double c = Cross(b.x - a.x, b.y - a.y, p.x - a.x, p.y - a.y);
    return c * c / SquaredDistance(a, b);
}

// Whether v lies between start and end, widened by tol on both sides; with an open end the
// comparison on the end side is strict.
bool InRange(double v, double start, double end, double tol, bool closedAtEnd)
{
    if (start <= end) {
        return v >= start - tol && (closedAtEnd ? v <= end + tol : v < end + tol);
    }
    return v <= start + tol && (closedAtEnd ? v >= end - tol : v > end - tol);
}

// Whether a point of the line through a and b lies on the segment a-b: along y for an edge
// steeper than 45 degrees, else along x.
bool OnSegment(const Point2D& x, const Point2D& a, const Point2D& b, double tol, bool closedAtEnd)
{
    if (std::fabs(b.y - a.y) > std::fabs(b.x - a.x)) {
        return InRange(x.y, a.y, b.y, tol, closedAtEnd);
    }
    return InRange(x.x, a.x, b.x, tol, closedAtEnd);
}

// Whether p lies on the segment a-b: within tol of its line, between its ends and away from both.
// An edge shorter than four tolerances has no direction to speak of and holds no such point
// (three points a tolerance apart would otherwise be put into each other's edges without end).
bool InsideCollinearSegment(const Point2D& p, const Point2D& a, const Point2D& b, double squaredTol)
{
    if (SquaredDistance(p, a) < squaredTol || SquaredDistance(p, b) < squaredTol
        || SquaredDistance(a, b) < 16.0 * squaredTol || SquaredDistanceToLine(p, a, b) > squaredTol) {
        return false;
    }
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double along = (p.x - a.x) * dx + (p.y - a.y) * dy;
    return along > 0.0 && along < dx * dx + dy * dy;
}

// Bounding boxes of the edges of a closed outline in a binary tree (each node the union of its
// two halves), so that the crossing search finds the next edge near the edge it looks at without
// reading the edges far from it.
struct Box {
    double minX;
    double maxX;
    double minY;
    double maxY;
};

Box EdgeBox(const Point2D& a, const Point2D& b, double widen)
{
    return {std::min(a.x, b.x) - widen, std::max(a.x, b.x) + widen, std::min(a.y, b.y) - widen,
            std::max(a.y, b.y) + widen};
}

bool Apart(const Box& a, const Box& b)
{
    return a.maxX < b.minX || a.minX > b.maxX || a.maxY < b.minY || a.minY > b.maxY;
}

class EdgeBoxTree {
public:
    void Build(const std::vector<Box>& edges)
    {
        count_ = edges.size();
        leaves_ = 1;
        while (leaves_ < count_) {
            leaves_ *= 2;
        }
        // Empty leaves hold a box that is apart from every box.
        constexpr double kInf = std::numeric_limits<double>::infinity();
        nodes_.assign(2 * leaves_, Box{kInf, -kInf, kInf, -kInf});
        std::copy(edges.begin(), edges.end(), nodes_.begin() + static_cast<std::ptrdiff_t>(leaves_));
        for (std::size_t node = leaves_ - 1; node >= 1; --node) {
            const Box& l = nodes_[2 * node];
            const Box& r = nodes_[2 * node + 1];
            nodes_[node] = {std::min(l.minX, r.minX), std::max(l.maxX, r.maxX), std::min(l.minY, r.minY),
                            std::max(l.maxY, r.maxY)};
        }
    }

    // The first edge at or after `from` whose box meets `box`; the edge count when there is none.
    // The walk goes on from the leaf of `from` to the right, passing over every subtree whose box
    // is apart, so that a run of nearby edges costs a step each.
    std::size_t NextNear(std::size_t from, const Box& box) const
    {
        if (from >= count_) {
            return count_;
        }
        std::size_t node = leaves_ + from;
        for (;;) {
            if (!Apart(nodes_[node], box)) {
                if (node >= leaves_) {
                    return node - leaves_;
                }
                node *= 2;
                continue;
            }
            while (node % 2 == 1) {
                node /= 2;
            }
            if (node == 0) {
                return count_;
            }
            ++node;
        }
    }

private:
    std::size_t count_ = 0;
    std::size_t leaves_ = 1;
    std::vector<Box> nodes_;
};

// Signed area (counter-clockwise positive) of a closed point list.
double SignedArea(const std::vector<Point2D>& points)
{
    double twice = 0.0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        twice += Cross(points[i].x - points[0].x, points[i].y - points[0].y, points[i + 1].x - points[0].x,
                       points[i + 1].y - points[0].y);
    }
    return twice / 2.0;
}

double Perimeter(const std::vector<Point2D>& points)
{
    double length = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        length += std::sqrt(SquaredDistance(points[i], points[Next(i, points.size())]));
    }
    return length;
}

}  // namespace

bool PolygonsOverlapArea::BuildOutline(const std::vector<Point2D>& points, Outline& outline)
{
    outline = Outline{};
    const std::size_t n = points.size();
    if (n < 3) {
        return false;
    }
    std::vector<Vertex>& v = outline.vertices;
    v.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point2D& point = points[i];
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            return false;
        }
        if (point != points[Next(i, n)]) {
            v.push_back({point.x, point.y, -1, false});
        }
    }
    if (v.size() < 3) {
        return false;
    }
    // Start at the leftmost vertex (the lowest of equal x) and run counter-clockwise; the winding
    // comes from the signed area, which rounding cannot turn at a nearly straight corner.
    const auto leftmost = std::min_element(v.begin(), v.end(), [](const Vertex& a, const Vertex& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::rotate(v.begin(), leftmost, v.end());
    double twiceArea = 0.0;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        twiceArea += Cross(v[i].x - v[0].x, v[i].y - v[0].y, v[i + 1].x - v[0].x, v[i + 1].y - v[0].y);
    }
    if (twiceArea < 0.0) {
        std::reverse(v.begin(), v.end());
    }
    return true;
}

void PolygonsOverlapArea::Link(std::size_t p, std::size_t q)
{
    // Links stay pairs: a vertex that takes a new partner releases its old one.
    std::vector<Vertex>& pv = p_.vertices;
    std::vector<Vertex>& qv = q_.vertices;
    const int oldQ = pv[p].link;
    if (oldQ >= 0 && qv[static_cast<std::size_t>(oldQ)].link == static_cast<int>(p)) {
        qv[static_cast<std::size_t>(oldQ)].link = -1;
    }
    const int oldP = qv[q].link;
    if (oldP >= 0 && pv[static_cast<std::size_t>(oldP)].link == static_cast<int>(q)) {
        pv[static_cast<std::size_t>(oldP)].link = -1;
    }
    pv[p].link = static_cast<int>(q);
    qv[q].link = static_cast<int>(p);
}

void PolygonsOverlapArea::Snap()
{
    std::vector<Vertex>& pv = p_.vertices;
    std::vector<Vertex>& qv = q_.vertices;
    // Q's vertices by x, so that each vertex of P meets only those within the tolerance in x; the
    // pairs are linked in the order of both lists, so a later pair takes over an earlier one's link.
    std::vector<std::size_t> byX(qv.size());
    std::iota(byX.begin(), byX.end(), std::size_t{0});
    std::sort(byX.begin(), byX.end(), [&qv](std::size_t a, std::size_t b) { return qv[a].x < qv[b].x; });
    std::vector<std::size_t> near;
    for (std::size_t a = 0; a < pv.size(); ++a) {
        const Point2D pa{pv[a].x, pv[a].y};
        auto it = std::lower_bound(byX.begin(), byX.end(), pa.x - tolerance_,
                                   [&qv](std::size_t b, double x) { return qv[b].x < x; });
        for (; it != byX.end() && qv[*it].x <= pa.x + tolerance_; ++it) {
            if (SquaredDistance(pa, {qv[*it].x, qv[*it].y}) < squaredTolerance_) {
                near.push_back(*it);
            }
        }
        std::sort(near.begin(), near.end());
        for (const std::size_t b : near) {
            Link(a, b);
        }
        near.clear();
    }
    for (Vertex& a : pv) {
        if (a.link >= 0) {
            Vertex& b = qv[static_cast<std::size_t>(a.link)];
            a.x = b.x = (a.x + b.x) / 2.0;
            a.y = b.y = (a.y + b.y) / 2.0;
        }
    }
}

void PolygonsOverlapArea::InsertVertex(Outline& into, Outline& other, std::size_t position, const Point2D& at)
{
    into.vertices.insert(into.vertices.begin() + static_cast<std::ptrdiff_t>(position), {at.x, at.y, -1, false});
    for (Vertex& v : other.vertices) {
        if (v.link >= static_cast<int>(position)) {
            ++v.link;
        }
    }
}

bool PolygonsOverlapArea::InsertCrossings()
{
    std::vector<Vertex>& pv = p_.vertices;
    std::vector<Vertex>& qv = q_.vertices;
    // Two simple outlines cross at most once per pair of edges: more insertions than that mean
    // outlines that the walk cannot follow.
    const std::size_t insertionLimit = (pv.size() + 1) * (qv.size() + 1);
    std::size_t insertions = 0;
    const double reach = 2.0 * tolerance_;
    std::vector<Box> qEdges;
    EdgeBoxTree qTree;
    const auto indexQ = [&]() {
        qEdges.clear();
        for (std::size_t j = 0; j < qv.size(); ++j) {
            const Vertex& c = qv[j];
            const Vertex& d = qv[Next(j, qv.size())];
            qEdges.push_back(EdgeBox({c.x, c.y}, {d.x, d.y}, 0.0));
        }
        qTree.Build(qEdges);
    };
    indexQ();
    std::size_t indexed = insertions;
    // Both lists are read live: a vertex inserted into P is the end of the current edge, and the
    // edge from it is walked in its turn; a vertex inserted into Q is walked next in the inner loop
    // (its edge starts at a point linked to the current edge of P and is passed over). Edges of Q
    // whose boxes are apart from the edge of P are passed over unread.
    for (std::size_t i = 0; i < pv.size(); ++i) {
        Box pBox = EdgeBox({pv[i].x, pv[i].y}, {pv[Next(i, pv.size())].x, pv[Next(i, pv.size())].y}, reach);
        for (std::size_t j = 0; j < qv.size(); ++j) {
            if (insertions != indexed) {
                // Something was inserted since the boxes were made: the edge of P may be shorter
                // and Q's edges have moved up.
                indexQ();
                pBox = EdgeBox({pv[i].x, pv[i].y}, {pv[Next(i, pv.size())].x, pv[Next(i, pv.size())].y}, reach);
                indexed = insertions;
            }
            j = qTree.NextNear(j, pBox);
            if (j == qv.size()) {
                break;
            }
            const std::size_t i2 = Next(i, pv.size());
            const std::size_t j2 = Next(j, qv.size());
            const Point2D a{pv[i].x, pv[i].y};
            const Point2D b{pv[i2].x, pv[i2].y};
            const Point2D c{qv[j].x, qv[j].y};
            const Point2D d{qv[j2].x, qv[j2].y};
            if (a == b || c == d) {
                continue;
            }
            if (insertions > insertionLimit) {
                return false;
            }
            // Along one line: the shorter edge lies within the tolerance of the longer one's line
            // (the line of a very short edge says nothing about the direction of the other).
            const bool pLonger = SquaredDistance(a, b) >= SquaredDistance(c, d);
            const bool collinear = pLonger ? SquaredDistanceToLine(c, a, b) <= squaredTolerance_
                                                 && SquaredDistanceToLine(d, a, b) <= squaredTolerance_
                                           : SquaredDistanceToLine(a, c, d) <= squaredTolerance_
                                                 && SquaredDistanceToLine(b, c, d) <= squaredTolerance_;
            if (collinear) {
                // Edges along one line have no crossing point; where one of them starts inside the
                // other, that start becomes a vertex of the other and the two are linked, so that
                // the shared stretch begins and ends at linked vertices. This holds whatever the
                // links of the ends are, which only tell that a crossing has been taken.
                if (InsideCollinearSegment(a, c, d, squaredTolerance_)) {
                    InsertVertex(q_, p_, j + 1, a);
                    Link(i, j + 1);
                    ++insertions;
                }
                if (InsideCollinearSegment(c, a, b, squaredTolerance_)) {
                    InsertVertex(p_, q_, i + 1, c);
                    Link(i + 1, j);
                    ++insertions;
                }
                continue;
            }
            // Two edges from one point meet nowhere else; from two linked points that are not
            // quite one (linked through a crossing near both), they may still cross farther on.
            if ((pv[i].link == static_cast<int>(j) && a == c) || (pv[i2].link == static_cast<int>(j) && b == c)) {
                continue;
            }
            const double ex = b.x - a.x;
            const double ey = b.y - a.y;
            const double den = Cross(ex, ey, d.x - c.x, d.y - c.y);
            if (den == 0.0) {
                continue;
            }
            const double t = Cross(c.x - a.x, c.y - a.y, d.x - c.x, d.y - c.y) / den;  // along P's edge
            const double u = Cross(c.x - a.x, c.y - a.y, ex, ey) / den;                // along Q's edge
            const Point2D x{a.x + t * ex, a.y + t * ey};
            if (!OnSegment(x, a, b, tolerance_, true) || !OnSegment(x, c, d, tolerance_, false)) {
                continue;
            }
            // A crossing within the tolerance past an end of an edge is at that end: put into
            // the edge, it would make the outline double back.
            const bool atA = t <= 0.0 || SquaredDistance(x, a) < squaredTolerance_;
            const bool atB = t >= 1.0 || SquaredDistance(x, b) < squaredTolerance_;
            const bool atC = u <= 0.0 || SquaredDistance(x, c) < squaredTolerance_;
            const bool atD = u >= 1.0 || SquaredDistance(x, d) < squaredTolerance_;
            // A crossing at a vertex is that vertex itself (its copy goes into the other outline).
            // A vertex of one outline on an edge of the other goes into that edge, unless it lies
            // within twice the tolerance of the edge's ends: two vertices each within the
            // tolerance of the crossing may lie that far apart and have missed each other in the
            // snapping. They are linked instead (when both are free), or the meeting is lost; a
            // copy beside the end would make the outline zigzag.
            const double twice = 4.0 * squaredTolerance_;
            const auto nearerEnd = [](const Point2D& v, const Point2D& start, const Point2D& end) {
                return SquaredDistance(v, start) <= SquaredDistance(v, end);
            };
            if (atC || atD) {
                const std::size_t q = atC ? j : j2;
                const Point2D& onP = atC ? c : d;
                if (!atA && !atB && SquaredDistance(onP, a) >= twice && SquaredDistance(onP, b) >= twice) {
                    InsertVertex(p_, q_, i + 1, onP);
                    Link(i + 1, q);
                    ++insertions;
                } else {
                    const std::size_t p = atA || (!atB && nearerEnd(onP, a, b)) ? i : i2;
                    if (pv[p].link < 0 && qv[q].link < 0) {
                        Link(p, q);
                    }
                }
            } else if (atA || atB) {
                const std::size_t p = atA ? i : i2;
                const Point2D& onQ = atA ? a : b;
                if (SquaredDistance(onQ, c) >= twice && SquaredDistance(onQ, d) >= twice) {
                    InsertVertex(q_, p_, j + 1, onQ);
                    Link(p, j + 1);
                    ++insertions;
                } else {
                    const std::size_t q = nearerEnd(onQ, c, d) ? j : j2;
                    if (pv[p].link < 0 && qv[q].link < 0) {
                        Link(p, q);
                    }
                }
            } else {
                InsertVertex(p_, q_, i + 1, x);
                InsertVertex(q_, p_, j + 1, x);
                Link(i + 1, j + 1);
                insertions += 2;
            }
        }
    }
    return true;
}

void PolygonsOverlapArea::ClassifyEdges(Outline& outline, const Outline& other)
{
    const std::vector<Vertex>& v = outline.vertices;
    const std::size_t n = v.size();
    const std::size_t m = other.vertices.size();
    outline.sides.assign(n, Side::Outside);
    std::vector<std::size_t> linked;
    for (std::size_t i = 0; i < n; ++i) {
        if (v[i].link >= 0) {
            linked.push_back(i);
        }
    }
    // Between two linked vertices the outline neither crosses nor touches the other one, so the
    // whole stretch lies on one side; an edge between two vertices linked to the two ends of one
    // edge of the other outline is that edge.
    for (std::size_t r = 0; r < linked.size(); ++r) {
        const std::size_t from = linked[r];
        const std::size_t to = linked[(r + 1) % linked.size()];
        std::size_t edges = (to + n - from) % n;
        if (edges == 0) {
            edges = n;
        }
        if (edges == 1) {
            const std::size_t k = static_cast<std::size_t>(v[from].link);
            const std::size_t k2 = static_cast<std::size_t>(v[to].link);
            if (k2 == Next(k, m)) {
                outline.sides[from] = Side::SharedSame;
                continue;
            }
            if (k == Next(k2, m)) {
                outline.sides[from] = Side::SharedOpposite;
                continue;
            }
        }
        // The longest edge of the stretch has its midpoint farthest from the ends.
        std::size_t longest = from;
        double longestLength = -1.0;
        for (std::size_t e = 0, i = from; e < edges; ++e, i = Next(i, n)) {
            const double length = SquaredDistance({v[i].x, v[i].y}, {v[Next(i, n)].x, v[Next(i, n)].y});
            if (length > longestLength) {
                longestLength = length;
                longest = i;
            }
        }
        const Point2D mid{(v[longest].x + v[Next(longest, n)].x) / 2.0, (v[longest].y + v[Next(longest, n)].y) / 2.0};
        const Side side = IsPointInPolygon(mid, other.points.data(), m) ? Side::Inside : Side::Outside;
        for (std::size_t e = 0, i = from; e < edges; ++e, i = Next(i, n)) {
            outline.sides[i] = side;
        }
    }
}

bool PolygonsOverlapArea::BoundsOverlap(const Outline& outline, std::size_t edge, bool preferred) const
{
    // An edge bounds the overlap when it runs inside the other polygon, or along an edge of the
    // other one in the same direction (taken once, from the preferred outline).
    const Side side = outline.sides[edge];
    return side == Side::Inside || (side == Side::SharedSame && preferred);
}

bool PolygonsOverlapArea::TraceFrom(bool inFirst, std::size_t start)
{
    Outline* current = inFirst ? &p_ : &q_;
    Outline* other = inFirst ? &q_ : &p_;
    bool currentIsFirst = inFirst;
    std::size_t index = start;
    std::size_t steps = 0;
    std::vector<Point2D> polygon;
    for (;;) {
        Vertex& vertex = current->vertices[index];
        polygon.push_back({vertex.x, vertex.y});
        vertex.visited = true;
        const std::size_t next = Next(index, current->vertices.size());
        const int k = current->vertices[next].link;
        if (k >= 0 && BoundsOverlap(*other, static_cast<std::size_t>(k), currentIsFirst != firstPreferred_)) {
            std::swap(current, other);
            currentIsFirst = !currentIsFirst;
            index = static_cast<std::size_t>(k);
            steps = 0;
        } else {
            index = next;
            ++steps;
        }
        if (current->vertices[index].visited) {
            break;
        }
        if (steps >= current->vertices.size()) {
            return false;
        }
    }
    result_.push_back(std::move(polygon));
    // A consistent walk closes where it began; anything else would report a wrong area.
    return currentIsFirst == inFirst && index == start;
}

bool PolygonsOverlapArea::Compute(const std::vector<Point2D>& first, const std::vector<Point2D>& second)
{
    result_.clear();
    tolerance_ = 0.0;
    squaredTolerance_ = 0.0;
    if (!BuildOutline(first, p_) || !BuildOutline(second, q_)) {
        return false;
    }
    double extent = 0.0;
    for (const Outline* outline : {&p_, &q_}) {
        const auto [minX, maxX] = std::minmax_element(outline->vertices.begin(), outline->vertices.end(),
                                                      [](const Vertex& a, const Vertex& b) { return a.x < b.x; });
        const auto [minY, maxY] = std::minmax_element(outline->vertices.begin(), outline->vertices.end(),
                                                      [](const Vertex& a, const Vertex& b) { return a.y < b.y; });
        extent = std::max({extent, maxX->x - minX->x, maxY->y - minY->y});
    }
    if (!std::isfinite(extent)) {
        return false;
    }
    tolerance_ = kRelativeTolerance * extent;
    squaredTolerance_ = tolerance_ * tolerance_;
    const auto pointsOf = [](const Outline& outline) {
        std::vector<Point2D> points;
        for (const Vertex& v : outline.vertices) {
            points.push_back({v.x, v.y});
        }
        return points;
    };
    // The overlap is no larger than the smaller polygon, up to what moving points by the
    // tolerance (linked points up to twice that) can add along the outlines.
    const std::vector<Point2D> inputP = pointsOf(p_);
    const std::vector<Point2D> inputQ = pointsOf(q_);
    const double slack = 2.0 * tolerance_ * (Perimeter(inputP) + Perimeter(inputQ));
    const double largestOverlap = std::min(SignedArea(inputP), SignedArea(inputQ)) + slack;
    Snap();
    if (!InsertCrossings()) {
        return false;
    }
    p_.points = pointsOf(p_);
    q_.points = pointsOf(q_);
    const auto hasLink = [](const Vertex& v) { return v.link >= 0; };
    const std::vector<Vertex>& pv = p_.vertices;
    const std::vector<Vertex>& qv = q_.vertices;
    if (std::none_of(pv.begin(), pv.end(), hasLink)) {
        // The outlines neither cross nor touch: one holds the other, or they are apart.
        const auto firstEdgeMid = [](const Outline& o) {
            return Point2D{(o.points[0].x + o.points[1].x) / 2.0, (o.points[0].y + o.points[1].y) / 2.0};
        };
        if (IsPointInPolygon(firstEdgeMid(p_), q_.points.data(), q_.points.size())) {
            result_.push_back(p_.points);
        } else if (IsPointInPolygon(firstEdgeMid(q_), p_.points.data(), p_.points.size())) {
            result_.push_back(q_.points);
        }
        return true;
    }
    ClassifyEdges(p_, q_);
    ClassifyEdges(q_, p_);
    // The walks begin in the outline whose first vertex lies further left; from one start point,
    // in the first one that has a vertex off the other outline.
    bool startInFirst = true;
    std::size_t start = 0;
    if (pv[0].x == qv[0].x && pv[0].y == qv[0].y) {
        if (pv[0].link != 0) {
            return false;
        }
        const auto freeP = std::find_if_not(pv.begin(), pv.end(), hasLink);
        const auto freeQ = std::find_if_not(qv.begin(), qv.end(), hasLink);
        if (freeP != pv.end()) {
            start = static_cast<std::size_t>(freeP - pv.begin());
        } else if (freeQ != qv.end()) {
            startInFirst = false;
            start = static_cast<std::size_t>(freeQ - qv.begin());
        }
    } else {
        startInFirst = pv[0].x < qv[0].x || (pv[0].x == qv[0].x && pv[0].y < qv[0].y);
    }
    firstPreferred_ = startInFirst;
    // Every edge that bounds the overlap is walked once: first from the start outline, then from
    // the other one for pieces bounded by its edges alone (a polygon inside the other that touches
    // its outline only at points).
    for (const bool inFirst : {startInFirst, !startInFirst}) {
        const Outline& outline = inFirst ? p_ : q_;
        const std::size_t n = outline.vertices.size();
        const std::size_t from = inFirst == startInFirst ? start : 0;
        for (std::size_t e = 0; e < n; ++e) {
            const std::size_t a = (from + e) % n;
            if (!outline.vertices[a].visited && BoundsOverlap(outline, a, inFirst == firstPreferred_)
                && !TraceFrom(inFirst, a)) {
                result_.clear();
                return false;
            }
        }
    }
    // Walks that closed but took a wrong turn where the outlines come within a few tolerances of
    // each other can enclose more than either polygon: that is reported as a failure, never as
    // an overlap.
    double total = 0.0;
    for (const std::vector<Point2D>& polygon : result_) {
        const double area = SignedArea(polygon);
        if (area < -slack) {
            result_.clear();
            return false;
        }
        total += area;
    }
    if (total > largestOverlap) {
        result_.clear();
        return false;
    }
    return true;
}

}  // namespace Brisol
