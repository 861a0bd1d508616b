/*
 * Defines the crossing tests. Both run SolveLineParameter and then FinishOnSegment, and the ray
 * test stops between the two when the crossing lies behind the origin. Every result is left in the
 * members for the accessors.
 */
#include "core/LineCrossPoint_2D.h"

namespace Brisol {

LineCrossPoint_2D::LineCrossPoint_2D(const Point2D& origin, const Point2D& second, double tolerance)
    : origin_(origin), second_(second), tolerance_(tolerance),
      direction_{second.x - origin.x, second.y - origin.y}
{
}

bool LineCrossPoint_2D::SolveLineParameter(const Point2D& p, const Point2D& q)
{
    const double ex = q.x - p.x;
    const double ey = q.y - p.y;
    // The cross product of the two directions; it is zero for parallel lines or a segment of zero
    // length.
    const double e = direction_.x * ey - direction_.y * ex;
    if (e == 0.0) {
        return false;
    }
    t_ = ((origin_.y - p.y) * ex - (origin_.x - p.x) * ey) / e;
    forward_ = t_ >= 0.0;
    return true;
}

bool LineCrossPoint_2D::FinishOnSegment(const Point2D& p, const Point2D& q)
{
    const Point2D at{origin_.x + t_ * direction_.x, origin_.y + t_ * direction_.y};
    // s is taken from x unless the segment is vertical; a segment of zero length fails.
    if (q.x != p.x) {
        s_ = (at.x - p.x) / (q.x - p.x);
    } else if (q.y != p.y) {
        s_ = (at.y - p.y) / (q.y - p.y);
    } else {
        return false;
    }
    if (!(s_ >= 0.0 && s_ <= 1.0 + tolerance_)) {
        return false;
    }
    crossing_ = at;
    const double dx = t_ * direction_.x;
    const double dy = t_ * direction_.y;
    // t is 1 at the second point, so the squared distance grows with the direction's length.
    squaredDistance_ = dx * dx + dy * dy;
    return true;
}

bool LineCrossPoint_2D::Cross(const Point2D& p, const Point2D& q)
{
    return SolveLineParameter(p, q) && FinishOnSegment(p, q);
}

bool LineCrossPoint_2D::CrossRaySegment(const Point2D& p, const Point2D& q)
{
    return SolveLineParameter(p, q) && forward_ && FinishOnSegment(p, q);
}

}  // namespace Brisol
