/*
 * Checks the point item's polygon fill, PaintAreaColors, on a 240 x 160 recording renderer whose
 * main layer starts as one flat background and whose frame layer holds per-pixel outline and claim
 * bits. Each test marks the polygon's edge in the frame layer with MarkOutline, calls Fill, then
 * compares every main-layer pixel with what IsPointInPolygon says for that pixel mapped back to
 * diagram coordinates. Tests that loop over cases call SetUp again, so the layers, the worker
 * count and the display engine start each case from the same state. The derived fixture swaps in a
 * locus-aware engine for the fills that compute visible colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/ColorSystemExchange.h"
#include "core/ObserverTables.h"
#include "core/PlaneNumerics.h"
#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"
#include "core/ProcessSharedValues.h"
#include "core/ScaleType.h"
#include "core/SmoothSpectrumLocus.h"
#include "model/PointAreaFill.h"
#include "model/PointChromaData.h"
#include "platform/ProgressPort.h"
#include "render/ChromaScaleColor.h"
#include "render/GammaTable.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// Keeps every percent a fill reports, in order, and drops captions and stage changes, so tests can
// check the sequence that starts at 0 and never falls.
class PercentLog final : public ProgressPort {
public:
    void SetPercent(int percent) override { percents.push_back(percent); }
    void SetCaption(int, std::string_view) override {}
    void NextStage() override {}
    std::vector<int> percents;
};

constexpr int kWidth = 240;
constexpr int kHeight = 160;
// Components run blue, green, red (see the transmittance test), and none of them is 0 or 255, so
// any painted byte shows up as a change.
const dib_24b kBackground{40, 50, 60};

// A renderer of 240 x 160 pixels mapping the unit square onto the whole bitmap (y up).
class PointAreaFillTest : public test::RecordingRendererTest {
protected:
    // Every test loop calls this again, so each step here sets a fixed start state rather than
    // relying on construction.
    void SetUp() override
    {
        ASSERT_TRUE(renderer.SetLayout(kWidth, kHeight, 0, 0, kWidth - 1, kHeight - 1));
        // The unit square spans the whole layout, so one pixel is about 1/240 of x and 1/160 of y;
        // the transform is applied after the ranges so DiagramX and PixelX use them.
        renderer.SetAxisRanges(0.0, 1.0, 0.0, 1.0);
        renderer.SetAxisTransform();
        renderer.SetPaintRect({0, 0, kWidth - 1, kHeight - 1});
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, kWidth - 1, kHeight - 1);
        // A zeroed frame layer has no outline or claimed bit anywhere; only MarkOutline sets them
        // afterwards.
        renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(0);
        // With this colour a solid fill is expected to write {0, 0, 255}, red alone in blue,
        // green, red order.
        item.fillSettings.areaColour = 255;
        // One worker is the reference that the worker-count tests compare several workers against.
        WorkerThreadCount.Set(1);
        // A display engine of its own: what earlier renders left on the process's engine stays out.
        renderer.SetDisplayColorEngine(&freshDisplay);
    }
    // Tests raise the worker count to 8, and the count is process-wide, so it is put back for
    // whatever runs next.
    void TearDown() override { WorkerThreadCount.Set(1); }

    ChromaScaleColor freshDisplay;

    // Tests the pixel's diagram coordinates, the same point the fill is expected to test, so the
    // fixture's prediction and the fill agree pixel by pixel.
    bool Inside(const std::vector<Point2D>& polygon, int x, int y) const
    {
        return IsPointInPolygon({renderer.DiagramX(x), renderer.DiagramY(y)}, polygon.data(), polygon.size());
    }

    // The outline mask as DrawToMask leaves it: the outline bit on every pixel at the polygon's edge.
    void MarkOutline(const std::vector<Point2D>& polygon)
    {
        Bitmap24& frame = renderer.LayerImage(GraphBitmap::Layer::Frame);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // A pixel is an edge when any in-bitmap neighbour of the 3 x 3 block lies on the
                // other side of the boundary, so both pixels across each crossing get the bit; for
                // example, inside at x and outside at x + 1 marks both.
                const bool in = Inside(polygon, x, y);
                bool edge = false;
                for (int dy = -1; dy <= 1 && !edge; ++dy) {
                    for (int dx = -1; dx <= 1 && !edge; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        edge = nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight && Inside(polygon, nx, ny) != in;
                    }
                }
                if (edge) {
                    // The outline bit sits in the first byte of the frame pixel, while the claimed
                    // bit is tested in the third byte, so the two marks never share a byte.
                    frame.Row(y)[3 * x] |= kOutlineBit;
                }
            }
        }
    }

    void Fill(const std::vector<Point2D>& polygon)
    {
        item.PaintAreaColors(renderer, polygon.data(), static_cast<int>(polygon.size()));
    }

    // Copies only the 3 * kWidth bytes of each row, leaving out any row padding, so two snapshots
    // compare with == regardless of stride.
    std::vector<std::uint8_t> MainBytes()
    {
        std::vector<std::uint8_t> bytes;
        Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
        for (int y = 0; y < kHeight; ++y) {
            bytes.insert(bytes.end(), main.Row(y), main.Row(y) + 3 * kWidth);
        }
        return bytes;
    }

    PointChromaData item;
    // The diamond covers about 0.312 of the unit square, roughly 12,000 of the 38,400 pixels; its
    // fourth vertex is off the axis of symmetry so no edge runs along a pixel row or column.
    const std::vector<Point2D> diamond{{0.5, 0.1}, {0.9, 0.5}, {0.5, 0.9}, {0.12, 0.47}};
    // The square's corners (0.7, 0.3) and (0.7, 0.7) fall on the diamond's edges and (0.3, 0.7)
    // lies just outside it, so after the diamond is claimed a few square pixels are still left to
    // paint.
    const std::vector<Point2D> square{{0.3, 0.3}, {0.7, 0.3}, {0.7, 0.7}, {0.3, 0.7}};
};

TEST_F(PointAreaFillTest, SolidFillSetsExactlyTheCoveredPixels)
{
    // Block sizes 3 and 4 do not divide 240 or 160 evenly, so the last blocks of each row and
    // column are partial and must still match pixel for pixel.
    for (const int block : {1, 3, 4}) {
        // Resets the layers between block sizes, since the previous fill has already painted the
        // diamond.
        SetUp();
        renderer.SetPaintBlockSize(block);
        MarkOutline(diamond);
        Fill(diamond);
        Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
        int covered = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const dib_24b expected = Inside(diamond, x, y) ? dib_24b{0, 0, 255} : kBackground;
                covered += Inside(diamond, x, y) ? 1 : 0;
                ASSERT_EQ(main.PixelAt(x, y), expected) << "block " << block << " at " << x << ", " << y;
            }
        }
        // Guards against a polygon that covers too few pixels for the per-pixel comparison to mean
        // anything.
        EXPECT_GT(covered, 5000);
    }
}

// Renders set their encoder on the display-colour engine that every renderer of the process
// shares (a dither, table encoders, the curve of an HSV background): a fill afterwards, on another
// renderer, paints the bytes it paints in a process that never rendered.
TEST_F(PointAreaFillTest, AFillAfterARenderPaintsWhatItPaintsWithout)
{
    MarkOutline(diamond);
    Fill(diamond);
    // The reference bytes are taken before any render in this test touches the shared engine.
    const std::vector<std::uint8_t> alone = MainBytes();
    ChromaticityFigure example;
    ASSERT_TRUE(example.LoadText(std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd", true));
    // Returns the index of the first area whose scale type is in the list, or -1, which the loop
    // asserts against before using it.
    const auto areaOfType = [&example](std::initializer_list<int> types) {
        for (int i = 0; i < example.AreaCount(); ++i) {
            const int type = example.areas[static_cast<std::size_t>(i)].scaleType;
            if (std::find(types.begin(), types.end(), type) != types.end()) {
                return i;
            }
        }
        return -1;
    };
    // Each case puts a different encoder on the shared engine: a dither cell size together with
    // the high-precision or table path.
    const struct {
        const char* what;
        int area;
        int ditherCell;
        bool highPrecision;
    } cases[] = {
        {"x,y, dither cell 1", areaOfType({kScaleXy}), 1, true},
        {"x,y, dither cell 3, table encoders", areaOfType({kScaleXy}), 3, false},
        {"HSV, dither cell 2", areaOfType({kScaleHsvCone, kScaleHsvCylinder}), 2, true},
    };
    for (const auto& c : cases) {
        ASSERT_GE(c.area, 0) << c.what;
        example.currentArea = c.area;
        example.dithering = true;
        example.ditherCell = c.ditherCell;
        // A second renderer from the same factory does the render, so only state shared through
        // the process can reach this fixture's fill.
        GraphBitmap other(factory);
        other.SetHighPrecision(c.highPrecision);
        ASSERT_TRUE(other.Initialize(example, 200, 200)) << c.what;
        ASSERT_TRUE(other.Render(example, nullptr, false)) << c.what;
        // Restores the background, the frame and the fixture's own engine, so the following fill
        // must reproduce the reference bytes exactly.
        SetUp();
        MarkOutline(diamond);
        Fill(diamond);
        EXPECT_EQ(MainBytes(), alone) << c.what;
    }
}

TEST_F(PointAreaFillTest, MarkingFillClaimsThePixelsAndASecondFillSkipsThem)
{
    // An overlap fill only marks pixels as claimed; the two outlines are both drawn first so that
    // each fill sees its own edge.
    item.fillKind = ItemFillKind::Overlap;
    MarkOutline(diamond);
    MarkOutline(square);
    const std::vector<std::uint8_t> before = MainBytes();
    Fill(diamond);
    EXPECT_EQ(MainBytes(), before);
    Bitmap24& frame = renderer.LayerImage(GraphBitmap::Layer::Frame);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The claimed bit in the third byte of a frame pixel must be set on exactly the pixels
            // inside the diamond, and on no others.
            ASSERT_EQ((frame.Row(y)[3 * x + 2] & kClaimedBit) != 0, Inside(diamond, x, y)) << x << ", " << y;
        }
    }
    item.fillKind = ItemFillKind::Solid;
    // The solid fill of the square paints only the pixels the diamond fill did not claim, the
    // corner slivers noted at the square's declaration.
    Fill(square);
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool painted = Inside(square, x, y) && !Inside(diamond, x, y);
            const dib_24b expected = painted ? dib_24b{0, 0, 255} : kBackground;
            ASSERT_EQ(main.PixelAt(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(PointAreaFillTest, TransmittanceBlendsWithThePixelsBelow)
{
    MarkOutline(square);
    item.fillSettings.transmittance = 1.0;  // k = 0: the pixel below, encoded again
    Fill(square);
    const GammaTable& gamma = renderer.DisplayColorEngine().Gamma();
    // A fully transparent fill decodes the byte below through the sRGB table, encodes it again
    // with the display gamma, clamps it to 0..255 and truncates it; the result need not equal the
    // original byte.
    const auto again = [&](std::uint8_t v) {
        const double level = gamma.GetEncoder()(gamma, SrgbDecodeTable()[v]);
        return static_cast<std::uint8_t>(std::clamp(level, 0.0, 255.0));
    };
    // Pixel (120, 80) is the bitmap's centre, about (0.5, 0.5), well inside the square.
    EXPECT_EQ(renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(120, 80),
              (dib_24b{again(kBackground.blue), again(kBackground.green), again(kBackground.red)}));
    // Only a change is checked for negative transmittance; no exact byte is expected.
    item.fillSettings.transmittance = -0.5;
    Fill(square);
    EXPECT_NE(renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(120, 80), kBackground);
}

TEST_F(PointAreaFillTest, OneWorkerAndSeveralWorkersGiveTheSameBytes)
{
    ChromaScaleColor dithered;
    // A dither of 2, a block size of 2 and a blended colour make the output depend on each pixel's
    // position, so splitting rows across workers must not shift any pattern.
    dithered.Gamma().SetDither(2);
    renderer.SetDisplayColorEngine(&dithered);
    renderer.SetPaintBlockSize(2);
    item.fillSettings.transmittance = 0.3;
    item.fillSettings.areaColour = 0x3080C0;
    MarkOutline(diamond);
    PercentLog progress;
    renderer.SetProgress(&progress);
    Fill(diamond);
    const std::vector<std::uint8_t> single = MainBytes();
    // The first report is 0, reports never decrease, and the last is at most 100.
    ASSERT_FALSE(progress.percents.empty());
    EXPECT_EQ(progress.percents.front(), 0);
    EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
    EXPECT_LE(progress.percents.back(), 100);
    for (const int workers : {2, 3, 8}) {
        // The main layer is repainted because transmittance blends with what is below; the frame
        // layer keeps its outline bits.
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, kWidth - 1, kHeight - 1);
        WorkerThreadCount.Set(workers);
        Fill(diamond);
        EXPECT_EQ(MainBytes(), single) << workers << " workers";
    }
}

TEST_F(PointAreaFillTest, PolygonsOutsideTheRectangleAndSingleColumnsChangeNothingAmiss)
{
    const std::vector<std::uint8_t> before = MainBytes();
    // Both off-bitmap polygons map to points outside the bitmap and must leave every byte as it
    // was.
    Fill({{2.0, 2.0}, {3.0, 2.0}, {3.0, 3.0}});  // clamped to the corner, nothing inside
    Fill({{-5.0, -5.0}, {-4.0, -5.0}, {-4.0, -4.0}});
    EXPECT_EQ(MainBytes(), before);

    // All points in one column: width 0, progress 0, only that column may change.
    PercentLog progress;
    renderer.SetProgress(&progress);
    // Every pixel carries the outline bit, so the fill cannot rely on the outline to find the
    // column's edges.
    renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(kOutlineBit);
    // The third vertex lies 0.0001 to the right, far less than one pixel's width of about 1/240,
    // so all three vertices map to one column.
    Fill({{0.5, 0.2}, {0.5, 0.8}, {0.5001, 0.5}});
    // A zero-width box reports 0 once and nothing after.
    EXPECT_EQ(progress.percents, std::vector<int>{0});
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (x != SaturatedInt(renderer.PixelX(0.5))) {
                ASSERT_EQ(main.PixelAt(x, y), kBackground) << x << ", " << y;
            }
        }
    }
}

TEST_F(PointAreaFillTest, DiagramPointsToPixelsClampsTheBox)
{
    // The paint rectangle runs from 10 to 100 in x and from 20 to 120 in y, smaller than the
    // bitmap, so clamping is visible.
    renderer.SetPaintRect({10, 20, 100, 120});
    const std::vector<Point2D> points{{-1.0, 0.5}, {0.25, 2.0}, {0.3, 0.25}};
    CanvasPoint topLeft;
    CanvasPoint bottomRight;
    const std::vector<CanvasPoint> pixels =
        DiagramPointsToPixels(renderer, points.data(), static_cast<int>(points.size()), topLeft, bottomRight);
    ASSERT_EQ(pixels.size(), 3U);
    EXPECT_EQ(pixels[2].x, SaturatedInt(renderer.PixelX(0.3)));
    // One point lies left of the x range and one above the y range, so the top-left corner clamps
    // to the rectangle's own corner (10, 20).
    EXPECT_EQ(topLeft, (CanvasPoint{10, 20}));
    // The bottom-right corner comes from the third point unclamped: x = 0.3 gives about pixel 72
    // and y = 0.25 about pixel 119, both inside the rectangle.
    EXPECT_EQ(bottomRight.x, SaturatedInt(renderer.PixelX(0.3)));
    EXPECT_EQ(bottomRight.y, SaturatedInt(renderer.PixelY(0.25)));
}

// The fills that take display colours: an engine that knows the CIE 1931 locus stands for the
// renderer's display-colour engine.
class VisibleColourFillTest : public PointAreaFillTest {
protected:
    void SetUp() override
    {
        // The base SetUp installs freshDisplay; the lines that follow replace it with an engine
        // that holds the spectrum locus.
        PointAreaFillTest::SetUp();
        LoadColorMatchingFunctions(false, 2);
        BuildSmoothSpectrumLocus();
        display.SetSpectrumLocus(Spectral().smooth, Spectral().locusX[0], Spectral().locusY[0]);
        renderer.SetDisplayColorEngine(&display);
        // Every test in this fixture starts from a chromatic fill.
        item.fillKind = ItemFillKind::Chromatic;
    }

    // The engine as the fill sets it up from the item's settings.
    ChromaScaleColor ItemEngine(bool labMode = false) const
    {
        // Works on a copy, so display, the renderer's engine, keeps its own settings, as the gamma
        // check of 2.2 in the chromatic test confirms.
        ChromaScaleColor engine = display;
        engine.CurrentProperty().CopyFrom(item.fillSettings);
        engine.ApplyProperty();
        engine.SetLabBackgroundMode(labMode);
        return engine;
    }

    // Encodes each component through the engine's gamma encoder, clamps it to 0..255 and truncates
    // it, then stores the third component first to match the blue, green, red byte order.
    static dib_24b Encoded(const ChromaScaleColor& engine, const ColorTriple& c)
    {
        const GammaTable& g = engine.Gamma();
        const auto byte = [&g](double v) {
            return static_cast<std::uint8_t>(std::clamp(g.GetEncoder()(g, v), 0.0, 255.0));
        };
        return {byte(c.third), byte(c.second), byte(c.first)};
    }

    ChromaScaleColor display;
};

TEST_F(VisibleColourFillTest, ChromaticFillPaintsTheVisibleColourOfEachPixel)
{
    item.fillSettings.paintGain = 1;  // the item's own curve: power 1.6
    MarkOutline(diamond);
    Fill(diamond);
    const ChromaScaleColor engine = ItemEngine();
    ASSERT_DOUBLE_EQ(engine.Gamma().Gamma(), 1.6);
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    int painted = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double cx = renderer.DiagramX(x);
            const double cy = renderer.DiagramY(y);
            // Pixels inside the polygon but outside the visible area stay background, so the fill
            // paints only chromaticities that the locus encloses.
            const bool visible = Inside(diamond, x, y) && engine.IsInsideVisibleArea(cx, cy);
            painted += visible ? 1 : 0;
            const dib_24b expected = visible ? Encoded(engine, engine.ComputeDisplayColor(cx, cy)) : kBackground;
            ASSERT_EQ(main.PixelAt(x, y), expected) << x << ", " << y;
        }
    }
    // Requires enough visible pixels for the comparison to cover a real part of the locus.
    EXPECT_GT(painted, 3000);
    // Near the paint white the fill is a light grey.
    const dib_24b grey = main.PixelAt(SaturatedInt(renderer.PixelX(0.3127)), SaturatedInt(renderer.PixelY(0.329)));
    // Equal components within 8, with blue above 220, make the pixel a light grey.
    EXPECT_NEAR(grey.red, grey.green, 8);
    EXPECT_NEAR(grey.blue, grey.green, 8);
    EXPECT_GT(grey.blue, 220);
    // The renderer's engine keeps its own settings.
    EXPECT_DOUBLE_EQ(display.Gamma().Gamma(), 2.2);
}

TEST_F(VisibleColourFillTest, CentreMonoColourPaintsTheColourOfTheMeanChromaticity)
{
    item.fillSettings.centreMonoColour = true;
    MarkOutline(square);
    Fill(square);
    const ChromaScaleColor engine = ItemEngine();
    // The mean of the square's four vertices is (0.5, 0.5), so every pixel inside gets the single
    // colour computed there.
    const dib_24b expected = Encoded(engine, engine.ComputeDisplayColor(0.5, 0.5));
    // At (0.5, 0.5) red exceeds blue, so a fill that ignored the chromaticity and painted grey
    // would fail.
    EXPECT_GT(expected.red, expected.blue);
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(main.PixelAt(x, y), Inside(square, x, y) ? expected : kBackground) << x << ", " << y;
        }
    }

    // A plane that no converter brings to x, y: the message, and black.
    renderer.SetOutputScaleType(kScaleSpectrum);
    Fill(square);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Function have not prepared was called."});
    // The fill still writes black over the inside pixels rather than leaving them as background.
    EXPECT_EQ(main.PixelAt(120, 80), (dib_24b{0, 0, 0}));
}

TEST_F(VisibleColourFillTest, LabFillSaturatesByChromaInTheLabMode)
{
    // a*, b* from -100 to 100 over the bitmap; a lightness rule of constant L*.
    renderer.SetAxisRanges(-100.0, 100.0, -100.0, 100.0);
    // Re-applied after the a*, b* ranges so that DiagramX returns a* and DiagramY returns b*.
    renderer.SetAxisTransform();
    renderer.SetOutputScaleType(kScaleLab);
    renderer.SetAreaGainMethod(0);
    renderer.Engine().SetWhiteXyz({0.9505, 1.0, 1.089});
    renderer.Engine().SetHasWhite(true);
    const std::vector<Point2D> patch{{-60.0, -50.0}, {70.0, -40.0}, {40.0, 80.0}, {-50.0, 60.0}};
    MarkOutline(patch);
    const std::vector<std::uint8_t> before = MainBytes();
    Fill(patch);
    // Gain method 0 leaves every pixel as it was.
    EXPECT_EQ(MainBytes(), before);  // "2D_NotEffective": no a*, b* point has a lightness

    renderer.SetAreaGainMethod(1);
    Fill(patch);
    const ChromaScaleColor engine = ItemEngine(true);
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            dib_24b expected = kBackground;
            if (Inside(patch, x, y)) {
                const double a = renderer.DiagramX(x);
                const double b = renderer.DiagramY(y);
                // Chroma grows from 0 towards 80 with r^2 = a^2 + b^2; for a = 40, b = 0 it is 80
                // * (1 - e^-0.5), about 31.5, so (a, b) scales by about 0.787 before conversion at
                // L* 100.
                const double r2 = a * a + b * b;
                const double chroma = 80.0 * (1.0 - std::exp(-2.0 * r2 / 6400.0));
                // At the origin the scale is taken as 0, which avoids a division by zero.
                const double scale = r2 != 0.0 ? chroma / std::sqrt(r2) : 0.0;
                const ColorTriple xy =
                    ColorSystemExchange::ConvertLabToXy(renderer.Engine(), 100.0, a * scale, b * scale);
                // The Lab display colour takes both the converted x, y and the pixel's unscaled
                // a*, b*.
                expected = Encoded(engine, engine.ComputeLabDisplayColor(xy.first, xy.second, a, b));
            }
            ASSERT_EQ(main.PixelAt(x, y), expected) << x << ", " << y;
        }
    }
    // Checks the state of the renderer's own engine after the fill.
    EXPECT_TRUE(display.ClipNegatives());
    EXPECT_FALSE(display.SkipShaping());
}

TEST_F(VisibleColourFillTest, ClippedLabFillTakesTheColourOfEachPointsLightness)
{
    renderer.SetAxisRanges(-100.0, 100.0, -100.0, 100.0);
    renderer.SetAxisTransform();
    renderer.SetOutputScaleType(kScaleLab);
    renderer.SetAreaGainMethod(1);  // constant L*
    renderer.Engine().SetWhiteXyz({0.9505, 1.0, 1.089});
    renderer.Engine().SetHasWhite(true);
    renderer.Engine().SetFixedLightness(50.0);
    // With clipping and a fixed lightness of 50, each pixel's a*, b* is converted as it stands,
    // unscaled, and coloured by the plain display-colour path.
    item.fillSettings.cielabClip = true;
    const std::vector<Point2D> patch{{-60.0, -50.0}, {70.0, -40.0}, {40.0, 80.0}, {-50.0, 60.0}};
    MarkOutline(patch);
    Fill(patch);
    const ChromaScaleColor engine = ItemEngine();
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            dib_24b expected = kBackground;
            if (Inside(patch, x, y)) {
                const ColorTriple xy = ColorSystemExchange::ConvertLabToXy(renderer.Engine(), 50.0,
                                                                           renderer.DiagramX(x), renderer.DiagramY(y));
                expected = Encoded(engine, engine.ComputeDisplayColor(xy.first, xy.second));
            }
            ASSERT_EQ(main.PixelAt(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(VisibleColourFillTest, OneWorkerAndSeveralWorkersGiveTheSameVisibleColours)
{
    // The dither goes on the renderer's engine, which the item's engine copies, so the
    // visible-colour path is checked for worker-independent dithering as well.
    display.Gamma().SetDither(2);
    renderer.SetPaintBlockSize(2);
    item.fillSettings.transmittance = 0.4;
    item.fillSettings.centreWhity = true;
    MarkOutline(diamond);
    Fill(diamond);
    const std::vector<std::uint8_t> single = MainBytes();
    for (const int workers : {2, 3, 8}) {
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, kWidth - 1, kHeight - 1);
        WorkerThreadCount.Set(workers);
        Fill(diamond);
        EXPECT_EQ(MainBytes(), single) << workers << " workers";
    }
}

}  // namespace
}  // namespace Brisol
