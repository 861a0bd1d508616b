/*
 * Computes the top-left offset that puts a label beside its point in a given direction, snapping
 * nearly horizontal and nearly vertical directions to centred placements.
 */
#include "core/LabelPlacement.h"

#include <cmath>
#include <numbers>

namespace Brisol {

Point2D PlaceLabelByAngle(double distance, double angleDegrees, double width, double height,
                          bool centreOnRay, bool centredAboveBelow)
{
    const double radians = angleDegrees * std::numbers::pi / 180.0;
    const double u = std::cos(radians);
    // Negated because screen y grows downward.
    const double v = -std::sin(radians);
    const double r = distance;
    const double w = width;
    const double h = height;
    const double beside = u > 0.0 ? r : -(r + w);            // left or right of the point
    const double aboveBelow = v > 0.0 ? r - 0.1 * h : -(0.9 * h + r);  // below or above it
    if (std::fabs(u) >= 0.9995) {
        return {beside, -h / 2.0};
    }
    if (std::fabs(v) >= 0.9995) {
        return {-w / 2.0, aboveBelow};
    }
    // Half the label's extent along the ray, so the label's near edge stays about distance from
    // the point.
    const double t = (std::fabs(v * h) + std::fabs(u * w)) / 2.0;
    if (centreOnRay) {
        return {(t + r) * u - w / 2.0, (t + r - 0.1 * h) * v - h / 2.0};
    }
    if (!centredAboveBelow) {
        return {beside, (t + r) * v - h / 2.0};
    }
    return {u > 0.0 ? -w / 2.0 * u : -w / 2.0, aboveBelow};
}

}  // namespace Brisol
