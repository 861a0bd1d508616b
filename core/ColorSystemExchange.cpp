/*
 * Implements ColorSystemExchange, an engine whose settings live in one Fields value, f_. Its
 * conversions are picked through function pointers stored there: a gain that turns a chromaticity
 * x, y into full XYZ, and a pair of decode and encode transfer curves. SetRgbPrimaries builds the
 * RGB-to-XYZ matrix, its inverse and the black offset. MatrixForward, MatrixInverse, the RGB gains
 * and the HSV conversions all use these, so it must run before them. inputSide_ links engines into
 * a chain; its end is the engine that points at itself, and that end supplies the white and the
 * RGB system for input-side L*a*b* and HSV conversions.
 */
#include "core/ColorSystemExchange.h"

#include <cmath>

#include "core/ColorFormulas.h"
#include "core/MMatrixUt.h"
#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

// f(|v|) with the sign of v.
template <double (*Curve)(double)>
double OddExtension(double value)
{
    // Curves defined for non-negative input extend symmetrically: -0.5 gives the negated value of
    // Curve(0.5).
    const double magnitude = Curve(std::fabs(value));
    return value < 0.0 ? -magnitude : magnitude;
}

double SignedPower(double value, double exponent)
{
    // pow of a negative base with a non-integer exponent gives NaN, so the power is taken of the
    // magnitude.
    const double magnitude = std::pow(std::fabs(value), exponent);
    return value < 0.0 ? -magnitude : magnitude;
}

ColorTriple MultiplyRows(const ColorSystemExchange::Matrix3& m, double a, double b, double c)
{
    // The matrix is stored by rows: elements 0 to 2 form the row that gives the first output.
    return {m[0] * a + m[1] * b + m[2] * c, m[3] * a + m[4] * b + m[5] * c, m[6] * a + m[7] * b + m[8] * c};
}

// Y of the lightness L* with the white's Y, through the inverse CIELAB lightness function.
double LuminanceOfLightness(double lightness, double whiteY)
{
    // Worked example: L* 100 gives f = 1, so Y equals the white's Y; L* 50 gives f = 66/116, about
    // 0.569, so Y is about 0.184 times the white's Y.
    return whiteY * LabExpand((lightness + 16.0) / 116.0);
}

// The RGB-system gains: (x, y, z) into RGB, normalised by `norm` (when it is non-zero), and back.
template <double (*Norm)(const ColorTriple&)>
void GainThroughRgb(const ColorSystemExchange& engine, double& x, double& y, double& z)
{
    // z follows from x + y + z = 1.
    z = 1.0 - x - y;
    if (!engine.HasRgbSystem()) {
        x = y = z = 0.0;
        return;
    }
    if (!engine.HasWhite()) {
        // Without a white, the chromaticity is scaled to Y = 1.2: x = 0.3, y = 0.3 becomes X =
        // 1.2, Z = 1.6.
        z = 1.2 * z / y;
        x = 1.2 * x / y;
        y = 1.2;
        return;
    }
    // MatrixInverse subtracts the black point and MatrixForward adds it back, so the normalisation
    // scales only the part above black.
    ColorTriple rgb = engine.MatrixInverse(x, y, z);
    const double norm = Norm(rgb);
    // With a zero norm, rgb stays unscaled and the forward step returns the incoming x, y, z.
    if (norm != 0.0) {
        rgb = {rgb.first / norm, rgb.second / norm, rgb.third / norm};
    }
    const ColorTriple xyz = engine.MatrixForward(rgb.first, rgb.second, rgb.third);
    x = xyz.first;
    y = xyz.second;
    z = xyz.third;
}

double LengthOf(const ColorTriple& v)
{
    return std::sqrt(v.first * v.first + v.second * v.second + v.third * v.third);
}

double LargestOf(const ColorTriple& v)
{
    return std::fmax(v.first, std::fmax(v.second, v.third));
}

template <ColorSystemExchange::GainFunction Gain>
ColorTriple GainPoint(const ColorSystemExchange& engine, double x, double y)
{
    ColorTriple xyz{x, y, 0.0};
    Gain(engine, xyz.first, xyz.second, xyz.third);
    return xyz;
}

}  // namespace

// A new engine is the end of its own input-side chain.
ColorSystemExchange::ColorSystemExchange() : inputSide_(this) {}

