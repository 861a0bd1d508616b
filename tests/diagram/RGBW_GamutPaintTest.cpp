// The RGBW gamut painter on real pixels: triangle kinds, the intra-space colour solve and fill,
// hatching, workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CSpaceXY.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "core/ProcessSharedValues.h"
#include "core/SaturatedInt.h"
#include "core/SmoothSpectrumLocus.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "render/ChromaScaleColor.h"
#include "render/GamutPixels.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// Tests of the RGBW gamut area painter on an xy chromaticity graph drawn on Qt canvases. Layout
// sizes the renderer to show 0..1 on both axes with y up, gives the engine sRGB rendering
// primaries, clears the layers and then calls SetPrimaries. Paint asserts that Prepare succeeds
// and leaves the gamut valid, then calls DrawArea. The tests check pixels against the exact
// triangle geometry, the solve from a chromaticity to levels, hatching outside the rendering
// gamut, and byte equality across worker counts. TearDown removes the canvas factory and resets
// the worker count to 1.
const dib_24b kBackground{40, 50, 60};

struct Chromaticities {
    Point2D r, g, b, w;
};
const Chromaticities kSrgb{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, {0.3127, 0.3290}};
// Both sets share one white chromaticity, so only the primaries differ; this red and green lie
// outside the sRGB triangle.
const Chromaticities kDciP3{{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}, {0.3127, 0.3290}};

// Primaries of an RGB system (columns scaled so that they sum to the white of luminance 1).
CSpaceXY SpaceOf(const Chromaticities& c)
{
    CSpaceXY space;
    // The final 1.0 is the white's luminance, which the primary columns are scaled to sum to.
    space.SetPrimaries(c.r.x, c.r.y, c.g.x, c.g.y, c.b.x, c.b.y, c.w.x, c.w.y, 1.0);
    return space;
}

Point2D ChromaticityOf(const ColorTriple& t)
{
    // Turns XYZ into chromaticity: x = X / (X + Y + Z), y = Y / (X + Y + Z).
    const double s = t.first + t.second + t.third;
    return {t.first / s, t.second / s};
}

// A renderer of size x size pixels whose graph box shows x and y from 0 to 1 (y up), on Qt
// canvases, with an sRGB rendering space in its engine.
class GamutPaintTest : public testing::Test {
protected:
    void SetUp() override { Layout(400); }
    void TearDown() override
    {
        InstallCanvasFactory(nullptr);
        WorkerThreadCount.Set(1);
    }

    void Layout(int size)
    {
        InstallCanvasFactory(&QtCanvasFactory());
        size_ = size;
        ASSERT_TRUE(renderer.SetLayout(size, size, 0, 0, size - 1, size - 1));
        renderer.SetScaleType(kScaleXy);
        renderer.SetOutputScaleType(kScaleXy);
        renderer.SetScales(1.0, 1.0, 1.0);
        renderer.SetAxisRanges(0.0, 1.0, 0.0, 1.0);
        renderer.SetAxisTransform();
        // The pixel transform is read from the renderer after SetAxisTransform, so it must follow
        // that call.
        renderer.Engine().SetPixelTransform(renderer.ScaleX(), renderer.OriginX(), renderer.ScaleY(),
                                            renderer.OriginY());
        const CSpaceXY srgb = SpaceOf(kSrgb);
        renderer.Engine().SetRgbPrimaries(srgb.RedColumn(), srgb.GreenColumn(), srgb.BlueColumn(), {});
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, size - 1, size - 1);
        renderer.LayerImage(GraphBitmap::Layer::Grid).FillBytes(0);
        renderer.SetGridBlend(0.0, 1.0, 0);
        renderer.SetDisplayColorEngine(&display);
        SetPrimaries(kSrgb);
        item.areaPainted = true;
        // With transmittance 0 the fill colour replaces the layer pixel as it is.
        item.fillSettings.transmittance = 0.0;
        item.lineShown = true;
    }

    void SetPrimaries(const Chromaticities& c)
    {
        item.scaleType = kScaleXy;
        item.pairs[RGBW_PlotData::kRed] = c.r;
        item.pairs[RGBW_PlotData::kGreen] = c.g;
        item.pairs[RGBW_PlotData::kBlue] = c.b;
        item.pairs[RGBW_PlotData::kWhite] = c.w;
    }

    void Paint()
    {
        ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
        ASSERT_TRUE(item.gamutValid);
        item.DrawArea(renderer);
    }

    std::vector<std::uint8_t> MainBytes()
    {
        std::vector<std::uint8_t> bytes;
        Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
        for (int y = 0; y < main.Height(); ++y) {
            bytes.insert(bytes.end(), main.Row(y), main.Row(y) + 3 * main.Width());
        }
        return bytes;
    }

    // Signed distance in pixels of a pixel from the pixel triangle of three chromaticities: positive
    // inside, the smallest over the three edges.
    double InsideDistance(const Chromaticities& c, int x, int y) const
    {
        // Maps a chromaticity to pixel coordinates through the renderer's axis transform.
        const auto px = [this](const Point2D& p) { return Point2D{renderer.PixelX(p.x), renderer.PixelY(p.y)}; };
        const Point2D corners[3] = {px(c.r), px(c.g), px(c.b)};
        // Twice the signed area; its sign shows the winding of the corners in pixel space, where y
        // runs down.
        const double area = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                            (corners[2].x - corners[0].x) * (corners[1].y - corners[0].y);
        double d = 1e300;
        for (int i = 0; i < 3; ++i) {
            const Point2D& a = corners[i];
            const Point2D& b = corners[(i + 1) % 3];
            const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
            // The cross product divided by the edge length is the signed distance to that edge's
            // line, negated for the other winding so inside is always positive.
            d = std::min(d, (area > 0 ? cross : -cross) / std::hypot(b.x - a.x, b.y - a.y));
        }
        return d;
    }

    RecordingPorts ports;
    GraphBitmap renderer{QtCanvasFactory()};
    ChromaticityFigure diagram;
    ChromaScaleColor display;
    RGBW_PlotData item;
    int size_ = 0;
};

