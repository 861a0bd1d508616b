#pragma once
// The colour-system conversion engine.
//
// An engine converts values of one colour system (its input type) into another through the
// converter that SelectConverter picks, and places values on a diagram plane and in pixels through
// the plane mappers that SelectPlaneMapper picks. It carries the colorimetric context the converters
// need: a white, the gain function that lifts a chromaticity to XYZ, an RGB system with transfer
// curves and black offset, the HSV model of each side, a fixed L* and a fixed V.
//
// Input side. Converters that read L*a*b*, L*C*h or HSV input take the white or the RGB system
// that describe those values from the engine's input side: an engine that is its own input side
// answers itself, otherwise the request follows the chain (at most kMaxInputSideSteps links) to the
// engine that is its own input side. A missing or over-long chain answers zeros. Output-side
// context is always the engine's own. An item copies its graph area's engine and links its own
// engine behind the copy (LinkInputSide), so that one converter call takes the item's values into
// the area's system.
//
// Converters, mappers, gain functions and transfer curves are plain function pointers and the
// engine owns nothing: copies are cheap, and each worker thread converts with its own copy. A copy
// is always its own input side: it never points into another engine until its owner links it.
// Converters never fail: missing context gives (0, 0, 0); a zero denominator gives the sentinels
// of ColorFormulas.h, (-1, -1) for XYZ to u,v and (1, 1) for XYZ to u',v'.
#include <array>

#include "core/ColorFormulas.h"
#include "core/ColorTriple.h"
#include "core/Point2D.h"
#include "core/ScaleType.h"

// The rule that lifts a two-dimensional chromaticity to XYZ in a relative system (L*a*b*, L*C*h):
// 0 "2D_NotEffective", 1 "Lightness_CONST", 2 "XYZ_SUM_CONST", 3 "XYZ_RADIUS_CONST",
// 4 "RADIUS_1_RGB", 5 "MAX_1_RGB", 6 "ASSIGNED_RGB", 8 "Lightness_linerEq"; 7 is refused.
using GainMethod = int;

namespace Brisol {

// Shown when a converter or plane mapper is asked for a pair of systems that has none.
inline constexpr char kFunctionNotPreparedMessage[] = "Function have not prepared was called.";

struct PixelPoint {
    int x = 0;
    int y = 0;
};

class ColorSystemExchange final {
public:
    using Converter = ColorTriple (*)(const ColorSystemExchange& engine, double first, double second, double third);
    // Lifts the chromaticity (x, y) in place to (X, Y) and writes Z.
    using GainFunction = void (*)(const ColorSystemExchange& engine, double& x, double& y, double& z);
    using PointGainFunction = ColorTriple (*)(const ColorSystemExchange& engine, double x, double y);
    using TransferFunction = double (*)(const ColorSystemExchange& engine, double value);
    using PlaneMapper = Point2D (*)(const ColorSystemExchange& engine, double first, double second, double third);
    using PixelMapper = PixelPoint (*)(const ColorSystemExchange& engine, double first, double second, double third);
    // 3 x 3 matrix in row order: element (row, column) is [3 * row + column].
    using Matrix3 = std::array<double, 9>;

    static constexpr int kMaxInputSideSteps = 1000;
    // The primaries that gain method 6 assigns: sRGB red, green, blue (x, y).
    static constexpr std::array<double, 6> kSrgbAssignedPrimaries = {0.64, 0.33, 0.3, 0.6, 0.15, 0.06};

    ColorSystemExchange();
    // A copy takes every field but is its own input side.
    ColorSystemExchange(const ColorSystemExchange& other);
    ColorSystemExchange& operator=(const ColorSystemExchange& other);
    ~ColorSystemExchange() = default;

    void Assign(const ColorSystemExchange& source);
    // Back to the defaults, keeping gamma and the transfer curves; the point gain becomes
    // GainXyzSumPoint.
    void Reset();

    // --- Input side ---
    bool IsOwnInputSide() const { return inputSide_ == this; }
    ColorSystemExchange* InputSide() const { return inputSide_; }
    // Null makes the input side absent: input-side requests then answer zeros.
    void SetInputSide(ColorSystemExchange* engine) { inputSide_ = engine; }
    // The engine that answers input-side requests, or null when the chain is broken or too long.
    const ColorSystemExchange* InputSideContext() const;
    // Follows the chain from this engine to the engine that is its own input side and points that
    // one at `inputEngine`. False, changing nothing, when the chain has no such end.
    bool LinkInputSide(ColorSystemExchange& inputEngine);

