#pragma once
// The crossing of a line (or a ray) from an origin through a second point with a segment, kept
// with its line and segment parameters, for the dominant-wavelength and locus-distance searches.
// Defined here so that the per-pixel locus distance keeps its working values in registers.
#include "core/Point2D.h"

namespace Brisol {

class LineCrossPoint_2D {
public:
    // The line runs from the origin in the direction of the second point; tolerance widens the
    // segment past its end point (segment parameter up to 1 + tolerance).
    LineCrossPoint_2D(const Point2D& origin, const Point2D& second, double tolerance)
        : origin_(origin), second_(second), tolerance_(tolerance), direction_{second.x - origin.x, second.y - origin.y}
    {
    }
    virtual ~LineCrossPoint_2D() = default;

    // Crossing of the whole line with the segment p-q. Parallel lines do not cross (nothing
    // changes). Otherwise t and the forward flag (t >= 0) are stored; on a crossing within the
    // segment also s, the crossing and its squared distance from the origin.
    bool Cross(const Point2D& p, const Point2D& q) { return SolveLineParameter(p, q) && FinishOnSegment(p, q); }

    // Crossing of the ray (t >= 0) with the segment p-q. Parallel lines give false and change
    // nothing; a crossing behind the origin stores t, clears the forward flag and gives false.
    bool CrossRaySegment(const Point2D& p, const Point2D& q)
    {
        return SolveLineParameter(p, q) && forward_ && FinishOnSegment(p, q);
    }

    const Point2D& Origin() const { return origin_; }
    const Point2D& Second() const { return second_; }
    const Point2D& Direction() const { return direction_; }
    const Point2D& Crossing() const { return crossing_; }
    double SquaredDistance() const { return squaredDistance_; }
    double Tolerance() const { return tolerance_; }
    bool Forward() const { return forward_; }
    double T() const { return t_; }
    double S() const { return s_; }

private:
    // Stores t and the forward flag; false for parallel lines.
    bool SolveLineParameter(const Point2D& p, const Point2D& q)
    {
        const double ex = q.x - p.x;
        const double ey = q.y - p.y;
        const double e = direction_.x * ey - direction_.y * ex;
        if (e == 0.0) {
            return false;
        }
        t_ = ((origin_.y - p.y) * ex - (origin_.x - p.x) * ey) / e;
        forward_ = t_ >= 0.0;
        return true;
    }

    // With t known: stores s and, when the point lies on the segment, the crossing.
    bool FinishOnSegment(const Point2D& p, const Point2D& q)
    {
        const Point2D at{origin_.x + t_ * direction_.x, origin_.y + t_ * direction_.y};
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
        squaredDistance_ = dx * dx + dy * dy;
        return true;
    }

    Point2D origin_;
    Point2D second_;
    Point2D crossing_;
    double squaredDistance_ = 0.0;
    double tolerance_ = 0.0;
    bool forward_ = false;
    double t_ = 0.0;
    double s_ = 0.0;
    Point2D direction_;
};

}  // namespace Brisol
