/*
 * Implements the chromaticity, hue and HSV formulas declared in the header. The four chromaticity
 * formulas share one zero-denominator check that writes the sentinel pair. ConvertChromaticity2D
 * chains those formulas through x, y, so any of the three pairs can reach any other. Both
 * HSV-to-RGB models fix the hue with CorrectHue and pick the hexcone sector with HsvSector; they
 * differ only in how they derive the levels p, q and t. RgbToHueMinMax feeds RgbPixelToHsvCone,
 * whose results become cone points for a Euclidean distance.
 */
#include "core/ColorFormulas.h"

#include <cmath>

#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

// Writes the sentinel to both outputs and returns false, so a caller can mark the pair and report
// failure in one return statement.
bool Invalid(double& first, double& second)
{
    first = kChromaticityInvalid;
    second = kChromaticityInvalid;
    return false;
}

bool IsInvalid(double first, double second)
{
    // Only a pair whose two halves both equal the sentinel counts as invalid.
    return first == kChromaticityInvalid && second == kChromaticityInvalid;
}

// Brings a hue into 0 to 360 with one correction of 360; false when it is still below 0.
bool CorrectHue(double& hue)
{
    // Only one correction is made: -30 becomes 330, but -400 becomes -40 and gives false, while
    // 720 becomes 360 and still gives true.
    if (hue < 0.0) {
        hue += 360.0;
    } else if (hue >= 360.0) {
        hue -= 360.0;
    }
    return !(hue < 0.0);
}

double HueFraction(double hue)
{
    // Position inside the 60-degree sector, from 0 to below 1: 150 degrees gives 2.5 - 2 = 0.5.
    return hue / 60.0 - std::floor(hue / 60.0);
}

// The six sectors of the HSV hexcone: p is the lowest level, q the falling and t the rising one.
ColorTriple HsvSector(double hue, double value, double p, double q, double t)
{
    // The modulo folds sector 6, which a corrected hue of 360 to below 420 gives, back into sector
    // 0.
    const int sector = SaturatedInt(std::floor(hue / 60.0)) % 6;
    switch (sector) {
    case 0:
        return {value, t, p};
    case 1:
        return {q, value, p};
    case 2:
        return {p, value, t};
    case 3:
        return {p, q, value};
    case 4:
        return {t, p, value};
    default:
        return {value, p, q};
    }
}

}  // namespace

bool XyToUv(double x, double y, double& u, double& v)
{
    const double d = -2.0 * x + 12.0 * y + 3.0;
    if (d == 0.0) {
        return Invalid(u, v);
    }
    u = 4.0 * x / d;
    v = 6.0 * y / d;
    return true;
}

bool XyToUvPrime(double x, double y, double& u, double& v)
{
    // This is the same denominator as XyToUv; only the numerator of v' differs (9 instead of 6),
    // so v' = 1.5 v.
    const double d = -2.0 * x + 12.0 * y + 3.0;
    if (d == 0.0) {
        return Invalid(u, v);
    }
    u = 4.0 * x / d;
    v = 9.0 * y / d;
    return true;
}

bool UvToXy(double u, double v, double& x, double& y)
{
    // This inverts XyToUv: x = 3u / (2u - 8v + 4), with every term halved.
    const double d = u - 4.0 * v + 2.0;
    if (d == 0.0) {
        return Invalid(x, y);
    }
    x = 1.5 * u / d;
    y = v / d;
    return true;
}

bool UvPrimeToXy(double u, double v, double& x, double& y)
{
    // Worked example: u' = 0.2, v' = 0.45 gives d = 1.2 - 7.2 + 12 = 6, so x = 0.3 and y = 0.3,
    // and XyToUvPrime maps that point back.
    const double d = 6.0 * u - 16.0 * v + 12.0;
    if (d == 0.0) {
        return Invalid(x, y);
    }
    x = 9.0 * u / d;
    y = 4.0 * v / d;
    return true;
}

void ConvertChromaticity2D(ScaleType from, ScaleType to, double& first, double& second)
{
    // The check assumes that kScaleXy to kScaleUvPrime are consecutive values of ScaleType.
    const auto isChromaticity = [](ScaleType type) { return type >= kScaleXy && type <= kScaleUvPrime; };
    if (!isChromaticity(from) || !isChromaticity(to)) {
        first = 0.0;
        second = 0.0;
        return;
    }
    if (from == to || IsInvalid(first, second)) {
        return;
    }
    if (from == kScaleUv && to == kScaleUvPrime) {
        // u is the same in both systems, so scaling v directly avoids the round trip through x, y
        // and its zero denominators.
        second = 1.5 * second;
        return;
    }
    if (from == kScaleUvPrime && to == kScaleUv) {
        second = second * 0.6666666666666666;
        return;
    }
    // For an x, y source these copies are already the answer; otherwise the inverse formula
    // overwrites them.
    double x = first;
    double y = second;
    if ((from == kScaleUv && !UvToXy(first, second, x, y)) ||
        (from == kScaleUvPrime && !UvPrimeToXy(first, second, x, y))) {
        Invalid(first, second);
        return;
    }
    if (to == kScaleXy) {
        first = x;
        second = y;
    } else if (to == kScaleUv) {
        // On a zero denominator the forward formula writes the sentinel into first and second
        // itself, so its return value is not needed here.
        XyToUv(x, y, first, second);
    } else {
        XyToUvPrime(x, y, first, second);
    }
}

