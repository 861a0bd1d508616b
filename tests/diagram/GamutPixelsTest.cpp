/*
 * Tests the pixel helpers behind gamut filling: the near-white normalisation, the tolerance of the
 * rendering gamut, fill transmittance, hatch cells, corner-colour mixing, and the painter that
 * encodes pixels or mixes them with lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/SrgbTables.h"
#include "render/GamutPixels.h"

namespace Brisol {
namespace {

TEST(GamutPixelsTest, NearWhiteRuleKeepsSaturatedColoursAndBringsGreyToTenElevenths)
{
    double r = 1.0, g = 0.7, b = 0.0;
    // A saturated colour with one channel at 0 is left as it is.
    NormalizeDisplayRgb(r, g, b);
    EXPECT_DOUBLE_EQ(r, 1.0);
    EXPECT_DOUBLE_EQ(g, 0.7);
    EXPECT_DOUBLE_EQ(b, 0.0);

    r = g = b = 1.0;
    // Pure white is scaled down to 10/11 in every channel.
    NormalizeDisplayRgb(r, g, b);
    EXPECT_NEAR(r, 10.0 / 11.0, 1e-15);
    EXPECT_NEAR(g, 10.0 / 11.0, 1e-15);
    EXPECT_NEAR(b, 10.0 / 11.0, 1e-15);

    r = 0.5, g = 0.4, b = 0.45;
    // Every channel is scaled by the same factor, so the ratios of this near-grey colour stay the
    // same.
    NormalizeDisplayRgb(r, g, b);
    const double factor = (std::sqrt(0.1 / 0.30000000000000004) + 10.0) / 11.0 / 0.5;
    EXPECT_NEAR(r, 0.5 * factor, 1e-14);
    EXPECT_NEAR(g, 0.4 * factor, 1e-14);
    EXPECT_NEAR(b, 0.45 * factor, 1e-14);

    r = g = b = 0.0;
    // Black stays black; the channels do not turn to NaN.
    NormalizeDisplayRgb(r, g, b);
    EXPECT_EQ(r + g + b, 0.0);
}

TEST(GamutPixelsTest, RenderingGamutExcludesItsLimits)
{
    EXPECT_TRUE(IsInsideRenderingGamut({0.0, 0.5, 1.0}));
    // Values up to just under 1e-8 beyond 0 and 1 count as inside.
    EXPECT_TRUE(IsInsideRenderingGamut({-0.9e-8, 0.5, 1.000000009}));
    // At 1e-8 beyond a limit a value falls outside.
    EXPECT_FALSE(IsInsideRenderingGamut({0.5, 1.00000001, 0.5}));
    EXPECT_FALSE(IsInsideRenderingGamut({-1e-8, 0.5, 0.5}));
}

TEST(GamutPixelsTest, FillTransmittanceReplacesKeepsOrInverts)
{
    for (const int o : {0, 17, 128, 255}) {
        const auto below = static_cast<std::uint8_t>(o);
        // Transmittance 0 replaces the pixel below with the fill.
        EXPECT_EQ(MixFillByte(200.0, below, 0.0), 200);
        // Transmittance 1 keeps the pixel below.
        EXPECT_EQ(MixFillByte(200.0, below, 1.0), below);
        // Transmittance -1 inverts the pixel below, whatever the fill.
        EXPECT_EQ(MixFillByte(200.0, below, -1.0), 255 - o);
    }
    // The fill value is clamped to 0..255 before it is used.
    EXPECT_EQ(MixFillByte(300.0, 0, 0.0), 255);
    EXPECT_EQ(MixFillByte(-3.0, 0, 0.0), 0);
}

TEST(GamutPixelsTest, HatchCellsFollowTheLayerSizeAndStartLightened)
{
    // The hatch cell grows with the layer: 5 pixels at 900 × 600, 2 at 200 × 200.
    EXPECT_EQ(HatchCellSize(900, 600), 5);
    EXPECT_EQ(HatchCellSize(200, 200), 2);
    std::uint8_t lightened[3] = {0, 100, 255};
    // The cell at 0,0 is lightened halfway to white: (0 + 255) / 2 = 127 and (100 + 255) / 2 =
    // 177.
    HatchPixel(lightened, 0, 0, 5);
    EXPECT_EQ(lightened[0], 127);
    EXPECT_EQ(lightened[1], 177);
    EXPECT_EQ(lightened[2], 255);
    std::uint8_t darkened[3] = {0, 100, 255};
    // Five pixels to the right, with a cell of 5, the next cell is darkened to half: 100 gives 50
    // and 255 gives 127.
    HatchPixel(darkened, 5, 0, 5);
    EXPECT_EQ(darkened[1], 50);
    EXPECT_EQ(darkened[2], 127);
}

TEST(GamutPixelsTest, CornerMixOfOneCornerIsThatCornersColour)
{
    const std::array<std::array<std::uint8_t, 3>, 3> corners = {{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}};
    const ColorViewPaintCondition condition;
    // With all the weight on the second corner, its colour comes out unchanged.
    const std::array<double, 3> green = MixCornerColours(condition, 0.0, 3.0, 0.0, corners);
    EXPECT_DOUBLE_EQ(green[0], 0.0);
    EXPECT_DOUBLE_EQ(green[1], 255.0);
    EXPECT_DOUBLE_EQ(green[2], 0.0);
    // Equal weights are darkened by the paint condition: (d^0.625 + s) / (s + 1) with d = 0.
    const std::array<double, 3> grey = MixCornerColours(condition, 1.0, 1.0, 1.0, corners);
    EXPECT_NEAR(grey[0], 255.0 * 10.0 / 11.0, 1e-9);
}

TEST(GamutPixelsTest, PainterEncodesOpaquelyOnTheKeyAndMixesWithGridLines)
{
    GammaTable gamma;
    // Paint form 0 with no gain; the painter below uses 7 as its key byte and 0.5 as its mixing
    // weight.
    ApplyPaintGammaForm(gamma, 0, 0.0);
    const LinearPixelPainter painter(gamma, 7, 0.5);
    std::uint8_t pixel[3] = {1, 2, 3};
    const std::uint8_t clear[3] = {7, 0, 0};
    // The first byte of the pixel below is the key 7, so the colour is encoded opaquely: 10/11
    // becomes 245.
    painter.Paint(pixel, clear, {10.0 / 11.0, 10.0 / 11.0, 10.0 / 11.0}, 0.0);
    EXPECT_EQ(pixel[0], 245);
    EXPECT_EQ(pixel[2], 245);
    const std::uint8_t line[3] = {0, 0, 0};
    // A black grid pixel is not the key, so white is mixed with it at half weight in linear light,
    // which gives the byte of 0.5.
    painter.Paint(pixel, line, {1.0, 1.0, 1.0}, 0.0);
    EXPECT_EQ(pixel[0], EncodeLinearToByte(0.5));
}

}  // namespace
}  // namespace Brisol
