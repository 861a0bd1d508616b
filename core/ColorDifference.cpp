/*
 * Computes two color differences between two L*a*b* colors: CIEDE2000 with weights kL, kC and kH,
 * and CMC with weights l and c. Both derive chroma and hue angle in degrees through HueDegrees.
 * They divide the lightness, chroma and hue differences by their weighting functions and return
 * the root of the summed squares. CIEDE2000 adds a rotation term that couples chroma and hue. In
 * CMC the first color is the reference.
 */
#include "core/ColorDifference.h"

#include <cmath>

#include "core/ColorFormulas.h"

namespace Brisol {
namespace {

// 25 to the seventh power, which the chroma terms compare against.
constexpr double kPow25To7 = 6103515625.0;

double Pow7(double v)
{
    const double v2 = v * v;
    // v⁶ · v, with three multiplications after v².
    return v2 * v2 * v2 * v;
}

double CosDegrees(double degrees)
{
    return std::cos(degrees * kRadiansPerDegree);
}

}  // namespace

double CalcCIEDE2000(double l1, double a1, double b1, double l2, double a2, double b2, double kL, double kC,
                     double kH)
{
    const double c1 = std::sqrt(a1 * a1 + b1 * b1);
    const double c2 = std::sqrt(a2 * a2 + b2 * b2);
    const double cMean7 = Pow7((c1 + c2) / 2.0);
    // A mean chroma of 25 makes cMean7 equal the constant, so g = 0.5(1 − √0.5), about 0.1464; a
    // zero chroma gives g 0.5.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + kPow25To7)));
    const double a1p = (1.0 + g) * a1;
    const double a2p = (1.0 + g) * a2;
    const double c1p = std::sqrt(a1p * a1p + b1 * b1);
    const double c2p = std::sqrt(a2p * a2p + b2 * b2);
    // atan2(0, 0) is 0, as the published definition asks.
    const double h1p = HueDegrees(a1p, b1);
    const double h2p = HueDegrees(a2p, b2);

    const double deltaL = l2 - l1;
    const double deltaC = c2p - c1p;
    double deltaHueAngle = 0.0;
    double hMean = h1p + h2p;
    // With either chroma zero, the hue difference stays 0 and the hue mean stays the plain sum,
    // not halved.
    if (c1p * c2p != 0.0) {
        deltaHueAngle = h2p - h1p;
        // Wraps the difference into −180 to 180. Example: h1 350 and h2 10 give −340, then 20.
        if (deltaHueAngle > 180.0) {
            deltaHueAngle -= 360.0;
        } else if (deltaHueAngle < -180.0) {
            deltaHueAngle += 360.0;
        }
        if (std::fabs(h1p - h2p) > 180.0) {
            // Moves the mean across 0°. Example: 350 and 10 sum to 360, which is not below 360, so
            // 0 results, then 0; 10 and 300 give 310 + 360, then 335.
            hMean += (hMean < 360.0) ? 360.0 : -360.0;
        }
        hMean /= 2.0;
    }
    const double deltaH = 2.0 * std::sqrt(c1p * c2p) * std::sin(deltaHueAngle / 2.0 * kRadiansPerDegree);

    const double lMean = (l1 + l2) / 2.0;
    const double cMeanP = (c1p + c2p) / 2.0;
    const double t = 1.0 - 0.17 * CosDegrees(hMean - 30.0) + 0.24 * CosDegrees(2.0 * hMean) +
                     0.32 * CosDegrees(3.0 * hMean + 6.0) - 0.20 * CosDegrees(4.0 * hMean - 63.0);
    const double lOffset2 = (lMean - 50.0) * (lMean - 50.0);
    const double sL = 1.0 + 0.015 * lOffset2 / std::sqrt(20.0 + lOffset2);
    const double sC = 1.0 + 0.045 * cMeanP;
    const double sH = 1.0 + 0.015 * cMeanP * t;
    const double hTerm = (hMean - 275.0) / 25.0;
    // A bell around a hue mean of 275°, peaking at 30°, that drives the rotation term.
    const double deltaTheta = 30.0 * std::exp(-hTerm * hTerm);
    const double cMeanP7 = Pow7(cMeanP);
    const double rC = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + kPow25To7));
    const double rT = -std::sin(2.0 * deltaTheta * kRadiansPerDegree) * rC;

    const double termL = deltaL / (kL * sL);
    const double termC = deltaC / (kC * sC);
    const double termH = deltaH / (kH * sH);
    return std::sqrt(termL * termL + termC * termC + termH * termH + rT * termC * termH);
}

double CalcCMC(double l1, double a1, double b1, double l2, double a2, double b2, double l, double c)
{
    const double c1 = std::sqrt(a1 * a1 + b1 * b1);
    const double c2 = std::sqrt(a2 * a2 + b2 * b2);
    const double h1 = HueDegrees(a1, b1);
    // The differences run first minus second; their signs vanish once squared.
    const double deltaL = l1 - l2;
    const double deltaC = c1 - c2;
    const double deltaA = a1 - a2;
    const double deltaB = b1 - b2;
    double deltaH2 = deltaA * deltaA + deltaB * deltaB - deltaC * deltaC;
    // Rounding can make the difference of squares slightly negative; a negative value is clamped
    // to 0 before it reaches the divisor.
    if (deltaH2 < 0.0) {
        deltaH2 = 0.0;
    }
    // Below L* 16 the lightness weight is the constant 0.511.
    const double sL = (l1 < 16.0) ? 0.511 : 0.040975 * l1 / (1.0 + 0.01765 * l1);
    const double sC = 0.0638 * c1 / (1.0 + 0.0131 * c1) + 0.638;
    const double c1Pow4 = c1 * c1 * c1 * c1;
    const double f = std::sqrt(c1Pow4 / (c1Pow4 + 1900.0));
    // Only the first color's hue picks T. Example: h1 200 falls in 164 to 345 and uses the 0.56
    // branch.
    const double t = (h1 >= 164.0 && h1 < 345.0) ? 0.56 + std::fabs(0.2 * CosDegrees(h1 + 168.0))
                                                  : 0.36 + std::fabs(0.4 * CosDegrees(h1 + 35.0));
    const double sH = sC * (f * t + 1.0 - f);
    const double termL = deltaL / (l * sL);
    const double termC = deltaC / (c * sC);
    return std::sqrt(termL * termL + termC * termC + deltaH2 / (sH * sH));
}

}  // namespace Brisol
