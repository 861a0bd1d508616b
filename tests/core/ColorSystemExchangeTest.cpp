/*
 * Tests ColorSystemExchange without an RGB system. It covers linking engines to an input side and
 * the effect of copying, Reset and broken chains, and which input/output pairs SelectConverter
 * accepts. It also covers the chromaticity, Lxy, L*a*b* and L*C*h conversions with their
 * zero-denominator results, the gain functions that give a chromaticity a magnitude, the transfer
 * curves, and the plane and pixel mappers. Most checks go through ConvertOn, which selects a
 * converter and then runs it. RecordingPorts collects the message shown for each pair that has no
 * converter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ColorFormulas.h"
#include "core/ColorSystemExchange.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

using Engine = ColorSystemExchange;

// D65 white scaled to Y = 100; XYZ equal to it converts to L* 100 with a* = b* = 0.
constexpr ColorTriple kD65White = {95.047, 100.0, 108.883};

void ExpectTriple(const ColorTriple& actual, double first, double second, double third, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.first, first, tolerance);
    EXPECT_NEAR(actual.second, second, tolerance);
    EXPECT_NEAR(actual.third, third, tolerance);
}

// Sets the white and marks it valid. Without SetHasWhite, the conversions relative to white answer
// zeros, as the noWhite cases show.
Engine EngineWithWhite(const ColorTriple& white)
{
    Engine engine;
    engine.SetWhiteXyz(white);
    engine.SetHasWhite(true);
    return engine;
}

// A null selection is reported as a failure, and Convert then runs with no converter and answers
// zeros.
ColorTriple ConvertOn(Engine& engine, ScaleType input, ScaleType output, double a, double b, double c)
{
    EXPECT_NE(engine.SelectConverter(input, output), nullptr) << input << " -> " << output;
    return engine.Convert(a, b, c);
}

TEST(ColorSystemExchange, CopiesAreTheirOwnInputSide)
{
    Engine area;
    // A fresh engine is its own input side.
    EXPECT_TRUE(area.IsOwnInputSide());
    Engine item = EngineWithWhite({1, 2, 3});
    Engine working(area);
    EXPECT_TRUE(working.IsOwnInputSide());
    ASSERT_TRUE(working.LinkInputSide(item));
    // InputSide is the next link and InputSideContext is the end of the chain; with one link, both
    // are the item.
    EXPECT_EQ(working.InputSide(), &item);
    EXPECT_EQ(working.InputSideContext(), &item);

    // A copy of a linked engine does not point into the source's chain.
    const Engine copy(working);
    EXPECT_TRUE(copy.IsOwnInputSide());
    Engine assigned;
    assigned = working;
    EXPECT_TRUE(assigned.IsOwnInputSide());
    // Self-assignment leaves the engine pointing at itself.
    assigned = assigned;
    EXPECT_TRUE(assigned.IsOwnInputSide());

    // Linking again walks to the end of the chain.
    Engine third;
    ASSERT_TRUE(working.LinkInputSide(third));
    EXPECT_EQ(working.InputSide(), &item);
    // The new engine is added after item, the end of the chain, not directly after working, and
    // the context moves to the new end.
    EXPECT_EQ(item.InputSide(), &third);
    EXPECT_EQ(working.InputSideContext(), &third);
}

TEST(ColorSystemExchange, BrokenOrCircularChainsAnswerZeros)
{
    Engine first = EngineWithWhite(kD65White);
    Engine second = EngineWithWhite(kD65White);
    // The two engines point at each other, so the chain has no end. The context is null, further
    // links are refused and conversions answer zeros.
    first.SetInputSide(&second);
    second.SetInputSide(&first);
    EXPECT_EQ(first.InputSideContext(), nullptr);
    EXPECT_FALSE(first.LinkInputSide(second));
    ExpectTriple(ConvertOn(first, 5, 3, 50, 10, 10), 0, 0, 0);

    Engine absent = EngineWithWhite(kD65White);
    // A null input side also breaks the chain, and no engine can be linked after it.
    absent.SetInputSide(nullptr);
    ExpectTriple(ConvertOn(absent, 5, 3, 50, 10, 10), 0, 0, 0);
    EXPECT_FALSE(absent.LinkInputSide(first));
}

TEST(ColorSystemExchange, ResetKeepsTheTransferCurves)
{
    Engine engine = EngineWithWhite(kD65White);
    // Every kept or reset setting is changed first, so each check below shows what Reset restores.
    engine.SetTransferGamma(1.8);
    engine.SetFixedLightness(40);
    engine.SetGainFunction(nullptr);
    engine.SelectConverter(3, 5);
    engine.SetPixelTransform(2, 3, 4, 5);
    Engine other;
    engine.SetInputSide(&other);
    engine.Reset();
    // Gamma and the decode curve survive Reset. The white, fixed lightness 100, the sum gains, the
    // converter, the pixel scale and the input side are restored, while the input type stays 3.
    EXPECT_EQ(engine.Gamma(), 1.8);
    EXPECT_EQ(engine.GetDecode(), &Engine::PowerToLinear);
    EXPECT_FALSE(engine.HasWhite());
    ExpectTriple(engine.WhiteXyz(), 1, 1, 1);
    EXPECT_EQ(engine.FixedLightness(), 100.0);
    EXPECT_EQ(engine.GetGainFunction(), &Engine::GainXyzSum);
    EXPECT_EQ(engine.GetPointGainFunction(), &Engine::GainXyzSumPoint);
    EXPECT_EQ(engine.GetConverter(), nullptr);
    EXPECT_EQ(engine.InputType(), 3);
    EXPECT_EQ(engine.PixelXScale(), 0.0);
    EXPECT_TRUE(engine.IsOwnInputSide());
    // A default-constructed engine has no point gain function, although Reset installs one.
    EXPECT_EQ(Engine().GetPointGainFunction(), nullptr);
}

TEST(ColorSystemExchange, MissingPairsShowTheMessageAndAnswerNull)
{
    RecordingPorts ports;
    Engine engine;
    // A pair without a converter returns null, still records the input type and shows one message,
    // so the eight failed selections give eight identical messages.
    EXPECT_EQ(engine.SelectConverter(10, 0), nullptr);
    EXPECT_EQ(engine.InputType(), 10);
    ASSERT_NE(engine.SelectConverter(3, 5), nullptr);
    // A failed selection also drops the converter held before, so Convert afterwards answers
    // zeros.
    EXPECT_EQ(engine.SelectConverter(3, 7), nullptr);  // not the converter held before
    EXPECT_EQ(engine.GetConverter(), nullptr);
    EXPECT_EQ(engine.SelectConverter(4, 4), nullptr);
    EXPECT_EQ(engine.SelectConverter(21, 6), nullptr);
    EXPECT_EQ(engine.SelectConverter(23, 5), nullptr);
    EXPECT_EQ(engine.SelectConverter(22, 0), nullptr);
    EXPECT_EQ(engine.SelectConverter(0, 10), nullptr);
    EXPECT_EQ(engine.SelectConverter(-1, 0), nullptr);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>(8, "Function have not prepared was called."));
    ExpectTriple(engine.Convert(1, 2, 3), 0, 0, 0);

    ports.Clear();
    // Some pairs map to shared converters: L*u*v* to u, v gives zeros, HS disc to HSV is
    // unchanged, and a*b* builds L*a*b*. None of these shows a message.
    EXPECT_EQ(engine.SelectConverter(7, 1), &Engine::ConvertToZero);
    EXPECT_EQ(engine.SelectConverter(23, 9), &Engine::ConvertSame);
    EXPECT_EQ(engine.SelectConverter(21, 5), &Engine::ConvertAbToLab);
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST(ColorSystemExchange, HsvSelectionsSetTheModels)
{
    Engine engine;
    // Selecting 8 sets the cone model and 9 the cylinder model, on the side where it appears. The
    // other side's flag keeps its value, and SelectPlaneMapper sets the flags the same way.
    engine.SelectConverter(5, 8);
    EXPECT_FALSE(engine.OutputHsvCylinder());
    engine.SelectConverter(5, 9);
    EXPECT_TRUE(engine.OutputHsvCylinder());
    engine.SelectConverter(8, 3);
    EXPECT_FALSE(engine.InputHsvCylinder());
    EXPECT_TRUE(engine.OutputHsvCylinder());
    engine.SelectPlaneMapper(9, 8);
    EXPECT_TRUE(engine.InputHsvCylinder());
    EXPECT_FALSE(engine.OutputHsvCylinder());
}

TEST(ColorSystemExchange, ZeroDenominatorsGiveTheirFixedValues)
{
    Engine engine;
    // XYZ (0, 0, 0) has a zero sum: u, v gives (−1, −1), u′, v′ gives (1, 1), and x, y and Lxy
    // give zeros.
    ExpectTriple(ConvertOn(engine, 3, 1, 0, 0, 0), -1, -1, 0);
    ExpectTriple(ConvertOn(engine, 3, 2, 0, 0, 0), 1, 1, 0);
    ExpectTriple(ConvertOn(engine, 3, 0, 0, 0, 0), 0, 0, 0);
    ExpectTriple(ConvertOn(engine, 3, 4, 0, 0, 0), 0, 0, 0);
    // From x, y, the denominator −2x + 12y + 3 is 0 at (1.5, 0), so both u, v and u′, v′ get the
    // −10000 sentinel.
    ExpectTriple(ConvertOn(engine, 0, 1, 1.5, 0, 0), -10000, -10000, 0);
    ExpectTriple(ConvertOn(engine, 0, 2, 1.5, 0, 0), -10000, -10000, 0);
    // u, v back to x, y divides by 2u − 8v + 4, which is 4 − 8 + 4 = 0 at (2, 1).
    ExpectTriple(ConvertOn(engine, 1, 0, 2, 1, 0), -10000, -10000, 0);
    // The sentinel of the first step stays the sentinel through the second.
    ExpectTriple(ConvertOn(engine, 2, 1, -2, 0, 0), -10000, -10000, 0);
    // The engine's u, v to u′, v′ goes through x, y, so (0, 0.5), where 2u − 8v + 4 = 0, gives the
    // sentinel. ConvertChromaticity2D below converts directly instead.
    ExpectTriple(ConvertOn(engine, 1, 2, 0, 0.5, 0), -10000, -10000, 0);
    ExpectTriple(ConvertOn(engine, 1, 2, -10000, -10000, 0), -10000, -10000, 0);
    // Lxy with L = 0, or with y = 0, gives XYZ zeros.
    ExpectTriple(ConvertOn(engine, 4, 3, 0, 0.3, 0.3), 0, 0, 0);
    ExpectTriple(ConvertOn(engine, 4, 3, 1, 0.3, 0), 0, 0, 0);
}

TEST(ColorSystemExchange, ChromaticityConversions)
{
    Engine engine;
    // u′ = u and v′ = 1.5 v: 0.3 × 1.5 = 0.45.
    ExpectTriple(ConvertOn(engine, 1, 2, 0.2, 0.3, 0), 0.2, 0.45, 0, 1e-12);
    ExpectTriple(ConvertOn(engine, 2, 1, 0.2, 0.45, 0), 0.2, 0.3, 0, 1e-12);
    // D65 to five places; (0.3127, 0.329) gives (0.197830, 0.312213).
    ExpectTriple(ConvertOn(engine, 0, 1, 0.312713, 0.329016, 0), 0.19783, 0.31222, 0, 5e-6);
    const ColorTriple uv = ConvertOn(engine, 0, 1, 0.3127, 0.329, 0);
    ExpectTriple(uv, 0.197830, 0.312213, 0, 5e-7);
    ExpectTriple(ConvertOn(engine, 1, 0, uv.first, uv.second, 0), 0.3127, 0.329, 0, 1e-12);
    const ColorTriple uvp = ConvertOn(engine, 0, 2, 0.3127, 0.329, 0);
    ExpectTriple(ConvertOn(engine, 2, 0, uvp.first, uvp.second, 0), 0.3127, 0.329, 0, 1e-12);
    // XYZ to x, y divides by the absolute sum, Lxy by the signed sum.
    ExpectTriple(ConvertOn(engine, 3, 0, 1, -1, 0), 0.5, -0.5, 0);
    // Lxy keeps Y as L: 20 + 30 + 50 = 100 gives x 0.2 and y 0.3.
    ExpectTriple(ConvertOn(engine, 3, 4, 20, 30, 50), 30, 0.2, 0.3);
    ExpectTriple(ConvertOn(engine, 4, 3, 30, 0.2, 0.3), 20, 30, 50, 1e-12);
    ExpectTriple(ConvertOn(engine, 4, 0, 30, 0.2, 0.3), 0.2, 0.3, 0);
    // Chromaticity to XYZ through the gain function: x, y, z scaled by Xw + Yw + Zw.
    ExpectTriple(ConvertOn(engine, 0, 3, 0.3, 0.3, 0), 0.3, 0.3, 0.4, 1e-12);
    // Before this, with no valid white, the sum gain left (0.3, 0.3, 0.4) unscaled. Without a gain
    // function, chromaticity cannot reach XYZ and answers zeros.
    engine.SetGainFunction(nullptr);
    ExpectTriple(ConvertOn(engine, 0, 3, 0.3, 0.3, 0), 0, 0, 0);
}

TEST(ColorSystemExchange, ChromaticityFormulaIn2D)
{
    double a = 0.2, b = 0.3;
    // Converts the a, b pair in place.
    ConvertChromaticity2D(1, 2, a, b);
    EXPECT_DOUBLE_EQ(a, 0.2);
    EXPECT_DOUBLE_EQ(b, 0.45);
    ConvertChromaticity2D(2, 1, a, b);
    EXPECT_DOUBLE_EQ(b, 0.3);
    a = 0.3127;
    b = 0.329;
    ConvertChromaticity2D(0, 0, a, b);
    EXPECT_EQ(a, 0.3127);
    ConvertChromaticity2D(0, 1, a, b);
    EXPECT_NEAR(a, 0.19783, 5e-6);
    ConvertChromaticity2D(1, 0, a, b);
    EXPECT_NEAR(b, 0.329, 1e-12);
    // System 3 is not a chromaticity system, so both values become 0.
    ConvertChromaticity2D(3, 0, a, b);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    a = -2;
    b = 0;
    ConvertChromaticity2D(2, 0, a, b);
    EXPECT_EQ(a, kChromaticityInvalid);
    a = 2;
    b = 1;
    ConvertChromaticity2D(1, 2, a, b);  // u, v to u', v' directly: no denominator
    EXPECT_EQ(b, 1.5);
    // Assigning b = 1 inside the call gives (2, 1), where 2u − 8v + 4 = 0.
    ConvertChromaticity2D(1, 0, a, b = 1);
    EXPECT_EQ(b, kChromaticityInvalid);
}

TEST(ColorSystemExchange, LabAndLchConversions)
{
    Engine engine = EngineWithWhite(kD65White);
    // Zero a* and b* give hue 0.
    ExpectTriple(ConvertOn(engine, 5, 6, 50, 0, 0), 50, 0, 0);
    ExpectTriple(ConvertOn(engine, 6, 5, 50, 10, 270), 50, 0, -10, 1e-9);
    ExpectTriple(ConvertOn(engine, 5, 6, 50, 0, -10), 50, 10, 270, 1e-9);
    ExpectTriple(ConvertOn(engine, 3, 5, 95.047, 100, 108.883), 100, 0, 0, 1e-12);
    ExpectTriple(ConvertOn(engine, 5, 3, 100, 0, 0), 95.047, 100, 108.883, 1e-9);
    // On its own input side L*C*h is passed through unchanged.
    ExpectTriple(ConvertOn(engine, 6, 6, 50, 10, 400), 50, 10, 400);

    // Without a valid white, each conversion that needs one answers zeros; L*a*b* to itself needs
    // none and passes through.
    Engine noWhite;
    ExpectTriple(ConvertOn(noWhite, 6, 5, 50, 10, 270), 0, 0, 0);
    ExpectTriple(ConvertOn(noWhite, 5, 3, 50, 10, 10), 0, 0, 0);
    ExpectTriple(ConvertOn(noWhite, 3, 5, 50, 10, 10), 0, 0, 0);
    ExpectTriple(ConvertOn(noWhite, 0, 5, 0.3, 0.3, 0), 0, 0, 0);
    ExpectTriple(ConvertOn(noWhite, 5, 1, 50, 10, 10), 0, 0, 0);
    ExpectTriple(ConvertOn(noWhite, 5, 5, 50, 10, 10), 50, 10, 10);

    // a*b* input: (a*, b*, L*).
    ExpectTriple(ConvertOn(engine, 21, 5, 10, 20, 70), 70, 10, 20);
    // The third input is ignored here, and the fixed lightness (100 at this point) is used, so the
    // result equals L*a*b* (100, 10, 20).
    const ColorTriple xyAtFixed = ConvertOn(engine, 21, 0, 10, 20, 70);
    const ColorTriple xyOfLab = ConvertOn(engine, 5, 0, 100, 10, 20);
    ExpectTriple(xyAtFixed, xyOfLab.first, xyOfLab.second, 0, 0);
    // With fixed lightness 70, a*b* to XYZ lands back at L* 70.
    engine.SetFixedLightness(70);
    const ColorTriple xyz = ConvertOn(engine, 21, 3, 10, 20, 0);
    ExpectTriple(ConvertOn(engine, 3, 5, xyz.first, xyz.second, xyz.third), 70, 10, 20, 1e-9);

    // L*a*b* to u, v goes through x, y; L*C*h through the XYZ rules.
    const ColorTriple uvOfLab = ConvertOn(engine, 5, 1, 60, 20, -30);
    const ColorTriple uvOfLch = ConvertOn(engine, 6, 1, 60, std::hypot(20, -30), HueDegrees(20, -30));
    ExpectTriple(uvOfLab, uvOfLch.first, uvOfLch.second, 0, 1e-12);
    // Without a white, L*C*h to u, v gives the zero-sum values (−1, −1) and (1, 1), because it
    // passes through zero XYZ.
    ExpectTriple(ConvertOn(noWhite, 6, 1, 50, 0, 0), -1, -1, 0);
    ExpectTriple(ConvertOn(noWhite, 6, 2, 50, 0, 0), 1, 1, 0);

    // L*u*v* input has no formula: zeros.
    ExpectTriple(ConvertOn(engine, 7, 1, 50, 10, 10), 0, 0, 0);
    ExpectTriple(ConvertOn(engine, 7, 9, 50, 10, 10), 0, 0, 0);
}

TEST(ColorSystemExchange, InputSideWhiteReferencesLabInput)
{
    // An item's L*a*b* values relative to illuminant A, shown in an area relative to D65.
    const ColorTriple whiteA = {109.85, 100.0, 35.585};
    Engine item = EngineWithWhite(whiteA);
    Engine area = EngineWithWhite(kD65White);
    Engine working(area);
    ASSERT_TRUE(working.LinkInputSide(item));

    // L*a*b* input is read against the item's white A, so L* 100 becomes white A in XYZ.
    ExpectTriple(ConvertOn(working, 5, 3, 100, 0, 0), whiteA.first, whiteA.second, whiteA.third, 1e-9);
    // Output L*a*b* is relative to the working engine's D65 white, so white A shows a large
    // positive a*.
    const ColorTriple lab = ConvertOn(working, 5, 5, 100, 0, 0);
    const ColorTriple expected = XyzRatioToLab(whiteA.first / kD65White.first, 1.0, whiteA.third / kD65White.third);
    ExpectTriple(lab, expected.first, expected.second, expected.third, 1e-9);
    EXPECT_GT(lab.second, 10.0);
    const ColorTriple lch = ConvertOn(working, 6, 6, 100, 0, 0);
    EXPECT_NEAR(lch.second, std::hypot(lab.second, lab.third), 1e-9);

    // The output white is always the engine's own.
    Engine noOwnWhite;
    ASSERT_TRUE(noOwnWhite.LinkInputSide(item));
    // Without a valid white of its own, output L*a*b* fails with zeros, while XYZ output through
    // the item still works.
    ExpectTriple(ConvertOn(noOwnWhite, 5, 5, 100, 0, 0), 0, 0, 0);
    ExpectTriple(ConvertOn(noOwnWhite, 5, 3, 100, 0, 0), whiteA.first, whiteA.second, whiteA.third, 1e-9);
}

TEST(ColorSystemExchange, GainFunctions)
{
    Engine engine;
    // With no valid white, the sum gain returns x, y and 1 − x − y.
    ExpectTriple(Engine::GainXyzSumPoint(engine, 0.3, 0.3), 0.3, 0.3, 0.4, 1e-15);
    const ColorTriple white = {95, 100, 108.9};
    engine.SetWhiteXyz(white);
    // Only the sign of the constant-lightness result chooses the branch; the value checked is the
    // default sum gain.
    ExpectTriple(Engine::GainLightnessConstPoint(engine, 0.3, 0.3).second >= 0 ? engine.Gain(0.3, 0.3)
                                                                                 : ColorTriple{},
                 0.3, 0.3, 0.4, 1e-15);  // no valid white: GainXyzSum leaves x, y, z
    engine.SetHasWhite(true);
    // With a valid white, x, y, z are scaled by 95 + 100 + 108.9 = 303.9.
    ExpectTriple(engine.Gain(0.3, 0.3), 0.3 * 303.9, 0.3 * 303.9, 0.4 * 303.9, 1e-12);

    engine.SetFixedLightness(50);
    // Keeps the chromaticity (X/Y = 1, Z/Y = 0.4/0.3) and chooses the magnitude whose L* is the
    // fixed 50.
    const ColorTriple constL = Engine::GainLightnessConstPoint(engine, 0.3, 0.3);
    EXPECT_NEAR(XyzRatioToLab(constL.first / 95, constL.second / 100, constL.third / 108.9).first, 50, 1e-9);
    EXPECT_NEAR(constL.first / constL.second, 1.0, 1e-12);
    EXPECT_NEAR(constL.third / constL.second, 0.4 / 0.3, 1e-12);
    engine.SetFixedLightness(5);  // the linear part of the lightness function
    EXPECT_NEAR(XyzRatioToLab(1, Engine::GainLightnessConstPoint(engine, 0.3, 0.3).second / 100, 1).first, 5, 1e-9);

    // The default equation is the constant 100.
    const ColorTriple eq = Engine::GainLightnessLinearEqPoint(engine, 0.3127, 0.329);
    // Met only to 0.002, looser than the closed-form gains.
    EXPECT_NEAR(XyzRatioToLab(eq.first / 95, eq.second / 100, eq.third / 108.9).first, 100, 0.002);
    // L* = 40 + 0.5 a*: the result lies on that plane.
    engine.SetLightnessEquation({0, 0, 0.5, 0, 0, 40});
    // The point found lies on the plane L* = 40 + 0.5 a* within 0.01.
    const ColorTriple tilted = Engine::GainLightnessLinearEqPoint(engine, 0.4, 0.35);
    const ColorTriple lab = XyzRatioToLab(tilted.first / 95, tilted.second / 100, tilted.third / 108.9);
    EXPECT_NEAR(lab.first, 40 + 0.5 * lab.second, 0.01);
    // a* above 5 shows the plane is met at a tilted point, not at a* = 0.
    EXPECT_GT(lab.second, 5.0);

    // An equation that diverges (L* = a*^2) stops at the last finite lightness: the result is
    // finite and keeps the chromaticity; a zero white stops at once with L* = 10, a* = b* = 0.
    engine.SetLightnessEquation({1, 0, 0, 0, 0, 0});
    // Y above 100 means lightness went past the white's L* 100 before the gain stopped.
    const ColorTriple diverged = Engine::GainLightnessLinearEqPoint(engine, 0.4, 0.35);
    ASSERT_TRUE(std::isfinite(diverged.first) && std::isfinite(diverged.second) && std::isfinite(diverged.third));
    const double sum = diverged.first + diverged.second + diverged.third;
    EXPECT_NEAR(diverged.first / sum, 0.4, 1e-9);
    EXPECT_NEAR(diverged.second / sum, 0.35, 1e-9);
    EXPECT_GT(diverged.second, 100.0);
    Engine zeroWhite;
    zeroWhite.SetWhiteXyz({0, 100, 0});
    zeroWhite.SetGainFunction(Engine::GainLightnessLinearEq);
    const double f10 = 26.0 / 116.0;  // (L* + 16) / 116 at L* = 10
    // A white with zero X and Z gives X = Z = 0 and Y = 100 × f³ for L* 10.
    ExpectTriple(zeroWhite.Gain(0.4, 0.35), 0, 100 * f10 * f10 * f10, 0, 1e-12);
    // Restores the constant-100 equation for the checks below.
    engine.SetLightnessEquation({0, 0, 0, 0, 0, 100});

    // With n = √0.34 ≈ 0.583, X and Y come out as 100/n ≈ 171.5 with a valid white. Without one, Y
    // drops to 1.2/n ≈ 2.058.
    const ColorTriple radius = Engine::GainXyzRadiusPoint(engine, 0.3, 0.3);
    const double n = std::sqrt(0.09 + 0.09 + 0.16);
    ExpectTriple(radius, 100 / n, 100 / n, 100 / n * 0.4 / 0.3, 1e-9);
    engine.SetHasWhite(false);
    EXPECT_NEAR(Engine::GainXyzRadiusPoint(engine, 0.3, 0.3).second, 1.2 / n, 1e-12);

    // The RGB gains need an RGB system.
    ExpectTriple(Engine::GainRgbRadius1Point(engine, 0.3, 0.3), 0, 0, 0);
    // This engine has no RGB system, so both RGB gains answer zeros.
    ExpectTriple(Engine::GainRgbMax1Point(engine, 0.3, 0.3), 0, 0, 0);
}

TEST(ColorSystemExchange, TransferCurves)
{
    Engine engine;
    // The sRGB decode is odd-symmetric: −0.5 decodes to minus the value for 0.5.
    EXPECT_NEAR(Engine::SrgbToLinear(engine, -0.5), -0.214041, 1e-6);
    EXPECT_EQ(Engine::SrgbToLinear(engine, -0.5), -Engine::SrgbToLinear(engine, 0.5));
    // 0.03928 still takes the linear segment, x / 12.92.
    EXPECT_EQ(Engine::SrgbToLinear(engine, 0.03928), 0.03928 / 12.92);
    // 0.00304025 takes the power branch with exponent 1/2.4 and 0.003 the linear × 12.92 branch,
    // so the encode threshold lies between them.
    EXPECT_EQ(Engine::LinearToSrgb(engine, 0.00304025), 1.055 * std::pow(0.00304025, 0.4166666666666667) - 0.055);
    EXPECT_EQ(Engine::LinearToSrgb(engine, 0.003), 12.92 * 0.003);
    EXPECT_NEAR(Engine::LinearToSrgb(engine, Engine::SrgbToLinear(engine, -0.7)), -0.7, 1e-12);

    // A gamma above 1 selects the power curves, which are odd-symmetric too.
    engine.SetTransferGamma(2.2);
    EXPECT_EQ(engine.GetDecode(), &Engine::PowerToLinear);
    EXPECT_DOUBLE_EQ(engine.GetDecode()(engine, -0.5), -std::pow(0.5, 2.2));
    EXPECT_DOUBLE_EQ(engine.GetEncode()(engine, 0.25), std::pow(0.25, 1 / 2.2));
    // A negative gamma is not stored, since gamma stays 2.2, but the curves become linear.
    engine.SetTransferGamma(-1);
    EXPECT_EQ(engine.Gamma(), 2.2);
    EXPECT_EQ(engine.GetDecode(), &Engine::GammaLinear);
    engine.SetTransferGamma(0);  // a zero exponent would flatten every value: linear instead
    EXPECT_EQ(engine.GetEncode(), &Engine::GammaLinear);
    // Gamma 1 is stored and gives linear curves.
    engine.SetTransferGamma(1);
    EXPECT_EQ(engine.Gamma(), 1.0);
    EXPECT_EQ(engine.GetEncode(), &Engine::GammaLinear);
    engine.SetTransferSrgb();
    EXPECT_EQ(engine.GetDecode(), &Engine::SrgbToLinear);
    EXPECT_EQ(engine.GetEncode(), &Engine::LinearToSrgb);
}

TEST(ColorSystemExchange, PlaneMappers)
{
    RecordingPorts ports;
    Engine engine = EngineWithWhite(kD65White);
    // 0 to 1 maps x, y to u, v; 0 to 0 passes x, y through.
    engine.SelectPlaneMapper(0, 1);
    const Point2D uv = engine.MapToPlane(0.3127, 0.329, 0);
    EXPECT_NEAR(uv.x, 0.19783, 5e-6);
    EXPECT_NEAR(uv.y, 0.31221, 5e-6);
    engine.SelectPlaneMapper(0, 0);
    EXPECT_EQ(engine.MapToPlane(0.3127, 0.329, 0).x, 0.3127);

    // XYZ with a zero sum maps to the origin, not to a sentinel.
    engine.SelectPlaneMapper(3, 0);
    const Point2D zeroSum = engine.MapToPlane(1, -1, 0);
    EXPECT_EQ(zeroSum.x, 0.0);
    EXPECT_EQ(zeroSum.y, 0.0);
    EXPECT_EQ(engine.MapToPlane(20, 30, 50).y, 0.3);

    // Pixel = scale × plane + offset on each axis, so the L*a*b* origin lands at (100, 100).
    engine.SetPixelTransform(1, 100, 1, 100);
    engine.SelectPlaneMapper(5, 6);
    const PixelPoint centre = engine.MapToPixel(50, 0, 0);
    EXPECT_EQ(centre.x, 100);
    EXPECT_EQ(centre.y, 100);
    EXPECT_EQ(engine.MapToPlane(50, 3, 4).x, 3.0);

    // Polar cells: (C*, h) on the plane, (a*, b*) in pixels.
    engine.SelectPlaneMapper(3, 6);
    // Polar output: the plane gets C* and h, while the pixel uses a* + 100 and b* + 100,
    // truncated.
    const ColorTriple lab = ColorSystemExchange::ConvertXyzToLab(engine, 30, 20, 10);
    const Point2D ch = engine.MapToPlane(30, 20, 10);
    EXPECT_NEAR(ch.x, std::hypot(lab.second, lab.third), 1e-12);
    EXPECT_NEAR(ch.y, HueDegrees(lab.second, lab.third), 1e-12);
    const PixelPoint abPixel = engine.MapToPixel(30, 20, 10);
    EXPECT_EQ(abPixel.x, static_cast<int>(lab.second + 100));
    EXPECT_EQ(abPixel.y, static_cast<int>(lab.third + 100));

    // Truncation toward zero.
    engine.SetPixelTransform(1, 0, 1, 0);
    // −0.7 truncates to 0 and 1.9 to 1; a huge negative value clamps to INT_MIN.
    engine.SelectPlaneMapper(21, 5);
    EXPECT_EQ(engine.MapToPixel(-0.7, 1.9, 0).x, 0);
    EXPECT_EQ(engine.MapToPixel(-0.7, 1.9, 0).y, 1);
    EXPECT_EQ(engine.MapToPixel(-1e300, 0, 0).x, INT_MIN);

    EXPECT_TRUE(ports.MessageTexts().empty());
    // a*b* input on another plane: silently unchanged.
    engine.SelectPlaneMapper(21, 0);
    // Gives back the a*b* input unchanged.
    EXPECT_EQ(engine.MapToPlane(-0.7, 1.9, 0).x, -0.7);
    // 23 to 5 is accepted silently. The next three pairs have no mapper, so each shows the message
    // and the a*b* mapper stays.
    engine.SelectPlaneMapper(23, 5);
    EXPECT_TRUE(ports.MessageTexts().empty());
    engine.SelectPlaneMapper(3, 4);
    engine.SelectPlaneMapper(12, 0);
    engine.SelectPlaneMapper(0, 10);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>(3, "Function have not prepared was called."));
    EXPECT_EQ(engine.MapToPlane(-0.7, 1.9, 0).x, -0.7);  // still the a*b* pair

    // For output 7, each input from 0 to 9 maps to plane x 0.1, and pixel y = 20 × 0.1 + 7 = 9.
    engine.SetPixelTransform(10, 5, 20, 7);
    for (ScaleType input = 0; input <= 9; ++input) {
        engine.SelectPlaneMapper(input, 7);
        EXPECT_EQ(engine.MapToPlane(1, 2, 3).x, 0.1);
        EXPECT_EQ(engine.MapToPixel(1, 2, 3).y, 9);
    }
    // 7 to 9 maps to the origin, so pixel x is just the offset 5.
    engine.SelectPlaneMapper(7, 9);
    EXPECT_EQ(engine.MapToPlane(1, 2, 3).x, 0.0);
    EXPECT_EQ(engine.MapToPixel(1, 2, 3).x, 5);

    // A fresh engine has no mapper and answers zeros.
    Engine fresh;
    EXPECT_EQ(fresh.MapToPlane(1, 2, 3).x, 0.0);
    EXPECT_EQ(fresh.MapToPixel(1, 2, 3).y, 0);
}

TEST(ColorSystemExchange, HsvFormulas)
{
    // Hue wraps by 360, so 420 acts as 60 and −60 as 300 (magenta), but −420 answers zeros.
    ExpectTriple(HsvCylinderToRgb(420, 1, 1), 1, 1, 0, 1e-12);
    ExpectTriple(HsvCylinderToRgb(60, 1, 1), 1, 1, 0, 1e-12);
    ExpectTriple(HsvCylinderToRgb(-420, 1, 1), 0, 0, 0);
    ExpectTriple(HsvCylinderToRgb(-60, 1, 1), 1, 0, 1, 1e-12);
    // 700 reduces to 340, in the sector from 300, where blue is V(1 − S(h − 300)/60).
    ExpectTriple(HsvCylinderToRgb(700, 0.5, 0.8), 0.8, 0.4, 0.8 * (1 - 0.5 * (700.0 - 360 - 300) / 60), 1e-12);
    // Zero saturation gives the grey V on all three channels.
    ExpectTriple(HsvCylinderToRgb(123, 0, 0.4), 0.4, 0.4, 0.4);
    // Cone S is the chroma, so min = 0.8 − 0.5 = 0.3.
    ExpectTriple(HsvConeToRgb(240, 0.5, 0.8), 0.3, 0.3, 0.8, 1e-12);
    ExpectTriple(HsvConeToRgb(-500, 0.5, 0.8), 0, 0, 0);

    double maximum = -1, minimum = -1, hue = -1;
    // Yellow (1, 1, 0) has hue 60; black sets the hue to 0, overwriting the earlier 5.
    RgbToHueMinMax(1, 1, 0, maximum, minimum, hue);
    EXPECT_EQ(maximum, 1.0);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(hue, 60.0);
    hue = 5;
    RgbToHueMinMax(0, 0, 0, maximum, minimum, hue);
    EXPECT_EQ(hue, 0.0);
    // With blue largest, hue = 240 + 60(r − g) / chroma, where chroma is 0.9 − 0.2 = 0.7.
    RgbToHueMinMax(0.2, 0.5, 0.9, maximum, minimum, hue);
    EXPECT_NEAR(hue, 240 + 60 * (0.2 - 0.5) / 0.7, 1e-12);
    // With red largest, 60(g − b) / 0.7 is negative, so 360 is added.
    RgbToHueMinMax(0.9, 0.2, 0.5, maximum, minimum, hue);
    EXPECT_NEAR(hue, 360 + 60 * (0.2 - 0.5) / 0.7, 1e-12);

    // Points sit at radius S × V on the hue angle, with height V. Opposite hues at S = V = 1 are 2
    // apart, and radii 0.5 and 0.25 with a V step of 0.5 give √(0.25² + 0.5²).
    EXPECT_NEAR(HsvConeDistance({0, 1, 1}, {180, 1, 1}), 2.0, 1e-12);
    EXPECT_NEAR(HsvConeDistance({90, 0.5, 1}, {90, 0.5, 0.5}), std::hypot(0.25, 0.5), 1e-12);

    // Bytes are read blue, green, red: {0, 0, 255} comes out as hue 0 with S 1 and V 1, which is
    // √2 from black.
    const std::uint8_t red[3] = {0, 0, 255};
    const std::uint8_t black[3] = {0, 0, 0};
    ColorTriple redHsv, blackHsv;
    EXPECT_NEAR(RgbHsvConeDistance(red, black, redHsv, blackHsv), std::sqrt(2.0), 1e-12);
    ExpectTriple(redHsv, 0, 1, 1);
    ExpectTriple(blackHsv, 0, 0, 0);
}

}  // namespace
}  // namespace Brisol
