#include "core/Triangle2D.h"

#include <cmath>

namespace Brisol {

void Triangle2D::Set(const Point2D& a, const Point2D& b, const Point2D& c)
{
    a_ = a;
    b_ = b;
    c_ = c;
    ab_ = {b.x - a.x, b.y - a.y};
    ac_ = {c.x - a.x, c.y - a.y};
}

bool Triangle2D::Contains(const Point2D& p) const
{
    // Solve p - A = u AB + v AC by Cramer's rule. Both coordinates come from cross products with
    // the same denominator, so a nearly vertical or nearly horizontal edge costs no precision, and
    // a corner gives exactly (1, 0) or (0, 1).
    const double k = ac_.y * ab_.x - ac_.x * ab_.y;
    if (k == 0.0) {
        return false;
    }
    const double px = p.x - a_.x;
    const double py = p.y - a_.y;
    const double v = (py * ab_.x - px * ab_.y) / k;
    const double u = (px * ac_.y - py * ac_.x) / k;
    return u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0 && u + v <= 1.0;
}

double Triangle2D::Area() const
{
    return std::fabs(ab_.x * ac_.y - ab_.y * ac_.x) / 2.0;
}

}  // namespace Brisol
