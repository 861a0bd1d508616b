// The engine with an RGB system: primaries, black offset, HSV conversions and the RGB gains, and
// round trips between every pair of systems of one dimension.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/ColorFormulas.h"
#include "core/ColorSystemExchange.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

using Engine = ColorSystemExchange;

// The XYZ of the sRGB primaries (white D65, Y = 1).
constexpr ColorTriple kRed = {0.4124564, 0.2126729, 0.0193339};
constexpr ColorTriple kGreen = {0.3575761, 0.7151522, 0.1191920};
constexpr ColorTriple kBlue = {0.1804375, 0.0721750, 0.9503041};
// Each white component is the sum of the three primaries' components, so RGB (1, 1, 1) maps
// exactly to this white.
constexpr ColorTriple kWhite = {0.9504700, 1.0000001, 1.0888300};

// A tolerance of 0 demands exact equality.
void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected, double tolerance)
{
    EXPECT_NEAR(actual.first, expected.first, tolerance);
    EXPECT_NEAR(actual.second, expected.second, tolerance);
    EXPECT_NEAR(actual.third, expected.third, tolerance);
}

// Builds an engine with the sRGB primaries, no black offset ({}) and a valid sRGB white. Each call
// returns a new engine, so tests never share converter or model state.
Engine SrgbEngine()
{
    Engine engine;
    EXPECT_TRUE(engine.SetRgbPrimaries(kRed, kGreen, kBlue, {}));
    engine.SetWhiteXyz(kWhite);
    engine.SetHasWhite(true);
    return engine;
}

TEST(ColorSystemExchangeRgb, PrimariesAndBlackOffset)
{
    Engine engine = SrgbEngine();
    EXPECT_TRUE(engine.HasRgbSystem());
    // MatrixForward maps linear RGB to XYZ and MatrixInverse maps XYZ back to RGB.
    ExpectTriple(engine.MatrixForward(1, 1, 1), kWhite, 1e-12);
    ExpectTriple(engine.MatrixInverse(kGreen.first, kGreen.second, kGreen.third), {0, 1, 0}, 1e-12);
    EXPECT_TRUE(engine.BlackValid());
    // With no black offset, each reciprocal 1 / (1 − black) is exactly 1.
    ExpectTriple(engine.BlackReciprocal(), {1, 1, 1}, 0);

    // The black offset is the XYZ that RGB (0, 0, 0) maps to.
    const ColorTriple black = {0.01, 0.011, 0.012};
    ASSERT_TRUE(engine.SetRgbPrimaries(kRed, kGreen, kBlue, black));
    ExpectTriple(engine.MatrixForward(0, 0, 0), black, 0);
    ExpectTriple(engine.MatrixInverse(black.first, black.second, black.third), {0, 0, 0}, 1e-15);
    // BlackRgb is the offset expressed in RGB. Passing it forward adds the offset a second time,
    // which gives 2 × black.
    const ColorTriple blackRgb = engine.BlackRgb();
    ExpectTriple(engine.MatrixForward(blackRgb.first, blackRgb.second, blackRgb.third),
                 {2 * black.first, 2 * black.second, 2 * black.third}, 1e-12);
    EXPECT_NEAR(engine.BlackReciprocal().first, 1 / (1 - blackRgb.first), 1e-12);
    EXPECT_NEAR(engine.BlackComplement().third, 1 - blackRgb.third, 1e-15);

    // A primary with X = 0 inverts by pivoting.
    EXPECT_TRUE(engine.SetRgbPrimaries({0, 0.3, 0.1}, {0.5, 0, 0.2}, {0.2, 0.1, 0.9}, {}));

    // Copies take the system, not the derived black values.
    Engine copy;
    copy.CopyRgbSystem(engine);
    EXPECT_TRUE(copy.HasRgbSystem());
    EXPECT_EQ(copy.XyzToRgb(), engine.XyzToRgb());
    // The copy reports no valid black, because only the primaries' matrices are carried over.
    EXPECT_FALSE(copy.BlackValid());
}

