// The converters of ColorSystemExchange and the table that SelectConverter picks them from.
#include <cmath>

#include "core/ColorFormulas.h"
#include "core/ColorSystemExchange.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

using Engine = ColorSystemExchange;

// A chromaticity formula (x, y) <-> (u, v) or (u', v'); false on a zero denominator.
using ChromaticityFormula = bool (*)(double, double, double&, double&);

// An identity step that fills a ToXy or FromXy slot of the templates when the input or output
// already is x, y; it never fails.
bool XyAsIs(double x, double y, double& outX, double& outY)
{
    outX = x;
    outY = y;
    return true;
}

// One or two chromaticity steps; a sentinel, given or from the first step, is the result.
template <ChromaticityFormula ToXy, ChromaticityFormula FromXy>
ColorTriple Chromaticity(double first, double second)
{
    // When both inputs are the sentinel they are returned untouched and neither formula runs.
    if (first == kChromaticityInvalid && second == kChromaticityInvalid) {
        return {first, second, 0.0};
    }
    double x = 0.0, y = 0.0;
    ColorTriple out;
    // On a failed first step, whatever x, y ToXy wrote is returned as it stands and FromXy is not
    // run.
    if (!ToXy(first, second, x, y)) {
        return {x, y, 0.0};
    }
    // FromXy's own success flag is ignored; out holds whatever it wrote, with third left at its
    // default.
    FromXy(x, y, out.first, out.second);
    return out;
}

// XYZ of a chromaticity input by the gain function, for XYZ output: zeros without one.
template <ChromaticityFormula ToXy>
ColorTriple ChromaticityToXyz(const Engine& e, double first, double second)
{
    double x = 0.0, y = 0.0;
    // ToXy's flag is ignored, so on a zero denominator Gain receives whatever x, y ToXy left.
    ToXy(first, second, x, y);
    return e.Gain(x, y);
}

// XYZ of a chromaticity input for the relative outputs: (x, y, 1 - x - y) without a gain function.
template <ChromaticityFormula ToXy>
ColorTriple ChromaticityToRelativeXyz(const Engine& e, double first, double second)
{
    double x = 0.0, y = 0.0;
    ToXy(first, second, x, y);
    // Without a gain function the chromaticity is spread over three parts that sum to 1. Example:
    // x 0.3127, y 0.329 gives (0.3127, 0.329, 0.3583).
    if (e.GetGainFunction() == nullptr) {
        return {x, y, 1.0 - x - y};
    }
    return e.Gain(x, y);
}

// Takes the triple by value so the in-place conversion leaves the caller's triple unchanged.
ColorTriple LabToLch(ColorTriple lab)
{
    LabToLchInPlace(lab);
    return lab;
}

template <ChromaticityFormula ToXy>
ColorTriple ChromaticityToLab(const Engine& e, double first, double second)
{
    // Without a white no Lab can be formed, and zeros are returned.
    if (!e.HasWhite()) {
        return {};
    }
    const ColorTriple xyz = ChromaticityToRelativeXyz<ToXy>(e, first, second);
    return e.OwnXyzToLab(xyz.first, xyz.second, xyz.third);
}

template <ChromaticityFormula ToXy>
ColorTriple ChromaticityToHsv(const Engine& e, double first, double second)
{
    // Without an RGB system no HSV can be formed, and zeros are returned.
    if (!e.HasRgbSystem()) {
        return {};
    }
    const ColorTriple xyz = ChromaticityToRelativeXyz<ToXy>(e, first, second);
    return e.XyzToHsv(xyz.first, xyz.second, xyz.third);
}

// x, y over |X| + |Y| + |Z|; (0, 0) for a zero sum.
ColorTriple XyzToXyAbsolute(const ColorTriple& xyz)
{
    // Absolute values keep negative parts from cancelling in the divisor. Example: XYZ (1, -1,
    // 0.5) gives sum 2.5 and x 0.4, y -0.4; for non-negative XYZ this is X / (X + Y + Z).
    const double sum = std::fabs(xyz.first) + std::fabs(xyz.second) + std::fabs(xyz.third);
    if (sum == 0.0) {
        return {};
    }
    return {xyz.first / sum, xyz.second / sum, 0.0};
}

