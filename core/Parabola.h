#pragma once
// The parabola through three points and its normal at the middle one (placement of locus labels).
#include "core/Point2D.h"

namespace Brisol {

// a, b, c of y = a x^2 + b x + c through the three points; false (and zeros) when two share x.
bool FitParabola3(double& a, double& b, double& c, const Point2D& p0, const Point2D& p1, const Point2D& p2);

// The unit normal (-slope, 1)/length of the parabola at the middle point. When the x values almost
// coincide the points are taken with x and y exchanged (and the normal exchanged back); (0, 0) when
// no parabola fits either way.
Point2D ParabolaNormalAtMiddle(const Point2D& p0, const Point2D& p1, const Point2D& p2, bool swapped = false);

}  // namespace Brisol