// A copy points at itself, not at the source's link, so copying never joins two engines into one
// chain.
ColorSystemExchange::ColorSystemExchange(const ColorSystemExchange& other) : inputSide_(this)
{
    Assign(other);
}

ColorSystemExchange& ColorSystemExchange::operator=(const ColorSystemExchange& other)
{
    Assign(other);
    return *this;
}

void ColorSystemExchange::Assign(const ColorSystemExchange& source)
{
    // Every setting is copied, function pointers included; only the chain link is reset.
    f_ = source.f_;
    inputSide_ = this;
}

void ColorSystemExchange::Reset()
{
    // Reset keeps only the transfer curves, the gamma and the values derived from black. The
    // white, the primaries, the gain and every other field return to the Fields defaults, and the
    // point gain becomes GainXyzSumPoint.
    Fields kept;
    kept.gamma = f_.gamma;
    kept.decode = f_.decode;
    kept.encode = f_.encode;
    kept.blackRgb = f_.blackRgb;
    kept.blackReciprocal = f_.blackReciprocal;
    kept.blackComplement = f_.blackComplement;
    kept.blackValid = f_.blackValid;
    kept.pointGain = GainXyzSumPoint;
    f_ = kept;
    inputSide_ = this;
}

const ColorSystemExchange* ColorSystemExchange::InputSideContext() const
{
    const ColorSystemExchange* engine = this;
    // The walk follows at most kMaxInputSideSteps + 1 links. A chain that never reaches a
    // self-linked engine, such as two engines that point at each other, gives nullptr instead of
    // looping.
    for (int step = 0; step <= kMaxInputSideSteps && engine != nullptr; ++step) {
        if (engine->inputSide_ == engine) {
            return engine;
        }
        engine = engine->inputSide_;
    }
    return nullptr;
}

bool ColorSystemExchange::LinkInputSide(ColorSystemExchange& inputEngine)
{
    ColorSystemExchange* engine = this;
    // The end of the chain is found as in InputSideContext and then linked to inputEngine; false
    // when no end is found within the step limit.
    for (int step = 0; step <= kMaxInputSideSteps && engine != nullptr; ++step) {
        if (engine->inputSide_ == engine) {
            engine->inputSide_ = &inputEngine;
            return true;
        }
        engine = engine->inputSide_;
    }
    return false;
}

void ColorSystemExchange::SetPixelTransform(double xScale, double xOffset, double yScale, double yOffset)
{
    f_.pixelXScale = xScale;
    f_.pixelXOffset = xOffset;
    f_.pixelYScale = yScale;
    f_.pixelYOffset = yOffset;
}

PixelPoint ColorSystemExchange::ToPixel(const Point2D& point) const
{
    // Worked example: x 0.3 with scale 1000 and offset 20 gives 320 before SaturatedInt turns it
    // into an int.
    return {SaturatedInt(point.x * f_.pixelXScale + f_.pixelXOffset),
            SaturatedInt(point.y * f_.pixelYScale + f_.pixelYOffset)};
}

// --- Gain functions ---

void ColorSystemExchange::GainXyzSum(const ColorSystemExchange& engine, double& x, double& y, double& z)
{
    z = 1.0 - x - y;
    // With a white, the chromaticity is scaled by the white's X + Y + Z: x = y = 1/3 with a white
    // sum of 3 gives (1, 1, 1).
    if (engine.f_.hasWhite) {
        const ColorTriple& w = engine.f_.white;
        const double sum = w.first + w.second + w.third;
        x *= sum;
        y *= sum;
        z *= sum;
    }
}

void ColorSystemExchange::GainLightnessConst(const ColorSystemExchange& engine, double& x, double& y, double& z)
{
    // The white is read whether or not it is marked valid.
    const double luminance = LuminanceOfLightness(engine.f_.fixedLightness, engine.f_.white.second);
    // x and z are scaled by the same ratio as y, so the chromaticity is kept. Worked example: L*
    // 50 against a white Y of 100 gives a luminance of about 18.4, so y = 0.3 gives a ratio of
    // about 61.4.
    const double ratio = luminance / y;
    z = ratio * (1.0 - x - y);
    x = ratio * x;
    y = luminance;
}