ColorTriple XyzToUvRule(const ColorTriple& xyz)
{
    // u = 4X / d and v = 6Y / d with d = X + 15Y + 3Z. Example: XYZ (1, 1, 1) gives d 19, u about
    // 0.2105 and v about 0.3158. A zero d gives (-1, -1).
    const double d = xyz.first + 15.0 * xyz.second + 3.0 * xyz.third;
    if (d == 0.0) {
        return {-1.0, -1.0, 0.0};
    }
    return {4.0 * xyz.first / d, 6.0 * xyz.second / d, 0.0};
}

ColorTriple XyzToUvPrimeRule(const ColorTriple& xyz)
{
    // As for u, v, but v' = 9Y / d. Example: XYZ (1, 1, 1) gives u' about 0.2105 and v' about
    // 0.4737. A zero d gives (1, 1).
    const double d = xyz.first + 15.0 * xyz.second + 3.0 * xyz.third;
    if (d == 0.0) {
        return {1.0, 1.0, 0.0};
    }
    return {4.0 * xyz.first / d, 9.0 * xyz.second / d, 0.0};
}

// The xy formulas applied to the x, y of a result.
template <ChromaticityFormula FromXy>
ColorTriple FromXyOf(const ColorTriple& xy)
{
    // The formula's flag is ignored, and the third component of the input is dropped.
    ColorTriple out;
    FromXy(xy.first, xy.second, out.first, out.second);
    return out;
}

ColorTriple LxyToXyz(double luminance, double x, double y)
{
    // A zero y would divide by zero, and a zero luminance makes every part zero anyway, so both
    // give zeros.
    if (luminance == 0.0 || y == 0.0) {
        return {};
    }
    // c = Y / y, X = c·x and Z = c(1 − x − y). Example: Y 10, x 0.3, y 0.5 gives c 20 and XYZ (6,
    // 10, 4).
    const double c = luminance / y;
    return {c * x, luminance, c - c * x - luminance};
}

// The hue of the HS disc point (first, second) and its saturation, with V = the fixed value.
ColorTriple HsToHsv(const Engine& e, double first, double second)
{
    // The saturation is the point's distance from the centre: (0.3, 0.4) gives S 0.5.
    return {HueDegrees(first, second), std::sqrt(first * first + second * second), e.FixedValue()};
}

ColorTriple LchToLab(double lightness, double chroma, double hue)
{
    // Hue is in degrees. Example: L 50, C 10, h 90 gives a* about 0 and b* 10.
    const double radians = hue * kRadiansPerDegree;
    return {lightness, chroma * std::cos(radians), chroma * std::sin(radians)};
}

}  // namespace

// Passes all three values through; the table uses it on the diagonal and for HS input to either
// HSV output.
ColorTriple Engine::ConvertSame(const Engine&, double a, double b, double c)
{
    return {a, b, c};
}

// Fills the row of an input with no formula, so every output is zeros.
ColorTriple Engine::ConvertToZero(const Engine&, double, double, double)
{
    return {};
}

// --- x, y ---

ColorTriple Engine::ConvertXyToUv(const Engine&, double a, double b, double)
{
    // Chromaticity inputs use only the first two values; the third is ignored.
    return Chromaticity<XyAsIs, XyToUv>(a, b);
}

ColorTriple Engine::ConvertXyToUvPrime(const Engine&, double a, double b, double)
{
    return Chromaticity<XyAsIs, XyToUvPrime>(a, b);
}

ColorTriple Engine::ConvertXyToXyz(const Engine& e, double a, double b, double)
{
    // The XYZ scale comes from the engine's gain function, not from the chromaticity itself.
    return ChromaticityToXyz<XyAsIs>(e, a, b);
}

ColorTriple Engine::ConvertXyToLab(const Engine& e, double a, double b, double)
{
    return ChromaticityToLab<XyAsIs>(e, a, b);
}