TEST_F(GamutPaintTest, SolidTriangleCoversTheTriangleAndItsTransmittanceMixes)
{
    Layout(1000);
    item.fillKind = ItemFillKind::Solid;
    item.fillSettings.areaColour = 0x3080C0;
    Paint();
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    const dib_24b solid = ToDib(0x3080C0);
    int painted = 0;
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const bool isSolid = main.PixelAt(x, y) == solid;
            painted += isSolid ? 1 : 0;
            const double d = InsideDistance(kSrgb, x, y);
            // Pixels more than one pixel inside must be solid and those more than one pixel
            // outside must not; the band at the edge is left unchecked.
            if (d > 1.0) {
                ASSERT_TRUE(isSolid) << x << ", " << y;
            } else if (d < -1.0) {
                ASSERT_FALSE(isSolid) << x << ", " << y;
            }
        }
    }
    // 0.11205 is the sRGB triangle's xy area: 0.5 * |(-0.34)(-0.27) - (-0.49)(0.27)| = 0.5 *
    // 0.2241.
    const double expected = 0.11205 * renderer.ScaleX() * std::fabs(renderer.ScaleY());
    const double perimeter =
        (std::hypot(0.34, 0.27) + std::hypot(0.15, 0.54) + std::hypot(0.49, 0.27)) * renderer.ScaleX();
    EXPECT_NEAR(painted, expected, perimeter);

    // F 1 leaves the layer; F -1 inverts it.
    item.fillSettings.transmittance = 1.0;
    // With transmittance 1 a second paint must leave every byte unchanged.
    const std::vector<std::uint8_t> before = MainBytes();
    item.DrawArea(renderer);
    EXPECT_EQ(MainBytes(), before);
    item.fillSettings.transmittance = -1.0;
    item.DrawArea(renderer);
    // The expected inverse is 255 minus each channel of the solid colour, checked at a point
    // inside the triangle.
    const dib_24b inverse{static_cast<std::uint8_t>(255 - solid.blue), static_cast<std::uint8_t>(255 - solid.green),
                          static_cast<std::uint8_t>(255 - solid.red)};
    EXPECT_EQ(main.PixelAt(SaturatedInt(renderer.PixelX(0.36)), SaturatedInt(renderer.PixelY(0.33))), inverse);
}

TEST_F(GamutPaintTest, TriangleShadeCornerPixelTakesItsCornersColour)
{
    // A triangle whose corners fall exactly on pixels (256 pixels per unit).
    const Chromaticities corners{{0.625, 0.3125}, {0.3125, 0.625}, {0.125, 0.0625}, {0.3127, 0.3290}};
    // Size 257 maps 0..1 onto pixels 0..256, so red lands on (160, 80), green on (80, 160) and
    // blue on (32, 16); the rows are 256 - y because y points up.
    Layout(257);
    SetPrimaries(corners);
    item.fillKind = ItemFillKind::TriangleShade;
    item.fillSettings.shadeColours = {{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}};
    Paint();
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    EXPECT_EQ(main.PixelAt(160, 256 - 80), (dib_24b{0, 0, 255}));
    EXPECT_EQ(main.PixelAt(80, 256 - 160), (dib_24b{0, 255, 0}));
    EXPECT_EQ(main.PixelAt(32, 256 - 16), (dib_24b{255, 0, 0}));
}