void ColorSystemExchange::GainXyzRadius(const ColorSystemExchange& engine, double& x, double& y, double& z)
{
    z = 1.0 - x - y;
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0.0) {
        return;
    }
    // Y becomes d, the white's Y over the length of (x, y, z). Worked example: x = y = 0.3 gives
    // length 0.583; with a white Y of 1, Y is about 1.715, X the same and Z about 2.287.
    const double d = (engine.f_.hasWhite ? engine.f_.white.second : 1.2) / length;
    z = d * z / y;
    x = d * x / y;
    y = d;
}

void ColorSystemExchange::GainRgbRadius1(const ColorSystemExchange& engine, double& x, double& y, double& z)
{
    GainThroughRgb<LengthOf>(engine, x, y, z);
}

void ColorSystemExchange::GainRgbMax1(const ColorSystemExchange& engine, double& x, double& y, double& z)
{
    GainThroughRgb<LargestOf>(engine, x, y, z);
}

void ColorSystemExchange::GainLightnessLinearEq(const ColorSystemExchange& engine, double& x, double& y,
                                                double& z)
{
    const ColorTriple& w = engine.f_.white;
    const std::array<double, 6>& c = engine.f_.lightnessEquation;
    const double chromaZ = 1.0 - x - y;
    // Each iteration takes the mean of the last lightness and the equation's estimate. It then
    // finds a* and b* for that lightness at this chromaticity and evaluates the equation again.
    // The loop stops on agreement within 0.001 or after kLinearEqMaxIterations.
    double lightness = 10.0;
    double estimate = 10.0;
    double a = 0.0;
    double b = 0.0;
    for (int iteration = 0; iteration < kLinearEqMaxIterations; ++iteration) {
        const double next = (lightness + estimate) / 2.0;
        const double fy = (next + 16.0) / 116.0;
        // scale turns the chromaticity into XYZ whose Y belongs to the trial lightness; a* and b*
        // then follow from the CIELAB formulas against the white.
        const double scale = LuminanceOfLightness(next, w.second) / y;
        const double nextA = 500.0 * (LabCompand(scale * x / w.first) - fy);
        const double nextB = 200.0 * (fy - LabCompand(scale * chromaZ / w.third));
        if (!std::isfinite(nextA) || !std::isfinite(nextB)) {
            // A diverging equation or a white with a zero component: the last lightness with
            // finite a*, b* holds (10 with a* = b* = 0 when there is none), so the result is finite.
            break;
        }
        lightness = next;
        a = nextA;
        b = nextB;
        // lightnessEquation holds six coefficients of L* as a quadratic in a* and b*. With only
        // c[5] = 50, the trial lightness runs 10, 30, 40, 45 and so on, halving its distance to 50
        // each iteration.
        estimate = c[0] * a * a + c[1] * a * b + c[2] * a + c[3] * b + c[4] * b * b + c[5];
        if (std::fabs(estimate - lightness) <= 0.001 || !std::isfinite(estimate)) {
            break;
        }
    }
    // Rebuilding from the accepted L*, a*, b* makes Y exactly the luminance of that lightness.
    const ColorTriple ratio = LabToXyzRatio(lightness, a, b);
    x = w.first * ratio.first;
    y = w.second * ratio.second;
    z = w.third * ratio.third;
}

ColorTriple ColorSystemExchange::GainXyzSumPoint(const ColorSystemExchange& engine, double x, double y)
{
    // The point variants take x, y and return XYZ through the same gain as the in-place variants.
    return GainPoint<GainXyzSum>(engine, x, y);
}

ColorTriple ColorSystemExchange::GainLightnessConstPoint(const ColorSystemExchange& engine, double x, double y)
{
    return GainPoint<GainLightnessConst>(engine, x, y);
}

ColorTriple ColorSystemExchange::GainXyzRadiusPoint(const ColorSystemExchange& engine, double x, double y)
{
    return GainPoint<GainXyzRadius>(engine, x, y);
}

ColorTriple ColorSystemExchange::GainRgbRadius1Point(const ColorSystemExchange& engine, double x, double y)
{
    return GainPoint<GainRgbRadius1>(engine, x, y);
}

ColorTriple ColorSystemExchange::GainRgbMax1Point(const ColorSystemExchange& engine, double x, double y)
{
    return GainPoint<GainRgbMax1>(engine, x, y);
}