ColorTriple Engine::ConvertXyToLch(const Engine& e, double a, double b, double)
{
    // With no white, ChromaticityToLab gives zeros, which LabToLch then turns into L*C*h.
    return LabToLch(ChromaticityToLab<XyAsIs>(e, a, b));
}

ColorTriple Engine::ConvertXyToHsv(const Engine& e, double a, double b, double)
{
    return ChromaticityToHsv<XyAsIs>(e, a, b);
}

// --- u, v ---

ColorTriple Engine::ConvertUvToXy(const Engine&, double a, double b, double)
{
    return Chromaticity<UvToXy, XyAsIs>(a, b);
}

ColorTriple Engine::ConvertUvToUvPrime(const Engine&, double a, double b, double)
{
    // u, v to u', v' passes through x, y; a failed first step returns its x, y unconverted.
    return Chromaticity<UvToXy, XyToUvPrime>(a, b);
}

ColorTriple Engine::ConvertUvToXyz(const Engine& e, double a, double b, double)
{
    return ChromaticityToXyz<UvToXy>(e, a, b);
}

ColorTriple Engine::ConvertUvToLab(const Engine& e, double a, double b, double)
{
    return ChromaticityToLab<UvToXy>(e, a, b);
}

ColorTriple Engine::ConvertUvToLch(const Engine& e, double a, double b, double)
{
    return LabToLch(ChromaticityToLab<UvToXy>(e, a, b));
}

ColorTriple Engine::ConvertUvToHsv(const Engine& e, double a, double b, double)
{
    return ChromaticityToHsv<UvToXy>(e, a, b);
}

// --- u', v' ---

ColorTriple Engine::ConvertUvPrimeToXy(const Engine&, double a, double b, double)
{
    return Chromaticity<UvPrimeToXy, XyAsIs>(a, b);
}

ColorTriple Engine::ConvertUvPrimeToUv(const Engine&, double a, double b, double)
{
    return Chromaticity<UvPrimeToXy, XyToUv>(a, b);
}

ColorTriple Engine::ConvertUvPrimeToXyz(const Engine& e, double a, double b, double)
{
    return ChromaticityToXyz<UvPrimeToXy>(e, a, b);
}

ColorTriple Engine::ConvertUvPrimeToLab(const Engine& e, double a, double b, double)
{
    return ChromaticityToLab<UvPrimeToXy>(e, a, b);
}

ColorTriple Engine::ConvertUvPrimeToLch(const Engine& e, double a, double b, double)
{
    return LabToLch(ChromaticityToLab<UvPrimeToXy>(e, a, b));
}

ColorTriple Engine::ConvertUvPrimeToHsv(const Engine& e, double a, double b, double)
{
    return ChromaticityToHsv<UvPrimeToXy>(e, a, b);
}

// --- XYZ ---

ColorTriple Engine::ConvertXyzToXy(const Engine&, double a, double b, double c)
{
    return XyzToXyAbsolute({a, b, c});
}

ColorTriple Engine::ConvertXyzToUv(const Engine&, double a, double b, double c)
{
    return XyzToUvRule({a, b, c});
}

ColorTriple Engine::ConvertXyzToUvPrime(const Engine&, double a, double b, double c)
{
    return XyzToUvPrimeRule({a, b, c});
}

// The divisor here is the plain signed sum, unlike XyzToXyAbsolute, and the output order is (Y, x,
// y). Example: XYZ (20, 30, 50) gives (30, 0.2, 0.3); a zero sum gives zeros.
ColorTriple Engine::ConvertXyzToLxy(const Engine&, double a, double b, double c)
{
    const double sum = a + b + c;
    if (sum == 0.0) {
        return {};
    }
    return {b, a / sum, b / sum};
}

ColorTriple Engine::ConvertXyzToLab(const Engine& e, double a, double b, double c)
{
    // XYZ input goes straight to Lab against the engine's own white.
    return e.OwnXyzToLab(a, b, c);
}

ColorTriple Engine::ConvertXyzToLch(const Engine& e, double a, double b, double c)
{
    return LabToLch(e.OwnXyzToLab(a, b, c));
}

