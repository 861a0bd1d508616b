// RGBW gamut fills of CIELAB areas: the top of the gamut, the choice of fill and the striped fills.
#include <gtest/gtest.h>

#include <vector>

#include "core/ColorFormulas.h"
#include "core/ProcessSharedValues.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "render/ChromaScaleColor.h"
#include "render/GraphBitmap.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// Tests of the RGBW item's gamut painting on a CIELAB a*b* area. They cover the search for the
// lightness at the top of the gamut solid, fills of a slice at the gamut top or at a fixed
// lightness, the white needed for the intra-space fill, and the zero-lightness path. The fixture
// gives the renderer a Lab layout and gives the item XYZ primaries whose white is their sum; each
// test changes a few fields, then checks returned values or main-layer bytes. The worker tests
// paint once on one worker, restore the background, paint on eight and compare bytes; TearDown
// sets the count back to 1 so later tests start single-threaded.
const ColorTriple kRed{0.4124, 0.2126, 0.0193};
const ColorTriple kGreen{0.3576, 0.7152, 0.1192};
const ColorTriple kBlue{0.1805, 0.0722, 0.9505};
// The white is the sum of the primaries, so levels (1, 1, 1) give it exactly; its Y is 0.2126 +
// 0.7152 + 0.0722 = 1.
const ColorTriple kWhite{0.4124 + 0.3576 + 0.1805, 0.2126 + 0.7152 + 0.0722, 0.0193 + 0.1192 + 0.9505};
const dib_24b kBackground{40, 50, 60};

// An item of sRGB tristimulus primaries whose white is R + G + B, on a 300 x 300 CIELAB area
// showing a* and b* from -120 to 120.
class GamutLabTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.SetLayout(300, 300, 0, 0, 299, 299));
        renderer.SetScaleType(kScaleLab);
        renderer.SetOutputScaleType(kScaleLab);
        renderer.SetAxisRanges(-120.0, 120.0, -120.0, 120.0);
        renderer.SetAxisTransform();
        renderer.SetDisplayColorEngine(&display);
        // Filling the main layer with the background lets a test tell painted pixels from
        // untouched ones; the grid and frame layers are zeroed.
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, 299, 299);
        renderer.LayerImage(GraphBitmap::Layer::Grid).FillBytes(0);
        renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(0);
        item.scaleType = kScaleXyz;
        item.workingScaleType = kScaleXyz;
        item.triples[RGBW_PlotData::kRed] = kRed;
        item.triples[RGBW_PlotData::kGreen] = kGreen;
        item.triples[RGBW_PlotData::kBlue] = kBlue;
        item.triples[RGBW_PlotData::kWhite] = kWhite;
        // Runs only after all four triples are set.
        item.LoadInputs();
        item.engine.SetHasWhite(true);
        item.engine.SetWhiteXyz(kWhite);
        item.engine.SetRgbPrimaries(kRed, kGreen, kBlue, {});
        item.areaScaleType = kScaleLab;
        item.areaGainMethod = 5;
        item.fillKind = ItemFillKind::IntraSpace;
    }
    void TearDown() override { WorkerThreadCount.Set(1); }

    // Copies 3 * width bytes per row, so any row padding stays out of the comparison.
    std::vector<std::uint8_t> MainBytes()
    {
        std::vector<std::uint8_t> bytes;
        Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
        for (int y = 0; y < main.Height(); ++y) {
            bytes.insert(bytes.end(), main.Row(y), main.Row(y) + 3 * main.Width());
        }
        return bytes;
    }

    RecordingPorts ports;
    test::RecordingFactory factory;
    GraphBitmap renderer{factory};
    ChromaticityFigure diagram;
    ChromaScaleColor display;
    RGBW_PlotData item;
    // The corners at ±110 lie inside the ±120 axes, so the fill stays within the image.
    const std::vector<Point2D> square{{-110.0, -110.0}, {110.0, -110.0}, {110.0, 110.0}, {-110.0, 110.0}};
};

TEST_F(GamutLabTest, TopOfTheGrayAxisIsTheWhitesLightness)
{
    RGBW_PlotData::GamutTopSearch search;
    ASSERT_TRUE(item.PrepareGamutTopSearch(search));
    ColorTriple levels;
    Point2D reference;
    // At a* = b* = 0 the top is the white itself: L* 100, first level 1, and a reference x equal
    // to the white's chromaticity x.
    EXPECT_NEAR(item.FindGamutTopLightness(search, 0.0, 0.0, 0.0, false, levels, reference), 100.0, 1e-5);
    EXPECT_NEAR(levels.first, 1.0, 1e-5);
    EXPECT_NEAR(reference.x, kWhite.first / (kWhite.first + kWhite.second + kWhite.third), 1e-5);
    // With 99.9 and true as arguments the same top is found, within a looser tolerance.
    EXPECT_NEAR(item.FindGamutTopLightness(search, 0.0, 0.0, 99.9, true, levels, reference), 100.0, 2e-5);

    // The colour (1, 0.5, 0.5) lies on the top: its own lightness comes back.
    const ColorTriple xyz = {kRed.first + 0.5 * (kGreen.first + kBlue.first),
                             kRed.second + 0.5 * (kGreen.second + kBlue.second),
                             kRed.third + 0.5 * (kGreen.third + kBlue.third)};
    // Worked example: Y = 0.2126 + 0.5 * 0.7874 = 0.6063 against a white Y of 1, and 116 *
    // 0.6063^(1/3) - 16 gives about 82.18.
    const ColorTriple lab = XyzRatioToLab(xyz.first / kWhite.first, xyz.second / kWhite.second, xyz.third / kWhite.third);
    EXPECT_NEAR(lab.first, 82.18, 0.01);
    EXPECT_NEAR(item.FindGamutTopLightness(search, lab.second, lab.third, 0.0, false, levels, reference), lab.first,
                1e-3);
    EXPECT_NEAR(levels.first, 1.0, 1e-4);
    // Far outside every colour of the gamut there is no lightness.
    EXPECT_EQ(item.FindGamutTopLightness(search, 400.0, 400.0, 0.0, false, levels, reference), 0.0);
}

