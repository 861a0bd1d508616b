#pragma once
// The plain colour formulas beneath the conversion engine: chromaticity changes between x,y, u,v
// and u',v', CIELAB from and to white-normalised XYZ, the HSV models and two HSV distances.
//
// A zero denominator in a chromaticity formula gives kChromaticityInvalid for both results; the
// value stays that sentinel through every further chromaticity step.
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/ColorTriple.h"
#include "core/ScaleType.h"

namespace Brisol {

inline constexpr double kChromaticityInvalid = -10000.0;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

// Chromaticity formulas; each answers false (and writes the sentinel pair) on a zero denominator.
bool XyToUv(double x, double y, double& u, double& v);
bool XyToUvPrime(double x, double y, double& u, double& v);
bool UvToXy(double u, double v, double& x, double& y);
bool UvPrimeToXy(double u, double v, double& x, double& y);

// Changes a chromaticity in place between 0 (x, y), 1 (u, v) and 2 (u', v'). Between u,v and
// u',v' directly (v' = 1.5 v); the same type changes nothing; a type outside 0 to 2 gives (0, 0).
void ConvertChromaticity2D(ScaleType from, ScaleType to, double& first, double& second);

// The cube root: for 1e-150 < t < 1e150 a first guess from the exponent bits, two Halley steps and
// a final correction, within 3 ulp of the true cube root (pow with the exponent
// 0.3333333333333333 strays up to 7 ulp) and about twice as fast as pow or cbrt; std::cbrt
// beyond, where the steps would overflow.
inline double CubeRoot(double t)
{
    if (!(t > 1e-150 && t < 1e150)) {
        return std::cbrt(t);
    }
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(t) / 3 + 0x2A9F7893782DA1CEull);
    for (int step = 0; step < 2; ++step) {
        const double y3 = y * y * y;
        y = y * (y3 + 2.0 * t) / (2.0 * y3 + t);
    }
    const double y3 = y * y * y;
    return y - y * (y3 - t) / (2.0 * y3 + t);
}

// The CIELAB lightness function f(t) and its inverse. Inline: every L*a*b* conversion runs
// through them.
inline double LabCompand(double t)
{
    if (t > 0.008856451679035631) {
        return CubeRoot(t);
    }
    return 7.787037037037035 * t + 0.13793103448275862;
}

inline double LabExpand(double f)
{
    if (f > 0.20689655172413793) {
        return f * f * f;
    }
    return (f - 0.13793103448275862) * 0.12841854934601665;
}

// CIE 1976 L*a*b* from (X/Xw, Y/Yw, Z/Zw) and back.
inline ColorTriple XyzRatioToLab(double xRatio, double yRatio, double zRatio)
{
    const double fx = LabCompand(xRatio);
    const double fy = LabCompand(yRatio);
    const double fz = LabCompand(zRatio);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

inline ColorTriple LabToXyzRatio(double lightness, double a, double b)
{
    const double fy = (lightness + 16.0) / 116.0;
    return {LabExpand(fy + a / 500.0), LabExpand(fy), LabExpand(fy - b / 200.0)};
}

// (L*, a*, b*) becomes (L*, C*, h) with h in degrees, 0 to 360.
void LabToLchInPlace(ColorTriple& lab);

// h = atan2(second, first) in degrees, lifted into 0 to 360.
double HueDegrees(double first, double second);

// HSV to linear RGB. The cylinder model takes S as a ratio, the cone model as absolute chroma.
// H is brought into 0 to 360 by one correction of 360; a hue still below 0 gives (0, 0, 0).
ColorTriple HsvCylinderToRgb(double hue, double saturation, double value);
ColorTriple HsvConeToRgb(double hue, double saturation, double value);

// Maximum, minimum (ties: R before G before B) and hue in degrees of an RGB triple; the hue is 0
// when the maximum is at or below 0 or equals the minimum.
void RgbToHueMinMax(double r, double g, double b, double& maximum, double& minimum, double& hue);

// Euclidean distance between the cone points (S V cos H, S V sin H, V) of two HSV values.
double HsvConeDistance(const ColorTriple& first, const ColorTriple& second);
// A colour of the HSV cone as a point: S x V at the hue's angle, and V.
struct HsvConePoint {
    double x = 0.0;
    double y = 0.0;
    double v = 0.0;
};
HsvConePoint ToHsvConePoint(const ColorTriple& hsv);
double HsvConePointDistance(const HsvConePoint& first, const HsvConePoint& second);
// H, S, V of a blue, green, red pixel in linear light.
ColorTriple RgbPixelToHsvCone(const std::uint8_t* pixel);

// Distance of two 8-bit pixels (blue, green, red) in the HSV cone after sRGB decoding; also gives
// each pixel's cone value (H, max - min, max), or (0, 0, 0) for a black pixel.
double RgbHsvConeDistance(const std::uint8_t* first, const std::uint8_t* second, ColorTriple& firstHsv,
                          ColorTriple& secondHsv);

}  // namespace Brisol