ColorTriple Engine::ConvertXyzToHsv(const Engine& e, double a, double b, double c)
{
    return e.XyzToHsv(a, b, c);
}

// --- Lxy (Y, x, y) ---

ColorTriple Engine::ConvertLxyToXy(const Engine&, double, double b, double c)
{
    // The luminance in the first value is dropped.
    return {b, c, 0.0};
}

ColorTriple Engine::ConvertLxyToUv(const Engine&, double, double b, double c)
{
    return Chromaticity<XyAsIs, XyToUv>(b, c);
}

ColorTriple Engine::ConvertLxyToUvPrime(const Engine&, double, double b, double c)
{
    return Chromaticity<XyAsIs, XyToUvPrime>(b, c);
}

ColorTriple Engine::ConvertLxyToXyz(const Engine&, double a, double b, double c)
{
    return LxyToXyz(a, b, c);
}

ColorTriple Engine::ConvertLxyToLab(const Engine& e, double a, double b, double c)
{
    // LxyToXyz gives zeros for a zero Y or y, and those zeros are then converted as they are.
    const ColorTriple xyz = LxyToXyz(a, b, c);
    return e.OwnXyzToLab(xyz.first, xyz.second, xyz.third);
}

ColorTriple Engine::ConvertLxyToLch(const Engine& e, double a, double b, double c)
{
    return LabToLch(ConvertLxyToLab(e, a, b, c));
}

ColorTriple Engine::ConvertLxyToHsv(const Engine& e, double a, double b, double c)
{
    const ColorTriple xyz = LxyToXyz(a, b, c);
    return e.XyzToHsv(xyz.first, xyz.second, xyz.third);
}

// --- L*a*b*: XYZ from the input side's white ---

ColorTriple Engine::ConvertLabToXy(const Engine& e, double a, double b, double c)
{
    // Lab inputs are turned into XYZ against the input side's white, then into x, y through the
    // absolute-sum rule.
    return XyzToXyAbsolute(e.InputLabToXyz(a, b, c));
}

ColorTriple Engine::ConvertLabToUv(const Engine& e, double a, double b, double c)
{
    // u, v here are reached through x, y, whereas the L*C*h and HSV rows apply the XYZ rule
    // directly.
    return FromXyOf<XyToUv>(ConvertLabToXy(e, a, b, c));
}

ColorTriple Engine::ConvertLabToUvPrime(const Engine& e, double a, double b, double c)
{
    return FromXyOf<XyToUvPrime>(ConvertLabToXy(e, a, b, c));
}

ColorTriple Engine::ConvertLabToXyz(const Engine& e, double a, double b, double c)
{
    return e.InputLabToXyz(a, b, c);
}

ColorTriple Engine::ConvertLabToLab(const Engine& e, double a, double b, double c)
{
    // On the engine's own input side both whites are the same, so the values pass unchanged;
    // otherwise they go from the input white through XYZ to the own white.
    if (e.IsOwnInputSide()) {
        return {a, b, c};
    }
    const ColorTriple xyz = e.InputLabToXyz(a, b, c);
    return e.OwnXyzToLab(xyz.first, xyz.second, xyz.third);
}

ColorTriple Engine::ConvertLabToLch(const Engine& e, double a, double b, double c)
{
    return LabToLch(ConvertLabToLab(e, a, b, c));
}

ColorTriple Engine::ConvertLabToHsv(const Engine& e, double a, double b, double c)
{
    const ColorTriple xyz = e.InputLabToXyz(a, b, c);
    return e.XyzToHsv(xyz.first, xyz.second, xyz.third);
}

// --- L*C*h: polar to a*, b*, then mostly as L*a*b* ---

ColorTriple Engine::ConvertLchToXy(const Engine& e, double a, double b, double c)
{
    // The polar input becomes a*, b* first, then follows the L*a*b* path to x, y.
    const ColorTriple lab = LchToLab(a, b, c);
    return ConvertLabToXy(e, lab.first, lab.second, lab.third);
}

