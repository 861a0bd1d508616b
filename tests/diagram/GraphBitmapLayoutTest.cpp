/*
 * Lays out diagram areas on the recording canvases of RecordingRendererTest and checks what
 * GraphBitmap derives: the SizeRecord, the plot box edges, the pixel scale and transform, the
 * messages posted for unusable ranges, and the per-column region spans. The suite loads the
 * 2-degree colour matching functions once, and only when the tables are not ready or belong to
 * another observer. FixedStepArea edits the fixture's first area into a reproducible layout. Tests
 * then call Initialize, InitializeDefault or MeasureLayout and read the results back through the
 * renderer's accessors.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "core/ColorMatchingFunctions.h"
#include "core/ColorSystemExchange.h"
#include "core/Interpolate.h"
#include "core/ObserverTables.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// Layout of a diagram's current area on recording canvases, with the 2-degree observer's locus.
class GraphBitmapLayoutTest : public test::RecordingRendererTest {
protected:
    // Runs once for the suite. The locus tables are refreshed even when the tables were already
    // loaded, so the smooth branches and locus ends read later come from the 2-degree observer.
    static void SetUpTestSuite()
    {
        if (!Spectral().tablesReady || Spectral().standardObserver != 2) {
            LoadColorMatchingFunctions(false, 2);
        }
        RefreshLocusTables();
    }

    // The CIE 1931 area with fixed 0.1 steps, extra space 1, size ratio 1 and no fringe.
    PlotScaleAndArea& FixedStepArea()
    {
        // Returns a reference, so a test that changes area fields afterwards changes the very area
        // the renderer lays out.
        PlotScaleAndArea& area = diagram.areas[0];
        for (GraphGridProperty* grid : {&area.xGrid, &area.yGrid}) {
            // Manual 0.1 steps from origin 0 fix the tick spacing, so the expected layout numbers
            // do not depend on automatic step choice.
            grid->automaticStep = false;
            grid->step = 0.1;
            grid->origin = 0.0;
        }
        area.extraSpace = {1.0, 1.0, 1.0, 1.0};
        area.sizeFactor3 = 1.0;
        diagram.style.fringeMarginPlot = false;
        // currentArea 0 makes Initialize lay out this area and no other.
        diagram.currentArea = 0;
        return area;
    }
};

TEST_F(GraphBitmapLayoutTest, FixedStepXyAreaLaysOutAsDerivedByHand)
{
    PlotScaleAndArea& area = FixedStepArea();
    // These assertions pin the stock type and ranges of the first area, which the expected numbers
    // below assume.
    ASSERT_EQ(area.scaleType, kScaleXy);
    ASSERT_DOUBLE_EQ(area.xMax, 0.75);
    ASSERT_DOUBLE_EQ(area.yMax, 0.85);
    GraphBitmap::SizeRecord record;
    ASSERT_TRUE(renderer.Initialize(diagram, 1000, 1000, &record));
    // The width comes out as 922 rather than the 1000 requested because the height limits the
    // layout; the width-0 call below gives the same 922.
    EXPECT_EQ(record, (GraphBitmap::SizeRecord{922, 1000, 0, 0, 905, 879, 41, 117}));
    EXPECT_EQ(renderer.BoxLeft(), 117);
    EXPECT_EQ(renderer.BoxTop(), 41);
    EXPECT_EQ(renderer.BoxRight(), 881);
    EXPECT_EQ(renderer.BoxBottom(), 907);
    EXPECT_DOUBLE_EQ(renderer.PixelScale(), 798.0 / 425.0);
    EXPECT_EQ(renderer.LabelDigits(), 3);
    EXPECT_EQ(renderer.LayerImage(GraphBitmap::Layer::Grid).Width(), 922);
    // The transform puts the shifted ends on the box edges and the engine maps the same way.
    EXPECT_NEAR(renderer.PixelX(renderer.X0()), 117.0, 1e-9);
    EXPECT_NEAR(renderer.PixelY(renderer.Y1()), 41.0, 1e-9);
    // The prepared engine carries the renderer's scale and offset, so its pixel conversions agree
    // with the renderer's.
    EXPECT_DOUBLE_EQ(renderer.Engine().PixelXScale(), renderer.ScaleX());
    EXPECT_DOUBLE_EQ(renderer.Engine().PixelYOffset(), renderer.OriginY());
    EXPECT_TRUE(ports.MessageTexts().empty());

    // Width 0 lays out by height alone; the same size keeps the layers where they are.
    const std::uint8_t* pixels = renderer.LayerImage(GraphBitmap::Layer::Main).Row(0);
    ASSERT_TRUE(renderer.Initialize(diagram, 0, 1000, &record));
    EXPECT_EQ(record.width, 922);
    EXPECT_EQ(record.height, 1000);
    EXPECT_EQ(renderer.LayerImage(GraphBitmap::Layer::Main).Row(0), pixels);
    // With both dimensions 0 there is nothing to size from, and Initialize fails.
    EXPECT_FALSE(renderer.Initialize(diagram, 0, 0, &record));

    // The example's and a new diagram's size ratio 1.5 stretch the margins.
    area.sizeFactor3 = 1.5;
    ASSERT_TRUE(renderer.Initialize(diagram, 1000, 1000, &record));
    EXPECT_EQ(record.width, 940);
    EXPECT_EQ(record.height, 1000);
}

TEST_F(GraphBitmapLayoutTest, UnusableExtraSpaceStillGivesAFiniteBox)
{
    PlotScaleAndArea& area = FixedStepArea();
    // Zero, negative and NaN extra space must each still give a layout inside the requested 600 by
    // 600, with a non-empty box and finite scales.
    for (double bad : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        area.extraSpace = {bad, bad, bad, bad};
        GraphBitmap::SizeRecord record;
        ASSERT_TRUE(renderer.Initialize(diagram, 600, 600, &record)) << bad;
        EXPECT_LE(record.width, 600);
        EXPECT_LE(record.height, 600);
        EXPECT_LT(renderer.BoxLeft(), renderer.BoxRight());
        EXPECT_LT(renderer.BoxTop(), renderer.BoxBottom());
        EXPECT_TRUE(std::isfinite(renderer.PixelScale()));
        EXPECT_TRUE(std::isfinite(renderer.ScaleX()));
        // The stored value stays.
        EXPECT_TRUE(area.extraSpace[0] == bad || (std::isnan(bad) && std::isnan(area.extraSpace[0])));
    }
}

TEST_F(GraphBitmapLayoutTest, UnusableAxisRangesFailWithTheirMessage)
{
    // Each case pairs a range with the exact text, leading spaces included, that the failed
    // Initialize must post.
    struct Case {
        double x0, x1, y0, y1;
        const char* message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite x end and a NaN y start get the same inverse-area message as a reversed x range.
    for (const Case& c : {Case{0.3, 0.3, 0.0, 1.0, "Graph Axis Error x0=x1:graphbitmap"},
                          Case{0.0, 1.0, 0.5, 0.5, "Graph Axis Error y0=y1:graphbitmap"},
                          Case{1.0, 0.0, 0.0, 1.0, " GraphBitmapGenericInit Error :  Area inverse"},
                          Case{0.0, inf, 0.0, 1.0, " GraphBitmapGenericInit Error :  Area inverse"},
                          Case{0.0, 1.0, nan, 1.0, " GraphBitmapGenericInit Error :  Area inverse"}}) {
        // FixedStepArea is reapplied on each pass, and the case's ranges then overwrite the stock
        // ones.
        PlotScaleAndArea& area = FixedStepArea();
        area.xMin = c.x0;
        area.xMax = c.x1;
        area.yMin = c.y0;
        area.yMax = c.y1;
        // Clearing the messages on each pass means the comparison sees only what this Initialize
        // posted.
        ports.Clear();
        EXPECT_FALSE(renderer.Initialize(diagram, 600, 600));
        EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{c.message});
    }
}

TEST_F(GraphBitmapLayoutTest, PreviewsTakeTheIntegerRatioOfAtLeastOne)
{
    // InitializeDefault lays out with no diagram, so Diagram() is null, yet it still builds region
    // spans.
    ASSERT_TRUE(renderer.InitializeDefault(300, 200));
    EXPECT_NEAR(renderer.X1(), 0.7500000001, 1e-8);
    EXPECT_EQ(renderer.Diagram(), nullptr);
    EXPECT_TRUE(renderer.HasRegionSpans());
    // 700 by 200 is a ratio of 3.5 and takes the integer 3, so x1 triples; 300 by 200 is 1.5 and
    // takes 1, which leaves x1 at its default.
    ASSERT_TRUE(renderer.InitializeDefault(700, 200));
    EXPECT_NEAR(renderer.X1(), 3 * 0.7500000001, 1e-8);
    // A tall preview keeps the whole x range.
    ASSERT_TRUE(renderer.InitializeDefault(200, 300));
    EXPECT_NEAR(renderer.X1(), 0.7500000001, 1e-8);
    EXPECT_GT(renderer.BoxRight(), renderer.BoxLeft());
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST_F(GraphBitmapLayoutTest, MeasuringLaysOutAsInitializeWithoutMakingLayers)
{
    // The CIELAB areas take a margin factor by their comment and polar switches: a measure that
    // missed it would settle on another size than the renderer draws at.
    PlotScaleAndArea& lab = diagram.areas[0];
    lab.scaleType = kScaleLab;
    lab.polarPlot = true;
    lab.xMin = lab.yMin = -100.0;
    lab.xMax = 100.0;
    lab.yMax = 60.0;
    struct Case {
        int area;
        int width, height;
    };
    // The cases cover both dimensions given, width 0 and height 0 across all three areas,
    // including a 3000-pixel width with height 0.
    for (const Case& c : {Case{0, 600, 400}, Case{0, 0, 500}, Case{1, 1000, 0}, Case{2, 700, 700}, Case{2, 3000, 0}}) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " " << c.width << " x " << c.height);
        diagram.currentArea = c.area;
        // A fresh GraphBitmap for each case keeps layers or spans left by an earlier call from
        // satisfying the checks.
        GraphBitmap measured(factory);
        ASSERT_TRUE(measured.MeasureLayout(diagram, c.width, c.height));
        // Measuring must leave the main layer without rows and build no spans, yet it must give
        // the same sizes, box and margin factor as drawing.
        EXPECT_FALSE(measured.LayerImage(GraphBitmap::Layer::Main).HasRows());
        EXPECT_FALSE(measured.HasRegionSpans());
        ASSERT_TRUE(renderer.Initialize(diagram, c.width, c.height));
        EXPECT_EQ(measured.BitmapWidth(), renderer.BitmapWidth());
        EXPECT_EQ(measured.BitmapHeight(), renderer.BitmapHeight());
        EXPECT_EQ((std::array<int, 4>{measured.BoxLeft(), measured.BoxTop(), measured.BoxRight(), measured.BoxBottom()}),
                  (std::array<int, 4>{renderer.BoxLeft(), renderer.BoxTop(), renderer.BoxRight(), renderer.BoxBottom()}));
        EXPECT_DOUBLE_EQ(measured.MarginFactor(), renderer.MarginFactor());
    }
    // An area that cannot be laid out says so as Initialize does.
    lab.xMax = lab.xMin;
    diagram.currentArea = 0;
    GraphBitmap measured(factory);
    EXPECT_FALSE(measured.MeasureLayout(diagram, 600, 600));
    // The messages are never cleared in this test, so this single message also shows that the
    // measuring loop posted none.
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Graph Axis Error x0=x1:graphbitmap"});
}

TEST_F(GraphBitmapLayoutTest, AxesThroughTheOriginChooseTheirSides)
{
    PlotScaleAndArea& area = diagram.areas[0];
    area.scaleType = kScaleLab;
    area.polarPlot = true;
    diagram.currentArea = 0;
    struct Case {
        double x0, x1, y0, y1;
        // first and second are the expected side records 0 and 1; right and left are the first two
        // flags of record 2, whose last two flags stay false.
        rectBoxLine first, second;
        bool right, left;
    };
    for (const Case& c : {
             // The ranges cover zero spanned on both axes, wholly positive, wholly negative and
             // mixed. Only the ranges spanning zero on both axes set a flag in record 2: the
             // symmetric range sets the first flag, and the range ending at x = 30 sets the
             // second.
             Case{-100, 100, -100, 100, {{true, true, true, true}}, {{false, false, false, false}}, true, false},
             Case{-100, 30, -100, 100, {{true, true, true, true}}, {{false, false, false, false}}, false, true},
             Case{10, 100, 10, 100, {{true, false, true, false}}, {{false, false, false, true}}, false, false},
             Case{-100, -10, -100, -10, {{false, true, false, true}}, {{false, false, true, false}}, false, false},
             Case{10, 100, -100, 100, {{true, false, false, false}}, {{false, false, false, true}}, false, false},
             Case{10, 100, -100, -10, {{true, false, false, true}}, {{false, true, false, false}}, false, false},
             Case{-100, 100, 10, 100, {{false, false, true, false}}, {{false, true, false, false}}, false, false},
             Case{-100, 100, -100, -10, {{false, false, false, true}}, {{false, true, false, false}}, false, false},
             Case{-100, -10, 10, 100, {{false, true, true, false}}, {{false, false, false, true}}, false, false},
             Case{-100, -10, -100, 100, {{false, true, false, false}}, {{false, false, false, true}}, false, false},
         }) {
        area.xMin = c.x0;
        area.xMax = c.x1;
        area.yMin = c.y0;
        area.yMax = c.y1;
        ASSERT_TRUE(renderer.Initialize(diagram, 600, 600));
        EXPECT_EQ(renderer.SideRecord(0), c.first) << c.x0 << " " << c.y0;
        EXPECT_EQ(renderer.SideRecord(1), c.second) << c.x0 << " " << c.y0;
        EXPECT_EQ(renderer.SideRecord(2), (rectBoxLine{{c.right, c.left, false, false}})) << c.x0 << " " << c.y0;
    }
    // The margin factor follows the area's comment mode: 0.1 from mode 2 up, otherwise 0.04.
    EXPECT_DOUBLE_EQ(renderer.MarginFactor(), area.commentMode >= 2 ? 0.1 : 0.04);
}

TEST_F(GraphBitmapLayoutTest, XyRegionStaysBelowThePurpleLineAndInsideTheLocus)
{
    FixedStepArea();
    ASSERT_TRUE(renderer.Initialize(diagram, 1000, 1000));
    ASSERT_TRUE(renderer.HasRegionSpans());
    // One row's height in diagram units is allowed as slack, because span tops are whole pixels.
    const double row = std::fabs(renderer.UnitsPerPixelY());
    for (int c = renderer.SpanFirst(); c <= renderer.SpanLast(); ++c) {
        const GraphBitmap::RegionSpan span = renderer.SpanAt(c);
        // A top below the bottom marks a column with no inside pixels, and such a column is
        // skipped.
        if (span.top > span.bottom) {
            continue;
        }
        // The top pixel must lie at or below y = 1 - x, where z = 1 - x - y reaches zero.
        EXPECT_LE(renderer.DiagramY(span.top), 1.0 - renderer.DiagramX(c) + row) << c;
    }
    // Left of the locus tip no column is inside.
    EXPECT_EQ(renderer.SpanAt(renderer.SpanFirst()), (GraphBitmap::RegionSpan{1, -1}));

    // The column through x = 1/3 runs from the purple line up to the locus.
    const int column = static_cast<int>(std::lround(renderer.PixelX(1.0 / 3.0)));
    const double x = renderer.DiagramX(column);
    const SmoothSpectrumLocus& smooth = Spectral().smooth;
    double index = 0.0;
    bool inRange = false;
    // The locus height comes from inverting the smooth long branch's x samples to a fractional
    // index and then reading the y branch at that index.
    ASSERT_TRUE(InverseInterpolateSmooth(smooth.longBranchX.Samples(), x, index));
    const double locusY = InterpolateSmooth(smooth.longBranchY.Samples(), index, inRange);
    const double redX = Spectral().locusX[kSpectrumLocusCount - 1];
    const double redY = Spectral().locusY[kSpectrumLocusCount - 1];
    const double violetX = Spectral().locusX[0];
    const double violetY = Spectral().locusY[0];
    // The purple line runs straight from the first locus point to the last, so its y at x is a
    // linear interpolation between them.
    const double purpleY = violetY + (redY - violetY) * (x - violetX) / (redX - violetX);
    const GraphBitmap::RegionSpan span = renderer.SpanAt(column);
    // Both ends may differ from the expected rows by up to one pixel because of rounding.
    EXPECT_NEAR(span.top, renderer.PixelY(locusY), 1.0);
    EXPECT_NEAR(span.bottom, renderer.PixelY(purpleY), 1.0);

    // A CIELAB layout after it has no spans.
    PlotScaleAndArea& lab = diagram.areas[0];
    lab.scaleType = kScaleLab;
    lab.xMin = lab.yMin = -100.0;
    lab.xMax = lab.yMax = 100.0;
    // Laying out again as CIELAB must drop the spans left by the xy layout, and InRegion then
    // answers false.
    ASSERT_TRUE(renderer.Initialize(diagram, 600, 600));
    EXPECT_FALSE(renderer.HasRegionSpans());
    EXPECT_FALSE(renderer.InRegion(300, 300));
}

TEST_F(GraphBitmapLayoutTest, UcsRegionsStayUnderTheImageOfThePurpleBound)
{
    using Bound = double (*)(double);
    // Each UCS scale is paired with the bound function that its span tops are checked against.
    for (const auto& [type, bound] : {std::pair<int, Bound>{kScaleUv, UpperBoundUv}, std::pair<int, Bound>{kScaleUvPrime, UpperBoundUpVp}}) {
        // Areas 1 and 2 hold the uv and u'v' scales, as the assertion below confirms.
        diagram.currentArea = type == kScaleUv ? 1 : 2;
        ASSERT_EQ(diagram.GetCurrentGraphArea()->scaleType, type);
        ASSERT_TRUE(renderer.Initialize(diagram, 600, 600));
        ASSERT_TRUE(renderer.HasRegionSpans());
        const double row = std::fabs(renderer.UnitsPerPixelY());
        int inside = 0;
        for (int c = renderer.SpanFirst(); c <= renderer.SpanLast(); ++c) {
            const GraphBitmap::RegionSpan span = renderer.SpanAt(c);
            if (span.top <= span.bottom) {
                ++inside;
                EXPECT_LE(renderer.DiagramY(span.top), bound(renderer.DiagramX(c)) + row + 1e-9) << type << " " << c;
            }
        }
        // More than 100 non-empty columns shows that the bound check really ran over the region.
        EXPECT_GT(inside, 100);
    }
}

TEST_F(GraphBitmapLayoutTest, MappersAnswerTheirSpecialPoints)
{
    // Unit transform: pixel (px, py) is the plane point (px, -py).
    ASSERT_TRUE(renderer.SetLayout(200, 150, 0, 0, 100, 100));
    renderer.SetAxisRanges(0.0, 100.0, -100.0, 0.0);
    renderer.SetAxisTransform();
    ASSERT_DOUBLE_EQ(renderer.DiagramX(2.0), 2.0);
    ASSERT_DOUBLE_EQ(renderer.DiagramY(-1.0), 1.0);
    // Diagram point (2, 1) lies outside both chromaticity planes, and both mappers answer (-10000,
    // -10000).
    EXPECT_EQ(GraphBitmap::PixelToChromaUv(renderer, 2.0, -1.0), (Point2D{-10000.0, -10000.0}));
    EXPECT_EQ(GraphBitmap::PixelToChromaUpVp(renderer, 2.0, -1.5), (Point2D{-10000.0, -10000.0}));
    const Point2D uv = GraphBitmap::PixelToChromaUv(renderer, 0.2, -0.3);
    // Pixel (0.2, -0.3) is uv (0.2, 0.3), which gives x = 0.3 / (0.2 - 1.2 + 2.0) = 0.3.
    EXPECT_NEAR(uv.x, 1.5 * 0.2 / (0.2 - 1.2 + 2.0), 1e-12);
    renderer.PreparedEngine().SetFixedValue(0.0);
    // With the fixed value at 0, the HSV mapper returns the origin.
    EXPECT_EQ(GraphBitmap::PixelToChromaHsv(renderer, 0.5, -0.5), (Point2D{0.0, 0.0}));
    renderer.SelectMappers(kScaleUvPrime);
    EXPECT_EQ(renderer.PointToChroma(2.0, -1.5), (Point2D{-10000.0, -10000.0}));
    renderer.SelectMappers(kScaleXyz);  // no mapper of its own: the previous one stays
    EXPECT_EQ(renderer.PointToChroma(2.0, -1.5), (Point2D{-10000.0, -10000.0}));

    // The negative x axis maps to an angle of pi, and the origin is expected to give exactly zero
    // for both angle and radius.
    EXPECT_DOUBLE_EQ(CartesianToPolar(-1.0, 0.0).angle, M_PI);
    EXPECT_EQ(CartesianToPolar(0.0, 0.0).angle, 0.0);
    EXPECT_EQ(CartesianToPolar(0.0, 0.0).radius, 0.0);
}

}  // namespace
}  // namespace Brisol