TEST_F(GamutPaintTest, ChromaticFillPaintsBlackOutsideTheVisibleRegion)
{
    // The colour matching functions, spectrum locus, visible mask and visible region must all be
    // built before a chromatic fill can tell where the visible region ends.
    LoadColorMatchingFunctions(false, 2);
    BuildSmoothSpectrumLocus();
    display.SetSpectrumLocus(Spectral().smooth, Spectral().locusX[0], Spectral().locusY[0]);
    display.RefreshVisibleMask();
    renderer.SelectMappers(kScaleXy);
    renderer.BuildVisibleRegion();
    // The red primary at (0.9, 0.1) puts part of the triangle outside the visible region,
    // including the point checked below.
    SetPrimaries({{0.9, 0.1}, {0.3, 0.6}, {0.15, 0.06}, {0.3127, 0.3290}});
    item.fillKind = ItemFillKind::Chromatic;
    Paint();
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    EXPECT_EQ(main.PixelAt(SaturatedInt(renderer.PixelX(0.8)), SaturatedInt(renderer.PixelY(0.13))),
              (dib_24b{0, 0, 0}));
    const dib_24b inside = main.PixelAt(SaturatedInt(renderer.PixelX(0.33)), SaturatedInt(renderer.PixelY(0.33)));
    EXPECT_NE(inside, (dib_24b{0, 0, 0}));
    EXPECT_NE(inside, kBackground);
}

TEST_F(GamutPaintTest, LevelsOfTheItemsWhiteAreOneAndShowAsTenElevenths)
{
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    RGBW_PlotData::GamutPrimaries primaries;
    ASSERT_TRUE(item.ComputeGamutPrimaries(primaries));
    ColorTriple levels;
    ColorTriple xyz;
    item.intraFlag2 = true;  // maximum luminance: the levels as solved
    ASSERT_TRUE(item.ChromaticityToLevels(0.3127, 0.3290, primaries, levels, xyz));
    EXPECT_NEAR(levels.first, 1.0, 1e-9);
    EXPECT_NEAR(levels.second, 1.0, 1e-9);
    EXPECT_NEAR(levels.third, 1.0, 1e-9);
    item.intraFlag2 = false;
    ASSERT_TRUE(item.ChromaticityToLevels(0.3127, 0.3290, primaries, levels, xyz));
    ColorTriple rgb;
    bool inGamut = false;
    ASSERT_TRUE(item.ToRenderingRgb(xyz, rgb, inGamut));
    EXPECT_TRUE(inGamut);
    // With the flag off, the white's levels render at 10/11 instead of 1.
    EXPECT_NEAR(rgb.first, 10.0 / 11.0, 1e-8);
    EXPECT_NEAR(rgb.second, 10.0 / 11.0, 1e-8);
    EXPECT_NEAR(rgb.third, 10.0 / 11.0, 1e-8);
    GammaTable srgb;
    ApplyPaintGammaForm(srgb, RGBW_PlotData::kGammaSrgb, 0.0);
    std::uint8_t pixel[3] = {};
    const std::uint8_t clear[3] = {0, 0, 0};
    LinearPixelPainter(srgb, 0, 0.0).Paint(pixel, clear, rgb, 0.0);
    // Worked example: (10/11)^(1/2.4) is about 0.9611, then 1.055 * 0.9611 - 0.055 = 0.9589, and
    // 0.9589 * 255 is about 244.5, which rounds to 245.
    EXPECT_EQ(pixel[0], 245);
}

TEST_F(GamutPaintTest, LevelsJustBelowZeroPassWithinTheirTolerance)
{
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    RGBW_PlotData::GamutPrimaries primaries;
    ASSERT_TRUE(item.ComputeGamutPrimaries(primaries));
    item.intraFlag2 = true;  // levels with a largest value of 1 stay as they are
    struct Case {
        ColorTriple levels;
        bool passes;
    };
    // The first two cases show the tolerance lies between 5e-6 and 2e-5; the third shows it
    // applies to the third level as well.
    for (const Case& c : {Case{{-0.000005, 0.5, 1.0}, true}, Case{{-0.00002, 0.5, 1.0}, false},
                          Case{{0.5, 1.0, -0.00002}, false}}) {
        // The levels are mixed through the primary columns into XYZ, so the solve from its
        // chromaticity should recover them whether or not it passes.
        const ColorTriple mixed = {
            c.levels.first * primaries.rgb[0].first + c.levels.second * primaries.rgb[1].first +
                c.levels.third * primaries.rgb[2].first,
            c.levels.first * primaries.rgb[0].second + c.levels.second * primaries.rgb[1].second +
                c.levels.third * primaries.rgb[2].second,
            c.levels.first * primaries.rgb[0].third + c.levels.second * primaries.rgb[1].third +
                c.levels.third * primaries.rgb[2].third};
        const Point2D xy = ChromaticityOf(mixed);
        ColorTriple levels;
        ColorTriple xyz;
        EXPECT_EQ(item.ChromaticityToLevels(xy.x, xy.y, primaries, levels, xyz), c.passes) << c.levels.first;
        EXPECT_NEAR(levels.first, c.levels.first, 1e-9);
        EXPECT_NEAR(levels.third, c.levels.third, 1e-9);
    }
}