ColorTriple Engine::ConvertLchToUv(const Engine& e, double a, double b, double c)
{
    // u, v come from XYZ by the XYZ rule, so a zero denominator gives the rule's (-1, -1).
    return XyzToUvRule(ConvertLchToXyz(e, a, b, c));
}

ColorTriple Engine::ConvertLchToUvPrime(const Engine& e, double a, double b, double c)
{
    return XyzToUvPrimeRule(ConvertLchToXyz(e, a, b, c));
}

ColorTriple Engine::ConvertLchToXyz(const Engine& e, double a, double b, double c)
{
    const ColorTriple lab = LchToLab(a, b, c);
    return e.InputLabToXyz(lab.first, lab.second, lab.third);
}

ColorTriple Engine::ConvertLchToLab(const Engine& e, double a, double b, double c)
{
    // Always re-referenced through XYZ, also on the engine's own input side.
    const ColorTriple xyz = ConvertLchToXyz(e, a, b, c);
    return e.OwnXyzToLab(xyz.first, xyz.second, xyz.third);
}

ColorTriple Engine::ConvertLchToLch(const Engine& e, double a, double b, double c)
{
    // On the own input side the values pass unchanged; otherwise they go through ConvertLchToLab
    // and back to polar form.
    if (e.IsOwnInputSide()) {
        return {a, b, c};
    }
    return LabToLch(ConvertLchToLab(e, a, b, c));
}

ColorTriple Engine::ConvertLchToHsv(const Engine& e, double a, double b, double c)
{
    const ColorTriple xyz = ConvertLchToXyz(e, a, b, c);
    return e.XyzToHsv(xyz.first, xyz.second, xyz.third);
}

// --- HSV: XYZ from the input side's RGB system ---

ColorTriple Engine::ConvertHsvToXy(const Engine& e, double a, double b, double c)
{
    // HSV inputs are turned into XYZ through the input side's RGB system.
    return XyzToXyAbsolute(e.InputHsvToXyz(a, b, c));
}

ColorTriple Engine::ConvertHsvToUv(const Engine& e, double a, double b, double c)
{
    return XyzToUvRule(e.InputHsvToXyz(a, b, c));
}

ColorTriple Engine::ConvertHsvToUvPrime(const Engine& e, double a, double b, double c)
{
    return XyzToUvPrimeRule(e.InputHsvToXyz(a, b, c));
}

ColorTriple Engine::ConvertHsvToXyz(const Engine& e, double a, double b, double c)
{
    return e.InputHsvToXyz(a, b, c);
}

ColorTriple Engine::ConvertHsvToLab(const Engine& e, double a, double b, double c)
{
    const ColorTriple xyz = e.InputHsvToXyz(a, b, c);
    return e.OwnXyzToLab(xyz.first, xyz.second, xyz.third);
}

ColorTriple Engine::ConvertHsvToLch(const Engine& e, double a, double b, double c)
{
    return LabToLch(ConvertHsvToLab(e, a, b, c));
}

ColorTriple Engine::ConvertHsvToHsv(const Engine& e, double a, double b, double c)
{
    if (e.IsOwnInputSide()) {
        // On the own side, matching cone or cylinder flags pass the values through. A cone input
        // with a cylinder output, or the reverse, makes a round trip through XYZ so the other
        // model is produced.
        if (e.InputHsvCylinder() == e.OutputHsvCylinder()) {
            return {a, b, c};
        }
        const ColorTriple xyz = e.HsvToXyz(a, b, c);
        return e.XyzToHsv(xyz.first, xyz.second, xyz.third);
    }
    const ColorTriple xyz = e.InputHsvToXyz(a, b, c);
    return e.XyzToHsv(xyz.first, xyz.second, xyz.third);
}

// --- a*b* (a*, b*, L*): L* = the fixed lightness ---

ColorTriple Engine::ConvertAbToXy(const Engine& e, double a, double b, double)
{
    // The a*b* pair becomes the a*, b* of a Lab whose L* is the fixed lightness, then follows that
    // Lab converter.
    return ConvertLabToXy(e, e.FixedLightness(), a, b);
}