    // --- Converter ---
    // Stores the input type and the converter for the pair, and returns it. An HSV input or output
    // (8, 9) sets that side's HSV model (cylinder for 9). A pair without a converter shows
    // "Function have not prepared was called." and answers (and stores) null.
    Converter SelectConverter(ScaleType input, ScaleType output);
    Converter GetConverter() const { return f_.converter; }
    ScaleType InputType() const { return f_.inputType; }
    // Converts one value with the selected converter; (0, 0, 0) when none is selected.
    ColorTriple Convert(double first, double second, double third) const
    {
        return f_.converter != nullptr ? f_.converter(*this, first, second, third) : ColorTriple{};
    }

    // --- Plane mappers ---
    // Selects the plane and pixel mapper for values of `input` on diagram plane `plane`
    // (0, 1, 2, 5, 6, 7, 8, 9). A missing pair shows "Function have not prepared was called." and
    // keeps the previous pair; inputs 21 and 23 on a plane they do not map to keep it silently.
    void SelectPlaneMapper(ScaleType input, ScaleType plane);
    PlaneMapper GetPlaneMapper() const { return f_.planeMapper; }
    PixelMapper GetPixelMapper() const { return f_.pixelMapper; }
    // The value's diagram-plane coordinates; (0, 0) when no mapper is selected.
    Point2D MapToPlane(double first, double second, double third) const
    {
        return f_.planeMapper != nullptr ? f_.planeMapper(*this, first, second, third) : Point2D{};
    }
    // The value's pixel, trunc(coordinate * scale + offset) per axis; (0, 0) when none is selected.
    PixelPoint MapToPixel(double first, double second, double third) const
    {
        return f_.pixelMapper != nullptr ? f_.pixelMapper(*this, first, second, third) : PixelPoint{};
    }
    void SetPixelTransform(double xScale, double xOffset, double yScale, double yOffset);
    double PixelXScale() const { return f_.pixelXScale; }
    double PixelXOffset() const { return f_.pixelXOffset; }
    double PixelYScale() const { return f_.pixelYScale; }
    double PixelYOffset() const { return f_.pixelYOffset; }
    // Coordinates to a pixel with the engine's scales and offsets (truncation toward zero).
    PixelPoint ToPixel(const Point2D& point) const;

    // --- White, lightness and value ---
    bool HasWhite() const { return f_.hasWhite; }
    void SetHasWhite(bool hasWhite) { f_.hasWhite = hasWhite; }
    const ColorTriple& WhiteXyz() const { return f_.white; }
    void SetWhiteXyz(const ColorTriple& white) { f_.white = white; }
    double FixedLightness() const { return f_.fixedLightness; }
    void SetFixedLightness(double lightness) { f_.fixedLightness = lightness; }
    // L* = c_aa a*^2 + c_ab a* b* + c_a a* + c_b b* + c_bb b*^2 + c_0, in that order.
    const std::array<double, 6>& LightnessEquation() const { return f_.lightnessEquation; }
    void SetLightnessEquation(const std::array<double, 6>& coefficients) { f_.lightnessEquation = coefficients; }
    double FixedValue() const { return f_.fixedValue; }
    void SetFixedValue(double value) { f_.fixedValue = value; }
    // x, y of a red, green and blue primary: kept and copied, read by no conversion.
    const std::array<double, 6>& AssignedPrimaries() const { return f_.assignedPrimaries; }
    void SetAssignedPrimaries(const std::array<double, 6>& primaries) { f_.assignedPrimaries = primaries; }

    // --- Gain ---
    GainFunction GetGainFunction() const { return f_.gain; }
    void SetGainFunction(GainFunction gain) { f_.gain = gain; }
    PointGainFunction GetPointGainFunction() const { return f_.pointGain; }
    void SetPointGainFunction(PointGainFunction gain) { f_.pointGain = gain; }

    // Gain functions, (x, y) in, XYZ out; z = 1 - x - y.
    static void GainXyzSum(const ColorSystemExchange& engine, double& x, double& y, double& z);
    static void GainLightnessConst(const ColorSystemExchange& engine, double& x, double& y, double& z);
    static void GainXyzRadius(const ColorSystemExchange& engine, double& x, double& y, double& z);
    static void GainRgbRadius1(const ColorSystemExchange& engine, double& x, double& y, double& z);
    static void GainRgbMax1(const ColorSystemExchange& engine, double& x, double& y, double& z);
    static void GainLightnessLinearEq(const ColorSystemExchange& engine, double& x, double& y, double& z);
    // The same lifts, answering a record.
    static ColorTriple GainXyzSumPoint(const ColorSystemExchange& engine, double x, double y);
    static ColorTriple GainLightnessConstPoint(const ColorSystemExchange& engine, double x, double y);
    static ColorTriple GainXyzRadiusPoint(const ColorSystemExchange& engine, double x, double y);
    static ColorTriple GainRgbRadius1Point(const ColorSystemExchange& engine, double x, double y);
    static ColorTriple GainRgbMax1Point(const ColorSystemExchange& engine, double x, double y);
    static ColorTriple GainLightnessLinearEqPoint(const ColorSystemExchange& engine, double x, double y);