TEST(ColorSystemExchangeRgb, SingularPrimariesClearTheSystem)
{
    Engine engine = SrgbEngine();
    // Two equal primaries make the matrix singular. SetRgbPrimaries fails, and the engine falls
    // back to the identity matrix with no RGB system.
    EXPECT_FALSE(engine.SetRgbPrimaries(kRed, kRed, kBlue, {}));
    EXPECT_FALSE(engine.HasRgbSystem());
    EXPECT_FALSE(engine.BlackValid());
    EXPECT_EQ(engine.XyzToRgb(), (Engine::Matrix3{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    // With no RGB system, every path that needs one answers zeros rather than using the identity
    // matrix.
    ExpectTriple(engine.XyzToHsv(0.3, 0.3, 0.3), {0, 0, 0}, 0);
    ExpectTriple(engine.HsvToXyz(30, 1, 1), {0, 0, 0}, 0);
    ExpectTriple(Engine::GainRgbMax1Point(engine, 0.3, 0.3), {0, 0, 0}, 0);
    engine.SelectConverter(5, 9);
    ExpectTriple(engine.Convert(50, 10, 10), {0, 0, 0}, 0);
}

TEST(ColorSystemExchangeRgb, HsvConversions)
{
    Engine engine = SrgbEngine();
    // XYZ black gives HSV (0, 0, 0) with no division by a zero maximum.
    ExpectTriple(engine.XyzToHsv(0, 0, 0), {0, 0, 0}, 0);
    ExpectTriple(engine.XyzToHsv(kWhite.first, kWhite.second, kWhite.third), {0, 0, 1}, 1e-9);
    const ColorTriple red = engine.XyzToHsv(kRed.first, kRed.second, kRed.third);
    EXPECT_NEAR(std::cos(red.first * kRadiansPerDegree), 1.0, 1e-12);  // 0 or just below 360
    EXPECT_NEAR(red.second, 1.0, 1e-9);
    EXPECT_NEAR(red.third, 1.0, 1e-9);
    // The cone model reports S as chroma (max − min), and the cylinder model reports S as chroma /
    // max. For this yellow, max = chroma = 0.5, so the cone gives S 0.5 and the cylinder gives S
    // 1.
    engine.SetOutputHsvCylinder(false);
    // Half-level yellow: S is the chroma in the cone model.
    const double half = Engine::SrgbToLinear(engine, 0.5);
    // SrgbToLinear decodes the encoded level 0.5, so V comes out as the encoded 0.5 and not the
    // linear value.
    const ColorTriple yellow = engine.MatrixForward(half, half, 0);
    ExpectTriple(engine.XyzToHsv(yellow.first, yellow.second, yellow.third), {60, 0.5, 0.5}, 1e-9);
    engine.SetOutputHsvCylinder(true);
    ExpectTriple(engine.XyzToHsv(yellow.first, yellow.second, yellow.third), {60, 1, 0.5}, 1e-9);
    ExpectTriple(engine.HsvToXyz(60, 1, 0.5), yellow, 1e-12);
    // The input model is a separate flag from the output model; with cone input, S 0.5 at V 0.5
    // gives the same yellow.
    engine.SetInputHsvCylinder(false);
    ExpectTriple(engine.HsvToXyz(60, 0.5, 0.5), yellow, 1e-12);

    // HSV to HSV on its own input side: unchanged while the models agree.
    ASSERT_NE(engine.SelectConverter(9, 9), nullptr);
    // Values outside 0..360 and 0..1 pass untouched, so the same-system path neither wraps nor
    // clamps.
    ExpectTriple(engine.Convert(400, 2, 3), {400, 2, 3}, 0);
    // Cylinder to cone multiplies S by V: 1 × 0.5 = 0.5.
    engine.SelectConverter(9, 8);
    ExpectTriple(engine.Convert(60, 1, 0.5), {60, 0.5, 0.5}, 1e-9);

    // HS disc input with the fixed value.
    engine.SetFixedValue(0.5);
    // The HS disc gives only two coordinates, so V comes from SetFixedValue. (0.5, √3/2) is radius
    // 1 at 60 degrees.
    engine.SelectConverter(23, 3);
    ExpectTriple(engine.Convert(0.5, std::sqrt(3.0) / 2, 0), yellow, 1e-9);
    engine.SelectConverter(9, 9);
    engine.SelectConverter(23, 0);
    // x, y output leaves 0 in the third slot, so the expected value is yellow's X/sum and Y/sum.
    const ColorTriple xy = engine.Convert(0.5, std::sqrt(3.0) / 2, 0);
    const double sum = yellow.first + yellow.second + yellow.third;
    ExpectTriple(xy, {yellow.first / sum, yellow.second / sum, 0}, 1e-9);
}

TEST(ColorSystemExchangeRgb, HsvInputUsesTheInputSidesSystem)
{
    // The item's HSV values are in a system whose red is the sRGB green.
    Engine item;
    ASSERT_TRUE(item.SetRgbPrimaries(kGreen, kRed, kBlue, {}));
    Engine working = SrgbEngine();
    // After linking, HSV input is read through the item's primaries. The item's red, hue 0, is
    // therefore the sRGB green, shown at hue 120.
    ASSERT_TRUE(working.LinkInputSide(item));
    working.SelectConverter(9, 9);
    ExpectTriple(working.Convert(0, 1, 1), {120, 1, 1}, 1e-9);
    // The working engine's input model governs, whatever the item's own flag says.
    item.SetInputHsvCylinder(true);
    working.SelectConverter(8, 3);
    // The item converted with the cone model, false, gives exactly the same XYZ. The item's own
    // cylinder flag stays set and is not used.
    ExpectTriple(working.Convert(0, 0.5, 1), item.HsvToXyzModel(0, 0.5, 1, false), 0);
    EXPECT_TRUE(item.InputHsvCylinder());
}

TEST(ColorSystemExchangeRgb, RgbGains)
{
    Engine engine = SrgbEngine();
    // The radius gain scales the chromaticity so that its linear RGB vector has length 1.
    const ColorTriple radius = Engine::GainRgbRadius1Point(engine, 0.3127, 0.329);
    const ColorTriple rgb = engine.MatrixInverse(radius.first, radius.second, radius.third);
    EXPECT_NEAR(std::sqrt(rgb.first * rgb.first + rgb.second * rgb.second + rgb.third * rgb.third), 1.0, 1e-12);
    // The max gain scales the largest RGB component to 1. At the red primary's rounded
    // chromaticity that gives the red primary, to 1e-6.
    const ColorTriple maxOne = Engine::GainRgbMax1Point(engine, 0.64, 0.33);
    ExpectTriple(maxOne, kRed, 1e-6);

    engine.SetHasWhite(false);
    const ColorTriple noWhite = Engine::GainRgbRadius1Point(engine, 0.3, 0.4);
    // Without a valid white the result equals (0.3, 0.4, 0.3) × 3.
    ExpectTriple(noWhite, {0.9, 1.2, 0.9}, 1e-12);
}

TEST(ColorSystemExchangeRgb, HsvGridRoundTrips)
{
    const auto& decode = SrgbDecodeTable();
    // Steps 0 to 4 give levels 0, 70, 140, 210 and 255 (4 × 70 = 280 is clamped), decoded by the
    // sRGB table: 125 colours, including the greys and black.
    const auto level = [&decode](int step) { return decode[static_cast<std::size_t>(std::min(255, step * 70))]; };
    for (int r = 0; r <= 4; ++r) {
        for (int g = 0; g <= 4; ++g) {
            for (int b = 0; b <= 4; ++b) {
                const ColorTriple rgb = {level(r), level(g), level(b)};
                double maximum = 0, minimum = 0, hue = 0;
                RgbToHueMinMax(rgb.first, rgb.second, rgb.third, maximum, minimum, hue);
                const double chroma = maximum - minimum;
                // Black has max 0, so its cylinder saturation is set to 0 to avoid 0/0.
                const double ratio = maximum > 0 ? chroma / maximum : 0;
                // Both models must rebuild the original RGB from the hue, chroma and max that
                // RgbToHueMinMax returns.
                ExpectTriple(HsvCylinderToRgb(hue, ratio, maximum), rgb, 1e-12);
                ExpectTriple(HsvConeToRgb(hue, chroma, maximum), rgb, 1e-12);
            }
        }
    }
}

// A value of `system` made from the XYZ of a random in-gamut colour.
ColorTriple RandomValue(Engine& maker, std::mt19937& random, ScaleType system)
{
    // Linear components from 0.05 upward keep the colour away from black. The maker's XYZ, system
    // 3, is then converted into the requested system.
    std::uniform_real_distribution<double> unit(0.05, 1.0);
    const ColorTriple xyz = maker.MatrixForward(unit(random), unit(random), unit(random));
    maker.SelectConverter(3, system);
    return maker.Convert(xyz.first, xyz.second, xyz.third);
}

bool IsAngle(ScaleType system, int component)
{
    // Angles compare modulo 360: component 0 of systems 8 and 9 (HSV) and component 2 (h) of
    // system 6 (L*C*h).
    return component == 0 ? (system == 8 || system == 9) : (component == 2 && system == 6);
}

TEST(ColorSystemExchangeRgb, RoundTripsThroughEveryPairOfOneDimension)
{
    // Pairs are formed only within a row: the chromaticity systems 0 to 2, and the three-component
    // systems 3, 5, 6, 8 and 9. The −1 entries only pad the shorter row and are skipped.
    const ScaleType groups[2][5] = {{0, 1, 2, -1, -1}, {3, 5, 6, 8, 9}};
    std::mt19937 random(12345);
    Engine maker = SrgbEngine();
    for (const auto& group : groups) {
        for (ScaleType input : group) {
            for (ScaleType output : group) {
                if (input < 0 || output < 0) {
                    continue;
                }
                Engine forward = SrgbEngine();
                Engine backward = SrgbEngine();
                // Backward takes forward as its input side, so both directions use the same
                // input-side settings.
                ASSERT_TRUE(backward.LinkInputSide(forward));
                ASSERT_NE(forward.SelectConverter(input, output), nullptr);
                ASSERT_NE(backward.SelectConverter(output, input), nullptr);
                for (int i = 0; i < 50; ++i) {
                    const ColorTriple value = RandomValue(maker, random, input);
                    const ColorTriple there = forward.Convert(value.first, value.second, value.third);
                    const ColorTriple back = backward.Convert(there.first, there.second, there.third);
                    const double in[3] = {value.first, value.second, value.third};
                    const double out[3] = {back.first, back.second, back.third};
                    for (int k = 0; k < 3; ++k) {
                        // The tolerance is relative, 1e-8 × (1 + |value|). For angles the shorter
                        // way round counts: 359.9 against 0.1 differs by 0.2.
                        double difference = std::fabs(in[k] - out[k]);
                        if (IsAngle(input, k)) {
                            difference = std::fmin(difference, 360.0 - difference);
                        }
                        EXPECT_LT(difference, 1e-8 * (1.0 + std::fabs(in[k])))
                            << input << " -> " << output << " -> " << input << " component " << k;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