ColorTriple Engine::ConvertAbToUv(const Engine& e, double a, double b, double)
{
    return ConvertLabToUv(e, e.FixedLightness(), a, b);
}

ColorTriple Engine::ConvertAbToUvPrime(const Engine& e, double a, double b, double)
{
    return ConvertLabToUvPrime(e, e.FixedLightness(), a, b);
}

ColorTriple Engine::ConvertAbToXyz(const Engine& e, double a, double b, double)
{
    return ConvertLabToXyz(e, e.FixedLightness(), a, b);
}

ColorTriple Engine::ConvertAbToLab(const Engine&, double a, double b, double c)
{
    // Unlike the other a*b* converters, this one takes L* from the third value, not from the fixed
    // lightness. Example: (5, -3, 60) gives (60, 5, -3).
    return {c, a, b};
}

// --- HS disc (S cos H, S sin H), V = the fixed value ---

ColorTriple Engine::ConvertHsToXy(const Engine& e, double a, double b, double)
{
    // The HS disc point becomes H, S with the fixed value as V, then follows the HSV converter.
    const ColorTriple hsv = HsToHsv(e, a, b);
    return ConvertHsvToXy(e, hsv.first, hsv.second, hsv.third);
}

ColorTriple Engine::ConvertHsToUv(const Engine& e, double a, double b, double)
{
    const ColorTriple hsv = HsToHsv(e, a, b);
    return ConvertHsvToUv(e, hsv.first, hsv.second, hsv.third);
}

ColorTriple Engine::ConvertHsToUvPrime(const Engine& e, double a, double b, double)
{
    const ColorTriple hsv = HsToHsv(e, a, b);
    return ConvertHsvToUvPrime(e, hsv.first, hsv.second, hsv.third);
}

ColorTriple Engine::ConvertHsToXyz(const Engine& e, double a, double b, double)
{
    const ColorTriple hsv = HsToHsv(e, a, b);
    return ConvertHsvToXyz(e, hsv.first, hsv.second, hsv.third);
}

// --- Selection ---