    // Upper bound of the damped iteration of GainLightnessLinearEq; beyond it, or when the estimate
    // is no longer finite (a white with a zero component), the last lightness holds.
    static constexpr int kLinearEqMaxIterations = 10000;

    // --- RGB system and transfer curves ---
    // Builds RGB-to-XYZ from the XYZ of the primaries (its columns) and inverts it. A singular set
    // makes XYZ-to-RGB the identity, clears the RGB system and answers false.
    bool SetRgbPrimaries(const ColorTriple& red, const ColorTriple& green, const ColorTriple& blue,
                         const ColorTriple& black);
    // Copies both matrices, the black XYZ and the RGB-system flag (not the derived black values).
    void CopyRgbSystem(const ColorSystemExchange& source);
    bool HasRgbSystem() const { return f_.hasRgbSystem; }
    void SetHasRgbSystem(bool hasRgbSystem) { f_.hasRgbSystem = hasRgbSystem; }
    const Matrix3& RgbToXyz() const { return f_.rgbToXyz; }
    const Matrix3& XyzToRgb() const { return f_.xyzToRgb; }
    const ColorTriple& BlackXyz() const { return f_.blackXyz; }
    const ColorTriple& BlackRgb() const { return f_.blackRgb; }
    const ColorTriple& BlackReciprocal() const { return f_.blackReciprocal; }
    const ColorTriple& BlackComplement() const { return f_.blackComplement; }
    bool BlackValid() const { return f_.blackValid; }

    // RGB-to-XYZ times (R, G, B) plus the black XYZ.
    ColorTriple MatrixForward(double r, double g, double b) const;
    // XYZ-to-RGB times (X, Y, Z) minus the black XYZ.
    ColorTriple MatrixInverse(double x, double y, double z) const;

    double Gamma() const { return f_.gamma; }
    TransferFunction GetDecode() const { return f_.decode; }
    TransferFunction GetEncode() const { return f_.encode; }
    void SetTransferCurves(TransferFunction decode, TransferFunction encode);
    // Transfer form "sRGB": the sRGB curves both ways.
    void SetTransferSrgb();
    // Transfer forms "G2.2" (g = 2.2) and "Gval": g = 1 gives gamma 1 and the linear curve; g at or
    // below 0 gives the linear curve and keeps the gamma; any other g the power curves of gamma g.
    void SetTransferGamma(double g);

    // Transfer curves (code value <-> linear), odd functions of their argument.
    static double GammaLinear(const ColorSystemExchange& engine, double value);
    static double SrgbToLinear(const ColorSystemExchange& engine, double value);
    static double LinearToSrgb(const ColorSystemExchange& engine, double value);
    static double PowerToLinear(const ColorSystemExchange& engine, double value);
    static double LinearToPower(const ColorSystemExchange& engine, double value);

    // --- HSV ---
    bool InputHsvCylinder() const { return f_.inputHsvCylinder; }
    void SetInputHsvCylinder(bool cylinder) { f_.inputHsvCylinder = cylinder; }
    bool OutputHsvCylinder() const { return f_.outputHsvCylinder; }
    void SetOutputHsvCylinder(bool cylinder) { f_.outputHsvCylinder = cylinder; }
    // HSV (input model) to XYZ through the decode curve and the RGB system; zeros without one.
    ColorTriple HsvToXyz(double hue, double saturation, double value) const;
    // XYZ to HSV (output model) through the encode curve; zeros without an RGB system or when the
    // largest channel is 0. The black offset is not removed here.
    ColorTriple XyzToHsv(double x, double y, double z) const;
    // HsvToXyz with the given model in place of the engine's input model.
    ColorTriple HsvToXyzModel(double hue, double saturation, double value, bool cylinder) const;