ColorTriple ColorSystemExchange::GainLightnessLinearEqPoint(const ColorSystemExchange& engine, double x, double y)
{
    return GainPoint<GainLightnessLinearEq>(engine, x, y);
}

ColorTriple ColorSystemExchange::Gain(double x, double y) const
{
    // With no gain selected, the result is (0, 0, 0).
    if (f_.gain == nullptr) {
        return {};
    }
    ColorTriple xyz{x, y, 0.0};
    f_.gain(*this, xyz.first, xyz.second, xyz.third);
    return xyz;
}

// --- RGB system ---

bool ColorSystemExchange::SetRgbPrimaries(const ColorTriple& red, const ColorTriple& green, const ColorTriple& blue,
                                          const ColorTriple& black)
{
    f_.blackXyz = black;
    // Each column holds the XYZ of one primary, so RGB (1, 0, 0) maps to red's XYZ, plus the black
    // offset in MatrixForward.
    f_.rgbToXyz = {red.first, green.first, blue.first, red.second, green.second, blue.second,
                   red.third, green.third, blue.third};
    const Matrix3& m = f_.rgbToXyz;
    MMatrixUt inverse;
    inverse.Set3x3(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    // On a singular matrix, such as two equal primaries, the inverse becomes the identity and the
    // engine reports no RGB system. The forward matrix and blackXyz stay as they were just set.
    if (inverse.Invert() == 0.0) {
        f_.xyzToRgb = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        f_.hasRgbSystem = false;
        f_.blackValid = false;
        return false;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            f_.xyzToRgb[static_cast<std::size_t>(3 * row + column)] = inverse(row, column);
        }
    }
    f_.hasRgbSystem = true;
    // Black is taken into RGB without subtracting black. blackReciprocal holds 1 / (1 - blackRgb)
    // per channel and is filled only when every complement is non-zero.
    f_.blackRgb = MultiplyRows(f_.xyzToRgb, black.first, black.second, black.third);
    f_.blackComplement = {1.0 - f_.blackRgb.first, 1.0 - f_.blackRgb.second, 1.0 - f_.blackRgb.third};
    const ColorTriple& c = f_.blackComplement;
    f_.blackValid = c.first != 0.0 && c.second != 0.0 && c.third != 0.0;
    f_.blackReciprocal = f_.blackValid ? ColorTriple{1.0 / c.first, 1.0 / c.second, 1.0 / c.third} : ColorTriple{};
    return true;
}

void ColorSystemExchange::CopyRgbSystem(const ColorSystemExchange& source)
{
    // Only the matrices, the black XYZ and the RGB-system flag are copied; the black-derived RGB
    // values stay as they were.
    f_.rgbToXyz = source.f_.rgbToXyz;
    f_.xyzToRgb = source.f_.xyzToRgb;
    f_.blackXyz = source.f_.blackXyz;
    f_.hasRgbSystem = source.f_.hasRgbSystem;
}

ColorTriple ColorSystemExchange::MatrixForward(double r, double g, double b) const
{
    const ColorTriple xyz = MultiplyRows(f_.rgbToXyz, r, g, b);
    return {xyz.first + f_.blackXyz.first, xyz.second + f_.blackXyz.second, xyz.third + f_.blackXyz.third};
}

ColorTriple ColorSystemExchange::MatrixInverse(double x, double y, double z) const
{
    return MultiplyRows(f_.xyzToRgb, x - f_.blackXyz.first, y - f_.blackXyz.second, z - f_.blackXyz.third);
}

// --- Transfer curves ---

void ColorSystemExchange::SetTransferCurves(TransferFunction decode, TransferFunction encode)
{
    f_.decode = decode;
    f_.encode = encode;
}

void ColorSystemExchange::SetTransferSrgb()
{
    SetTransferCurves(SrgbToLinear, LinearToSrgb);
}

void ColorSystemExchange::SetTransferGamma(double g)
{
    // A gamma of 1 selects the identity curves. A gamma that is not positive, or is NaN (g != g),
    // also selects them but keeps the previous gamma. Any other value decodes with exponent g and
    // encodes with 1/g: with g = 2.2, 0.5 decodes to about 0.218.
    if (g == 1.0) {
        f_.gamma = 1.0;
        SetTransferCurves(GammaLinear, GammaLinear);
    } else if (g <= 0.0 || g != g) {
        SetTransferCurves(GammaLinear, GammaLinear);
    } else {
        f_.gamma = g;
        SetTransferCurves(PowerToLinear, LinearToPower);
    }
}