namespace {

// Converters by input type (rows 0 to 9) and output type (columns 0 to 9); null: no converter.
// The HSV row and column serve both models. L*u*v* input has no formula of its own: zeros.
constexpr Engine::Converter kConverters[10][10] = {
    {Engine::ConvertSame, Engine::ConvertXyToUv, Engine::ConvertXyToUvPrime, Engine::ConvertXyToXyz, nullptr,
     Engine::ConvertXyToLab, Engine::ConvertXyToLch, nullptr, Engine::ConvertXyToHsv, Engine::ConvertXyToHsv},
    {Engine::ConvertUvToXy, Engine::ConvertSame, Engine::ConvertUvToUvPrime, Engine::ConvertUvToXyz, nullptr,
     Engine::ConvertUvToLab, Engine::ConvertUvToLch, nullptr, Engine::ConvertUvToHsv, Engine::ConvertUvToHsv},
    {Engine::ConvertUvPrimeToXy, Engine::ConvertUvPrimeToUv, Engine::ConvertSame, Engine::ConvertUvPrimeToXyz,
     nullptr, Engine::ConvertUvPrimeToLab, Engine::ConvertUvPrimeToLch, nullptr, Engine::ConvertUvPrimeToHsv,
     Engine::ConvertUvPrimeToHsv},
    {Engine::ConvertXyzToXy, Engine::ConvertXyzToUv, Engine::ConvertXyzToUvPrime, Engine::ConvertSame,
     Engine::ConvertXyzToLxy, Engine::ConvertXyzToLab, Engine::ConvertXyzToLch, nullptr, Engine::ConvertXyzToHsv,
     Engine::ConvertXyzToHsv},
    {Engine::ConvertLxyToXy, Engine::ConvertLxyToUv, Engine::ConvertLxyToUvPrime, Engine::ConvertLxyToXyz, nullptr,
     Engine::ConvertLxyToLab, Engine::ConvertLxyToLch, nullptr, Engine::ConvertLxyToHsv, Engine::ConvertLxyToHsv},
    {Engine::ConvertLabToXy, Engine::ConvertLabToUv, Engine::ConvertLabToUvPrime, Engine::ConvertLabToXyz, nullptr,
     Engine::ConvertLabToLab, Engine::ConvertLabToLch, nullptr, Engine::ConvertLabToHsv, Engine::ConvertLabToHsv},
    {Engine::ConvertLchToXy, Engine::ConvertLchToUv, Engine::ConvertLchToUvPrime, Engine::ConvertLchToXyz, nullptr,
     Engine::ConvertLchToLab, Engine::ConvertLchToLch, nullptr, Engine::ConvertLchToHsv, Engine::ConvertLchToHsv},
    {Engine::ConvertToZero, Engine::ConvertToZero, Engine::ConvertToZero, Engine::ConvertToZero, nullptr,
     Engine::ConvertToZero, Engine::ConvertToZero, nullptr, Engine::ConvertToZero, Engine::ConvertToZero},
    {Engine::ConvertHsvToXy, Engine::ConvertHsvToUv, Engine::ConvertHsvToUvPrime, Engine::ConvertHsvToXyz, nullptr,
     Engine::ConvertHsvToLab, Engine::ConvertHsvToLch, nullptr, Engine::ConvertHsvToHsv, Engine::ConvertHsvToHsv},
    {Engine::ConvertHsvToXy, Engine::ConvertHsvToUv, Engine::ConvertHsvToUvPrime, Engine::ConvertHsvToXyz, nullptr,
     Engine::ConvertHsvToLab, Engine::ConvertHsvToLch, nullptr, Engine::ConvertHsvToHsv, Engine::ConvertHsvToHsv},
};

// Indexed by output type; only the outputs with a filled slot have an a*b* converter.
constexpr Engine::Converter kAbConverters[10] = {
    Engine::ConvertAbToXy, Engine::ConvertAbToUv, Engine::ConvertAbToUvPrime, Engine::ConvertAbToXyz, nullptr,
    Engine::ConvertAbToLab, nullptr, nullptr, nullptr, nullptr};

// Indexed by output type. For either HSV output ConvertSame passes the disc values through as they
// are.
constexpr Engine::Converter kHsConverters[10] = {
    Engine::ConvertHsToXy, Engine::ConvertHsToUv, Engine::ConvertHsToUvPrime, Engine::ConvertHsToXyz, nullptr,
    nullptr, nullptr, nullptr, Engine::ConvertSame, Engine::ConvertSame};

Engine::Converter FindConverter(ScaleType input, ScaleType output)
{
    // An output outside 0 to 9 would index past the rows, so it has no converter.
    if (output < 0 || output > 9) {
        return nullptr;
    }
    const auto column = static_cast<std::size_t>(output);
    // Input types 0 to 9 are row numbers themselves. Example: input 5 and output 6 pick
    // kConverters[5][6], ConvertLabToLch.
    if (input >= 0 && input <= 9) {
        return kConverters[input][column];
    }
    if (input == kScaleAb) {
        return kAbConverters[column];
    }
    if (input == kScaleHs) {
        return kHsConverters[column];
    }
    return nullptr;
}

bool IsHsv(ScaleType type)
{
    // The two HSV types differ only in the cylinder flag that SelectConverter records.
    return type == kScaleHsvCone || type == kScaleHsvCylinder;
}

}  // namespace

Engine::Converter Engine::SelectConverter(ScaleType input, ScaleType output)
{
    // The input type and the HSV flags are stored even when no converter is found. A side that is
    // not HSV leaves its flag as it was.
    f_.inputType = input;
    if (IsHsv(output)) {
        f_.outputHsvCylinder = output == kScaleHsvCylinder;
    }
    if (IsHsv(input)) {
        f_.inputHsvCylinder = input == kScaleHsvCylinder;
    }
    f_.converter = FindConverter(input, output);
    // A missing converter is reported once here and still returned as null, so the caller must
    // check it.
    if (f_.converter == nullptr) {
        ShowMessageBox(kFunctionNotPreparedMessage);
    }
    return f_.converter;
}

}  // namespace Brisol
