#include "core/SolveCubic.h"

#include <cmath>

namespace Brisol {
namespace {

constexpr double kHalfSqrt3 = 0.8660254037844386;

// The two roots of a2 x^2 + a1 x + a0 (a2 not 0) into the first two entries; the larger root in
// magnitude comes from the formula, the other from the product of the roots, so that neither loses
// precision by cancellation.
void SolveQuadratic(double a2, double a1, double a0, std::array<double, 3>& re, std::array<double, 3>& im)
{
    const double m = -a1 / (2.0 * a2);
    const double d = m * m - a0 / a2;
    if (d >= 0.0) {
        const double r0 = m >= 0.0 ? m + std::sqrt(d) : m - std::sqrt(d);
        re[0] = r0;
        re[1] = r0 != 0.0 ? a0 / (a2 * r0) : 0.0;  // r0 = 0 only for the double root 0
        im[0] = 0.0;
        im[1] = 0.0;
    } else {
        re[0] = m;
        re[1] = m;
        im[0] = std::sqrt(-d);
        im[1] = -std::sqrt(-d);
    }
}

}  // namespace

int SolveCubic(double c0, double c1, double c2, double c3, std::array<double, 3>& realParts,
               std::array<double, 3>& imaginaryParts)
{
    realParts = {0.0, 0.0, 0.0};
    imaginaryParts = {0.0, 0.0, 0.0};
    if (c3 == 0.0) {
        if (c2 != 0.0) {
            SolveQuadratic(c2, c1, c0, realParts, imaginaryParts);
            return 2;
        }
        if (c1 == 0.0) {
            return 0;
        }
        realParts[0] = -c0 / c1;
        return 1;
    }
    if (c0 == 0.0) {
        SolveQuadratic(c3, c2, c1, realParts, imaginaryParts);
        return 3;  // the third root is 0
    }

    // Depressed cubic in x + s with the coefficients B and A of Cardano's form.
    const double t = 3.0 * c3;
    const double s = c2 / t;
    const double b = (t * c1 - c2 * c2) / (t * t);
    const double a = ((2.0 * c2 * c2 - 3.0 * t * c1) * c2 + 3.0 * t * t * c0) / (t * t * t);
    const double d = a * a + 4.0 * b * b * b;
    if (d >= 0.0) {
        const double e = a >= 0.0 ? -(a + std::sqrt(d)) / 2.0 : -(a - std::sqrt(d)) / 2.0;
        const double f = e != 0.0 ? -b * b * b / e : -a;
        const double u = std::cbrt(e);
        const double v = std::cbrt(f);
        realParts = {u + v - s, -(u + v) / 2.0 - s, -(u + v) / 2.0 - s};
        imaginaryParts = {0.0, (u - v) * kHalfSqrt3, -(u - v) * kHalfSqrt3};
    } else {
        const double phi = std::atan2(std::sqrt(-d), -a);
        const double cosine = std::cos(phi / 3.0);
        const double sine = std::sqrt(1.0 - cosine * cosine) * kHalfSqrt3;
        const double r = 2.0 * std::sqrt(std::fabs(b));
        realParts = {r * cosine - s, -(cosine / 2.0 + sine) * r - s, -(cosine / 2.0 - sine) * r - s};
    }
    return 3;
}

}  // namespace Brisol