double ColorSystemExchange::GammaLinear(const ColorSystemExchange&, double value)
{
    return value;
}

double ColorSystemExchange::SrgbToLinear(const ColorSystemExchange&, double value)
{
    return OddExtension<SrgbDecode>(value);
}

double ColorSystemExchange::LinearToSrgb(const ColorSystemExchange&, double value)
{
    return OddExtension<SrgbEncode>(value);
}

double ColorSystemExchange::PowerToLinear(const ColorSystemExchange& engine, double value)
{
    return SignedPower(value, engine.f_.gamma);
}

double ColorSystemExchange::LinearToPower(const ColorSystemExchange& engine, double value)
{
    return SignedPower(value, 1.0 / engine.f_.gamma);
}

// --- HSV ---

ColorTriple ColorSystemExchange::HsvToXyzModel(double hue, double saturation, double value, bool cylinder) const
{
    // Without an RGB system, the result is (0, 0, 0).
    if (!f_.hasRgbSystem) {
        return {};
    }
    const ColorTriple rgb =
        cylinder ? HsvCylinderToRgb(hue, saturation, value) : HsvConeToRgb(hue, saturation, value);
    // The HSV models give encoded RGB, which is decoded to linear light before the matrix.
    return MatrixForward(f_.decode(*this, rgb.first), f_.decode(*this, rgb.second), f_.decode(*this, rgb.third));
}

ColorTriple ColorSystemExchange::HsvToXyz(double hue, double saturation, double value) const
{
    return HsvToXyzModel(hue, saturation, value, f_.inputHsvCylinder);
}

ColorTriple ColorSystemExchange::XyzToHsv(double x, double y, double z) const
{
    if (!f_.hasRgbSystem) {
        return {};
    }
    // The encoded channels give hue, maximum and minimum: encoded (1, 0.5, 0) gives (30, 1, 1) in
    // the cylinder model and also (30, 1, 1) in the cone model, since the maximum is 1.
    const ColorTriple linear = MultiplyRows(f_.xyzToRgb, x, y, z);
    double maximum = 0.0, minimum = 0.0, hue = 0.0;
    RgbToHueMinMax(f_.encode(*this, linear.first), f_.encode(*this, linear.second), f_.encode(*this, linear.third),
                   maximum, minimum, hue);
    // A zero maximum returns zeros, which also keeps the division chroma / maximum away from zero.
    if (maximum == 0.0) {
        return {};
    }
    const double chroma = maximum - minimum;
    return {hue, f_.outputHsvCylinder ? chroma / maximum : chroma, maximum};
}

// --- Input-side context ---

ColorTriple ColorSystemExchange::InputLabToXyz(double lightness, double a, double b) const
{
    // L*a*b* on the input side is scaled by the white of the chain's end, not by this engine's
    // white; with no end or no white, the result is (0, 0, 0).
    const ColorSystemExchange* context = InputSideContext();
    if (context == nullptr || !context->f_.hasWhite) {
        return {};
    }
    const ColorTriple ratio = LabToXyzRatio(lightness, a, b);
    const ColorTriple& w = context->f_.white;
    return {w.first * ratio.first, w.second * ratio.second, w.third * ratio.third};
}

ColorTriple ColorSystemExchange::InputHsvToXyz(double hue, double saturation, double value) const
{
    // The input side converts in this engine's input model, the one its converter was selected for.
    const ColorSystemExchange* context = InputSideContext();
    if (context == nullptr) {
        return {};
    }
    // The context supplies the matrix and curves, while this engine's own flag picks the cylinder
    // or cone model.
    return context->HsvToXyzModel(hue, saturation, value, f_.inputHsvCylinder);
}

void AbToChInPlace(Point2D& point)
{
    const double a = point.x;
    const double b = point.y;
    // The same change as LabToLchInPlace, for a 2D point: chroma in x and hue in degrees, 0 to
    // 360, in y.
    point.x = std::sqrt(a * a + b * b);
    point.y = HueDegrees(a, b);
}

}  // namespace Brisol