TEST_F(GamutLabTest, TopFillGivesEqualBytesOnOneAndEightWorkers)
{
    // The renderer and the item are both given block size 2.
    renderer.SetPaintBlockSize(2);
    item.blockSize = 2;
    item.FillCielabSlice(renderer, square.data(), static_cast<int>(square.size()));
    const std::vector<std::uint8_t> single = MainBytes();
    // The centre (the grey axis) is painted with the near-white level of the white.
    EXPECT_NE(renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(150, 150), kBackground);
    renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, 299, 299);
    WorkerThreadCount.Set(8);
    item.FillCielabSlice(renderer, square.data(), static_cast<int>(square.size()));
    EXPECT_EQ(MainBytes(), single);
}

TEST_F(GamutLabTest, FixedLightnessFillGivesEqualBytesOnOneAndEightWorkers)
{
    item.sliceLightness = 60.0;
    // The item and the engine are given the same lightness of 60.
    renderer.Engine().SetFixedLightness(60.0);
    item.FillFixedLightness(renderer, square.data(), static_cast<int>(square.size()));
    const std::vector<std::uint8_t> single = MainBytes();
    EXPECT_NE(renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(150, 150), kBackground);
    renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, 299, 299);
    WorkerThreadCount.Set(8);
    item.FillFixedLightness(renderer, square.data(), static_cast<int>(square.size()));
    EXPECT_EQ(MainBytes(), single);
}

TEST_F(GamutLabTest, IntraSpaceNeedsAWhite)
{
    EXPECT_TRUE(item.MeetsLabWhiteRequirement());
    item.inputMode = kRgbwPairs;
    item.pairs[RGBW_PlotData::kWhite] = {};
    EXPECT_FALSE(item.MeetsLabWhiteRequirement());
    // Switching back to triples with the white cleared still passes, because the three primaries
    // remain.
    item.inputMode = kRgbwTriples;
    item.triples[RGBW_PlotData::kWhite] = {};
    EXPECT_TRUE(item.MeetsLabWhiteRequirement());  // R, G and B each have a value
    // A red with zero X and Y makes the check fail again.
    item.triples[RGBW_PlotData::kRed] = {0.0, 0.0, 0.5};
    EXPECT_FALSE(item.MeetsLabWhiteRequirement());
}

TEST_F(GamutLabTest, ZeroLightnessSliceShowsTheErrorAndFillsTheTriangle)
{
    item.plot = true;
    item.areaPainted = true;
    item.gamutValid = true;
    item.allPrimaries = true;
    item.fillKind = ItemFillKind::Solid;
    item.fillSettings.areaColour = 0x0000FF;
    item.areaGainMethod = 1;
    // A fixed lightness of 0 is what produces the error message checked below.
    renderer.Engine().SetFixedLightness(0.0);
    value2DPointArray run;
    run.points = {{80.0, 60.0}, {-80.0, 80.0}, {70.0, -100.0}};
    item.polylines = {run};
    item.PaintGamut(renderer);
    ASSERT_FALSE(ports.Messages().empty());
    EXPECT_EQ(ports.Messages().front().text, "Error :  Lightness is Zero");
    // The triangle of the primaries on the a*b* plane holds the grey axis.
    EXPECT_EQ(renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(150, 150), (dib_24b{0, 0, 255}));

    // On an L*C*h area the triangle kinds run as well; on HSV areas nothing is painted.
    renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, 299, 299);
    // The snapshot is taken after the background reset, so the next two paints are compared with
    // an unpainted layer.
    const std::vector<std::uint8_t> before = MainBytes();
    renderer.SetOutputScaleType(kScaleLch);
    item.areaScaleType = kScaleLch;
    item.PaintGamut(renderer);
    EXPECT_NE(MainBytes(), before);
    renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, 299, 299);
    // On an HSV cylinder area the bytes must stay as they were.
    renderer.SetOutputScaleType(kScaleHsvCylinder);
    item.PaintGamut(renderer);
    EXPECT_EQ(MainBytes(), before);
}

}  // namespace
}  // namespace Brisol
