#pragma once
// The plain colour formulas beneath the conversion engine: chromaticity changes between x,y, u,v
// and u',v', CIELAB from and to white-normalised XYZ, the HSV models and two HSV distances.
//
// A zero denominator in a chromaticity formula gives kChromaticityInvalid for both results; the
// value stays that sentinel through every further chromaticity step.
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

// CIE 1976 L*a*b* from (X/Xw, Y/Yw, Z/Zw) and back.
ColorTriple XyzRatioToLab(double xRatio, double yRatio, double zRatio);
ColorTriple LabToXyzRatio(double lightness, double a, double b);

// The CIELAB lightness function f(t) and its inverse, as used by both conversions above.
double LabCompand(double t);
double LabExpand(double f);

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

// Distance of two 8-bit pixels (blue, green, red) in the HSV cone after sRGB decoding; also gives
// each pixel's cone value (H, max - min, max), or (0, 0, 0) for a black pixel.
double RgbHsvConeDistance(const std::uint8_t* first, const std::uint8_t* second, ColorTriple& firstHsv,
                          ColorTriple& secondHsv);

}  // namespace Brisol