TEST_F(GamutPaintTest, BlackOffsetKeepsEveryLevelWithinRangeForEitherSign)
{
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    RGBW_PlotData::GamutPrimaries primaries;
    ASSERT_TRUE(item.ComputeGamutPrimaries(primaries));
    item.present[RGBW_PlotData::kBlack] = true;
    // A small black offset, added after the black primary is marked present.
    primaries.black = {0.01, 0.0105, 0.012};
    item.intraFlag2 = true;
    // Chromaticities all over the triangle and beyond: a success never has a level outside 0..1.
    int solved = 0;
    // A 30 by 30 grid of chromaticities, of which at least 50 must solve.
    for (double x = 0.1; x < 0.7; x += 0.02) {
        for (double y = 0.05; y < 0.65; y += 0.02) {
            ColorTriple levels;
            if (!item.SolveLevelsForChromaticity(x, y, primaries, 0, levels)) {
                continue;
            }
            ++solved;
            for (const double v : {levels.first, levels.second, levels.third}) {
                ASSERT_GE(v, -1e-12) << x << ", " << y;
                ASSERT_LE(v, 1.0 + 1e-12) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(solved, 50);
}

TEST_F(GamutPaintTest, IntraSpaceFillGivesTheSameBytesOnAnyWorkerCount)
{
    ChromaScaleColor dithered;
    // Dithering makes each pixel depend on its position, so equal bytes show that the split into
    // blocks and workers leaves the result unchanged.
    dithered.Gamma().SetDither(2);
    renderer.SetDisplayColorEngine(&dithered);
    renderer.SetPaintBlockSize(3);
    item.fillKind = ItemFillKind::IntraSpace;
    item.fillSettings.transmittance = 0.3;
    // Rows 100 and 101 of the grid layer become nonzero, so the blend with the grid takes part in
    // the fill.
    renderer.LayerImage(GraphBitmap::Layer::Grid).FillRect({9, 9, 9}, 0, 100, 399, 101);  // a grid line
    Paint();
    const std::vector<std::uint8_t> single = MainBytes();
    // Guards against a fill that wrote only zeros, which would make the comparisons below trivial.
    EXPECT_NE(single, std::vector<std::uint8_t>(single.size(), 0));
    for (const int workers : {2, 3, 8}) {
        // The background is restored before each paint, so only that paint's output is compared.
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, 399, 399);
        WorkerThreadCount.Set(workers);
        Paint();
        EXPECT_EQ(MainBytes(), single) << workers << " workers";
    }
}

TEST_F(GamutPaintTest, WiderGamutThroughSrgbIsHatchedOrClampedOutsideSrgb)
{
    SetPrimaries(kDciP3);
    item.fillKind = ItemFillKind::IntraSpace;
    item.intraReference = IntraSpaceReference::GraphArea;
    for (const bool hatch : {true, false}) {
        // The flag chooses between hatching and clamping for colours outside the rendering gamut.
        item.intraFlag1 = hatch;
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, 399, 399);
        Paint();
        Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
        const int cell = HatchCellSize(400, 400);
        int checked = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                // Only pixels more than one pixel inside the P3 triangle and more than one pixel
                // outside the sRGB triangle are checked.
                if (InsideDistance(kDciP3, x, y) <= 1.0 || InsideDistance(kSrgb, x, y) >= -1.0) {
                    continue;
                }
                ++checked;
                dib_24b expected = kBackground;
                // The expected hatch is the background with HatchPixel applied to its bytes,
                // starting at the blue channel.
                HatchPixel(&expected.blue, x, y, cell);
                if (hatch) {
                    ASSERT_EQ(main.PixelAt(x, y), expected) << x << ", " << y;
                } else {
                    // Without hatching the clamped fill must still paint over the background.
                    ASSERT_NE(main.PixelAt(x, y), kBackground) << x << ", " << y;
                }
            }
        }
        EXPECT_GT(checked, 100);
    }
}

TEST_F(GamutPaintTest, HsvAreasPaintNothing)
{
    item.fillKind = ItemFillKind::Solid;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    const std::vector<std::uint8_t> before = MainBytes();
    // Switching the output to an HSV cone after Prepare must leave the main layer unchanged.
    renderer.SetOutputScaleType(kScaleHsvCone);
    item.DrawArea(renderer);
    EXPECT_EQ(MainBytes(), before);
}

}  // namespace
}  // namespace Brisol
