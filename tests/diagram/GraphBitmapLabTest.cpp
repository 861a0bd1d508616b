/*
 * Checks GraphBitmap::ResolveLabLightness, which takes a rule number, a clip switch and a*, b*,
 * then writes a lightness and an xy chromaticity back through its reference arguments. Every test
 * builds a D65 engine and compares the outputs with ColorSystemExchange's own Lab and xy
 * conversions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ColorSystemExchange.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// Sets both the white XYZ and its present flag, then returns the engine by value, so each test
// gets its own copy.
ColorSystemExchange D65Engine()
{
    ColorSystemExchange engine;
    engine.SetWhiteXyz({0.9505, 1.0, 1.089});
    engine.SetHasWhite(true);
    return engine;
}

TEST(GraphBitmapLab, LightnessRulesGiveTheirLightnessAndChromaticity)
{
    ColorSystemExchange engine = D65Engine();
    engine.SetFixedLightness(60.0);
    engine.SetLightnessEquation({0.001, 0.002, 0.1, -0.2, 0.003, 40.0});
    double l = 10.0;
    double x = 0.0;
    double y = 0.0;
    // Rule 0 is expected to give no result.
    EXPECT_FALSE(GraphBitmap::ResolveLabLightness(engine, 0, false, 10.0, 20.0, l, x, y));

    // Rule 1 takes the engine's fixed lightness of 60, and its chromaticity must equal a direct
    // Lab-to-xy conversion at 60 with the same a* and b*.
    ASSERT_TRUE(GraphBitmap::ResolveLabLightness(engine, 1, true, 10.0, 20.0, l, x, y));
    EXPECT_DOUBLE_EQ(l, 60.0);
    const ColorTriple at60 = ColorSystemExchange::ConvertLabToXy(engine, 60.0, 10.0, 20.0);
    EXPECT_DOUBLE_EQ(x, at60.first);
    EXPECT_DOUBLE_EQ(y, at60.second);

    // 0.001 a^2 + 0.002 a b + 0.1 a - 0.2 b + 0.003 b^2 + 40 at (10, 20).
    ASSERT_TRUE(GraphBitmap::ResolveLabLightness(engine, 8, true, 10.0, 20.0, l, x, y));
    // The terms sum to 38.7, which replaces the starting l of 10.
    EXPECT_NEAR(l, 0.1 + 0.4 + 1.0 - 4.0 + 1.2 + 40.0, 1e-12);
}

TEST(GraphBitmapLab, OtherRulesIterateToTheLightnessOfTheLiftedChromaticity)
{
    const ColorSystemExchange engine = D65Engine();
    double l = 50.0;
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(GraphBitmap::ResolveLabLightness(engine, 2, true, 10.0, 20.0, l, x, y));
    // The chromaticity, lifted by the engine's gain, has the lightness found and the same a*, b*.
    const ColorTriple lab = ColorSystemExchange::ConvertXyToLab(engine, x, y, 0.0);
    EXPECT_DOUBLE_EQ(lab.first, l);
    EXPECT_NEAR(lab.second, 10.0, 0.05);
    EXPECT_NEAR(lab.third, 20.0, 0.05);

    // A point that does not come back fails only with the clip.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // l is reset to 50 before each call, so both calls start from the same lightness as the first
    // one.
    l = 50.0;
    EXPECT_FALSE(GraphBitmap::ResolveLabLightness(engine, 2, true, nan, 20.0, l, x, y));
    l = 50.0;
    EXPECT_TRUE(GraphBitmap::ResolveLabLightness(engine, 2, false, nan, 20.0, l, x, y));
}

}  // namespace
}  // namespace Brisol
