/*
 * FitParabola3 solves the 3x3 system of x^2, x and 1 by inverting it with MMatrixUt.
 * ParabolaNormalAtMiddle differentiates that fit at the middle point, and when the x values nearly
 * coincide it retries once with x and y exchanged.
 */
#include "core/Parabola.h"

#include <cmath>

#include "core/MMatrixUt.h"

namespace Brisol {

bool FitParabola3(double& a, double& b, double& c, const Point2D& p0, const Point2D& p1, const Point2D& p2)
{
    MMatrixUt m;
    m.Set3x3(p0.x * p0.x, p1.x * p1.x, p2.x * p2.x, p0.x, p1.x, p2.x, 1.0, 1.0, 1.0);
    // An Invert result of 0.0 is taken as failure, as when two points share x, and all three
    // coefficients are zeroed.
    if (m.Invert() == 0.0) {
        a = b = c = 0.0;
        return false;
    }
    // (a, b, c) = (y0, y1, y2) x inverse.
    a = p0.y * m(0, 0) + p1.y * m(1, 0) + p2.y * m(2, 0);
    b = p0.y * m(0, 1) + p1.y * m(1, 1) + p2.y * m(2, 1);
    c = p0.y * m(0, 2) + p1.y * m(1, 2) + p2.y * m(2, 2);
    return true;
}

Point2D ParabolaNormalAtMiddle(const Point2D& p0, const Point2D& p1, const Point2D& p2, bool swapped)
{
    const double s = std::fabs(p0.x) + std::fabs(p1.x) + std::fabs(p2.x);
    // This is the x spread relative to the x sizes. For x = 100, 100.00001 and 100.00002 it is
    // 2e-5 / 300, below 1e-6, so the exchanged fit is tried; the swapped flag stops a second
    // exchange.
    if (s == 0.0 || (std::fabs(p2.x - p1.x) + std::fabs(p1.x - p0.x)) / s < 1e-6) {
        if (swapped) {
            return {};
        }
        return ParabolaNormalAtMiddle({p0.y, p0.x}, {p1.y, p1.x}, {p2.y, p2.x}, true);
    }
    double a = 0.0, b = 0.0, c = 0.0;
    if (!FitParabola3(a, b, c, p0, p1, p2)) {
        return {};
    }
    // The slope 2ax + b is negated for the normal (f, 1). With a = 1, b = 0 and x = 1, f = -2 and
    // the normal is (-2, 1) / sqrt(5).
    const double f = -(2.0 * a * p1.x + b);
    const double length = std::sqrt(f * f + 1.0);  // at least 1
    const Point2D normal = {f / length, 1.0 / length};
    return swapped ? Point2D{normal.y, normal.x} : normal;
}

}  // namespace Brisol