double HueDegrees(double first, double second)
{
    const double hue = std::atan2(second, first) * kDegreesPerRadian;
    // atan2 gives -180 to 180 degrees; a single lift of 360 maps, for example, -90 to 270.
    return hue < 0.0 ? hue + 360.0 : hue;
}

void LabToLchInPlace(ColorTriple& lab)
{
    const double a = lab.second;
    const double b = lab.third;
    // a and b are saved first because the same fields receive C* and h.
    lab.second = std::sqrt(a * a + b * b);
    lab.third = HueDegrees(a, b);
}

ColorTriple HsvCylinderToRgb(double hue, double saturation, double value)
{
    // For a grey the hue plays no part and is not checked, even when it is out of range.
    if (saturation == 0.0) {
        return {value, value, value};
    }
    if (!CorrectHue(hue)) {
        return {};
    }
    const double f = HueFraction(hue);
    return HsvSector(hue, value, value * (1.0 - saturation), value * (1.0 - saturation * f),
                     value * (1.0 - saturation * (1.0 - f)));
}

ColorTriple HsvConeToRgb(double hue, double saturation, double value)
{
    if (saturation == 0.0) {
        return {value, value, value};
    }
    if (!CorrectHue(hue)) {
        return {};
    }
    const double f = HueFraction(hue);
    // Saturation is subtracted as an absolute chroma, so p = value - saturation is the lowest
    // channel; this matches the (H, max - min, max) values that RgbPixelToHsvCone produces.
    return HsvSector(hue, value, value - saturation, value - saturation * f, value - saturation * (1.0 - f));
}

void RgbToHueMinMax(double r, double g, double b, double& maximum, double& minimum, double& hue)
{
    // Ties go to the earlier channel: R before G before B.
    int maxChannel = 0;
    maximum = r;
    if (g > maximum) {
        maximum = g;
        maxChannel = 1;
    }
    if (b > maximum) {
        maximum = b;
        maxChannel = 2;
    }
    minimum = r;
    if (g < minimum) {
        minimum = g;
    }
    if (b < minimum) {
        minimum = b;
    }
    hue = 0.0;
    // A maximum that is not above 0, or a grey triple, leaves the hue at 0; this also avoids
    // dividing by a zero range.
    if (!(maximum > 0.0) || maximum == minimum) {
        return;
    }
    const double range = maximum - minimum;
    if (maxChannel == 0) {
        // Worked example: r = 1, g = 0.5, b = 0 gives 30; r = 1, g = 0, b = 0.5 gives -30, which
        // is lifted to 330 below.
        hue = 60.0 * (g - b) / range;
    } else if (maxChannel == 1) {
        hue = 120.0 + 60.0 * (b - r) / range;
    } else {
        hue = 240.0 + 60.0 * (r - g) / range;
    }
    if (hue < 0.0) {
        hue += 360.0;
    }
}

HsvConePoint ToHsvConePoint(const ColorTriple& hsv)
{
    // Worked example: H 90, S 0.5, V 0.8 gives radius 0.4, so the point is about (0, 0.4, 0.8).
    const double radius = hsv.second * hsv.third;
    const double angle = hsv.first * kRadiansPerDegree;
    return {radius * std::cos(angle), radius * std::sin(angle), hsv.third};
}

double HsvConePointDistance(const HsvConePoint& first, const HsvConePoint& second)
{
    const double dv = first.v - second.v;
    return std::sqrt((first.x - second.x) * (first.x - second.x) + (first.y - second.y) * (first.y - second.y) +
                     dv * dv);
}

double HsvConeDistance(const ColorTriple& first, const ColorTriple& second)
{
    return HsvConePointDistance(ToHsvConePoint(first), ToHsvConePoint(second));
}

ColorTriple RgbPixelToHsvCone(const std::uint8_t* pixel)
{
    const auto& decode = SrgbDecodeTable();
    double maximum = 0.0, minimum = 0.0, hue = 0.0;
    // The pixel bytes are stored blue, green, red, so byte 2 is red; each byte indexes the sRGB
    // decode table to get a linear value.
    RgbToHueMinMax(decode[pixel[2]], decode[pixel[1]], decode[pixel[0]], maximum, minimum, hue);
    // A black pixel gives all zeros, hue included.
    if (maximum == 0.0) {
        return ColorTriple{};
    }
    return ColorTriple{hue, maximum - minimum, maximum};
}

double RgbHsvConeDistance(const std::uint8_t* first, const std::uint8_t* second, ColorTriple& firstHsv,
                          ColorTriple& secondHsv)
{
    // Both cone values are written before the distance is computed, so the caller receives them
    // alongside the result.
    firstHsv = RgbPixelToHsvCone(first);
    secondHsv = RgbPixelToHsvCone(second);
    return HsvConeDistance(firstHsv, secondHsv);
}

}  // namespace Brisol
