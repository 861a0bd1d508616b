/*
 * Plane geometry helpers: the crossing of two infinite lines from slope-intercept forms, the
 * direction angle of a vector folded into [0, 2 pi), and a nonzero-winding inside test by
 * horizontal ray casting.
 */
#include "core/PlaneNumerics.h"

#include <cmath>
#include <numbers>

namespace Brisol {

bool IntersectLines(const Point2D& p1, const Point2D& p2, const Point2D& p3, const Point2D& p4,
                    Point2D& crossing)
{
    // The first line is vertical (equal points count as vertical), so the crossing lies at x =
    // p1.x on the second line.
    if (p1.x == p2.x) {
        if (p3.x == p4.x) {
            return false;
        }
        const double f = (p4.y - p3.y) / (p4.x - p3.x);
        crossing = {p1.x, p3.y - f * p3.x + f * p1.x};
        return true;
    }
    const double a = (p2.y - p1.y) / (p2.x - p1.x);
    const double e = p1.y - a * p1.x;
    if (p3.x == p4.x) {
        crossing = {p3.x, a * p3.x + e};
        return true;
    }
    const double c = (p4.y - p3.y) / (p4.x - p3.x);
    // Equal slopes mean parallel or identical lines, which have no single crossing.
    if (a == c) {
        return false;
    }
    const double x = (p3.y - c * p3.x - e) / (a - c);
    crossing = {x, a * x + e};
    return true;
}

double DirectionAngle(double dx, double dy)
{
    constexpr double pi = std::numbers::pi;
    if (dx == 0.0) {
        if (dy == 0.0) {
            return 0.0;
        }
        return dy < 0.0 ? 1.5 * pi : 0.5 * pi;
    }
    // atan gives (-pi/2, pi/2); e.g. (-1, -1) gives pi/4 + pi = 5 pi/4, while (1, -1) gives -pi/4
    // + 2 pi = 7 pi/4.
    double angle = std::atan(dy / dx);
    if (dx < 0.0) {
        angle += pi;
    }
    if (angle < 0.0) {
        angle += 2.0 * pi;
    }
    return angle;
}

double DirectionAngleChecked(double dx, double dy, int& status)
{
    status = dx == 0.0 && dy == 0.0 ? -1 : 1;
    return DirectionAngle(dx, dy);
}

bool IsPointInPolygon(const Point2D& point, const Point2D* vertices, std::size_t count)
{
    int winding = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point2D& a = vertices[i];
        const Point2D& b = vertices[(i + 1) % count];
        const bool aUpper = a.y >= point.y;
        // Only edges whose ends lie on opposite sides of y = point.y count; the >= makes the test
        // half-open, so no vertex is counted twice.
        if (aUpper == (b.y >= point.y)) {
            continue;
        }
        const bool aRight = a.x >= point.x;
        const bool bRight = b.x >= point.x;
        // With both ends on one side in x the answer is known; otherwise the edge's x at point.y
        // is interpolated.
        const bool crossesRight = aRight == bRight
                                      ? aRight
                                      : (point.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x >= point.x;
        if (crossesRight) {
            // An edge rising from below adds one and a falling edge subtracts one.
            winding += aUpper ? -1 : 1;
        }
    }
    return winding != 0;
}

}  // namespace Brisol