    // --- Converters (selected by SelectConverter, also callable directly) ---
    static ColorTriple ConvertSame(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertToZero(const ColorSystemExchange& e, double a, double b, double c);

    static ColorTriple ConvertXyToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyToXyz(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyToLab(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyToLch(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyToHsv(const ColorSystemExchange& e, double a, double b, double c);

    static ColorTriple ConvertUvToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvToXyz(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvToLab(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvToLch(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvToHsv(const ColorSystemExchange& e, double a, double b, double c);

    static ColorTriple ConvertUvPrimeToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvPrimeToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvPrimeToXyz(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvPrimeToLab(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvPrimeToLch(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertUvPrimeToHsv(const ColorSystemExchange& e, double a, double b, double c);

    static ColorTriple ConvertXyzToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyzToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyzToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyzToLxy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyzToLab(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyzToLch(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertXyzToHsv(const ColorSystemExchange& e, double a, double b, double c);

    static ColorTriple ConvertLxyToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLxyToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLxyToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLxyToXyz(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLxyToLab(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLxyToLch(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLxyToHsv(const ColorSystemExchange& e, double a, double b, double c);

    static ColorTriple ConvertLabToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLabToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLabToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLabToXyz(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLabToLab(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLabToLch(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLabToHsv(const ColorSystemExchange& e, double a, double b, double c);

    static ColorTriple ConvertLchToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLchToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLchToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLchToXyz(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLchToLab(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLchToLch(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertLchToHsv(const ColorSystemExchange& e, double a, double b, double c);

    static ColorTriple ConvertHsvToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsvToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsvToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsvToXyz(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsvToLab(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsvToLch(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsvToHsv(const ColorSystemExchange& e, double a, double b, double c);

    // a*b* input: (a*, b*, L*) with L* = the fixed lightness except towards L*a*b*.
    static ColorTriple ConvertAbToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertAbToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertAbToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertAbToXyz(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertAbToLab(const ColorSystemExchange& e, double a, double b, double c);

    // HS input: the point (S cos H, S sin H) of the HSV disc, V = the fixed value.
    static ColorTriple ConvertHsToXy(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsToUv(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsToUvPrime(const ColorSystemExchange& e, double a, double b, double c);
    static ColorTriple ConvertHsToXyz(const ColorSystemExchange& e, double a, double b, double c);

    // --- Input-side context (used by the converters) ---
    // XYZ of L*a*b* input with the input side's white; zeros without one.
    ColorTriple InputLabToXyz(double lightness, double a, double b) const;
    // XYZ of HSV input through the input side's RGB system, in this engine's input model.
    ColorTriple InputHsvToXyz(double hue, double saturation, double value) const;
    // L*a*b* of XYZ with this engine's white; zeros without one.
    ColorTriple OwnXyzToLab(double x, double y, double z) const
    {
        if (!f_.hasWhite) {
            return {};
        }
        return XyzRatioToLab(x / f_.white.first, y / f_.white.second, z / f_.white.third);
    }
    // The gain function's lift of (x, y); zeros without a gain function.
    ColorTriple Gain(double x, double y) const;

private:
    // Everything but the input side: copied whole by Assign.
    struct Fields {
        double gamma = 2.2;
        ScaleType inputType = kScaleXyz;
        Converter converter = nullptr;
        std::array<double, 6> assignedPrimaries = {0.8, 0.27, -0.03, 1.0, 0.03, -0.08};
        GainFunction gain = GainXyzSum;
        PointGainFunction pointGain = nullptr;
        bool hasWhite = false;
        ColorTriple white = {1.0, 1.0, 1.0};
        double fixedLightness = 100.0;
        std::array<double, 6> lightnessEquation = {0.0, 0.0, 0.0, 0.0, 0.0, 100.0};
        bool hasRgbSystem = false;
        TransferFunction decode = SrgbToLinear;
        TransferFunction encode = LinearToSrgb;
        Matrix3 rgbToXyz = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        Matrix3 xyzToRgb = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        ColorTriple blackXyz;
        ColorTriple blackRgb;
        ColorTriple blackReciprocal;
        ColorTriple blackComplement;
        bool blackValid = false;
        bool inputHsvCylinder = true;
        bool outputHsvCylinder = true;
        double fixedValue = 1.0;
        double pixelXOffset = 0.0;
        double pixelXScale = 0.0;
        double pixelYOffset = 0.0;
        double pixelYScale = 0.0;
        PlaneMapper planeMapper = nullptr;
        PixelMapper pixelMapper = nullptr;
    };

    ColorSystemExchange* inputSide_;
    Fields f_;
};

// (a*, b*) becomes (C*, h), h in degrees from 0 to 360.
void AbToChInPlace(Point2D& point);

}  // namespace Brisol
