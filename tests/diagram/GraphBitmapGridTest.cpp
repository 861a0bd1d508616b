// Grid, frame, axis numbers and titles on recording canvases: where the lines and texts go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "core/SaturatedInt.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// The example document that the HSV test at the end loads.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

// The fixture takes the renderer, the diagram and the recording ports from RecordingRendererTest.
class GraphBitmapGridTest : public test::RecordingRendererTest {
protected:
    static void SetUpTestSuite()
    {
        // The 2-degree colour matching functions are loaded once for the suite, and only if they
        // are not ready already.
        if (!Spectral().tablesReady || Spectral().standardObserver != 2) {
            LoadColorMatchingFunctions(false, 2);
        }
        // The locus tables are refreshed from whichever functions are now loaded.
        RefreshLocusTables();
    }

    void TearDown() override
    {
        // If a test has left another standard observer in place, the 2-degree functions and locus
        // tables are loaded again so that later tests start from the same state.
        if (StandardObserver() != 2) {
            LoadColorMatchingFunctions(false, 2);
            RefreshLocusTables();
        }
    }

    // Both grids get a fixed step of 0.1 from 0 with 2 subdivisions: main lines fall on multiples
    // of 0.1 and sub lines halfway between them.
    PlotScaleAndArea& FixedXyArea()
    {
        PlotScaleAndArea& area = diagram.areas[0];
        for (GraphGridProperty* grid : {&area.xGrid, &area.yGrid}) {
            grid->automaticStep = false;
            grid->step = 0.1;
            grid->origin = 0.0;
            grid->subDivisions = 2;
        }
        diagram.currentArea = 0;
        return area;
    }

    const std::vector<CanvasRecord>& Records(GraphBitmap::Layer layer)
    {
        // The reference cast throws std::bad_cast if the layer's canvas is not a RecordingCanvas.
        return dynamic_cast<RecordingCanvas&>(renderer.LayerDC(layer)).Records();
    }

    // x of the vertical lines drawn with a pen of `colour`.
    std::multiset<int> VerticalLines(ColorRef colour, PenKind kind)
    {
        std::multiset<int> xs;
        for (const CanvasRecord& r : Records(GraphBitmap::Layer::Grid)) {
            // Only two-point polylines with equal x, drawn with the given pen colour and kind,
            // count as vertical lines.
            if (r.kind == CanvasRecord::Kind::Polyline && r.points.size() == 2 && r.points[0].x == r.points[1].x &&
                r.pen.color == colour && r.pen.kind == kind) {
                xs.insert(r.points[0].x);
            }
        }
        return xs;
    }

    std::vector<std::string> Texts(GraphBitmap::Layer layer = GraphBitmap::Layer::Main)
    {
        std::vector<std::string> texts;
        for (const CanvasRecord& r : Records(layer)) {
            if (r.kind == CanvasRecord::Kind::Text) {
                texts.push_back(r.text);
            }
        }
        return texts;
    }

    bool Render(int size = 1000)
    {
        // Render is called only if Initialize succeeds.
        return renderer.Initialize(diagram, size, size) && renderer.Render(diagram, nullptr, false);
    }

    bool HasText(const std::string& text) { return CountText(text) > 0; }
    // Counts the texts on the main layer that match exactly.
    long CountText(const std::string& text)
    {
        const std::vector<std::string> texts = Texts();
        return std::count(texts.begin(), texts.end(), text);
    }
};

TEST_F(GraphBitmapGridTest, MainAndSubLinesStandWhereTheStepsPutThem)
{
    PlotScaleAndArea& area = FixedXyArea();
    diagram.style.mainGridColour = MakeColorRef(1, 0, 0);
    diagram.style.subGridColour = MakeColorRef(2, 0, 0);
    ASSERT_TRUE(Render());
    // The ranges are shifted up by 1e-9 of their span: the line at x = 0 (under the frame) is left out,
    // the one at the upper end stays.
    std::multiset<int> main;
    std::multiset<int> sub;
    // Main lines stand at 0.1 to 0.7 and sub lines at 0.05 to 0.75.
    for (int i = 0; i <= 7; ++i) {
        if (i > 0) {
            main.insert(SaturatedInt(renderer.PixelX(0.1 * i)));
        }
        sub.insert(SaturatedInt(renderer.PixelX(0.1 * i + 0.05)));
    }
    // Main lines use a solid pen and sub lines a geometric one, each in its own colour.
    EXPECT_EQ(VerticalLines(MakeColorRef(1, 0, 0), PenKind::Solid), main);
    EXPECT_EQ(VerticalLines(MakeColorRef(2, 0, 0), PenKind::Geometric), sub);

    // With the main grid off the sub lines take the main positions too.
    area.xGrid.mainGrid = false;
    // The grid records are cleared so that only the second render's lines are counted.
    dynamic_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Grid)).ClearRecords();
    ASSERT_TRUE(Render());
    std::multiset<int> all = sub;
    all.insert(main.begin(), main.end());
    EXPECT_TRUE(VerticalLines(MakeColorRef(1, 0, 0), PenKind::Solid).empty());
    // The sub pen now draws all 15 positions.
    EXPECT_EQ(VerticalLines(MakeColorRef(2, 0, 0), PenKind::Geometric), all);
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST_F(GraphBitmapGridTest, FrameIsFourSegmentsThroughTheBoxCorners)
{
    FixedXyArea();
    diagram.style.frameColour = MakeColorRef(9, 8, 7);
    ASSERT_TRUE(Render());
    std::vector<std::vector<CanvasPoint>> edges;
    for (const CanvasRecord& r : Records(GraphBitmap::Layer::Frame)) {
        if (r.kind == CanvasRecord::Kind::Polyline && r.pen.color == MakeColorRef(9, 8, 7)) {
            edges.push_back(r.points);
            // Each frame segment uses the pen width that the style's frame width gives in pixels.
            EXPECT_EQ(r.pen.width, renderer.LineWidthPixels(diagram.style.frameWidth));
        }
    }
    const int l = renderer.BoxLeft(), t = renderer.BoxTop(), rr = renderer.BoxRight(), b = renderer.BoxBottom();
    // Drawn before the items and once more over them at the end.
    const std::vector<std::vector<CanvasPoint>> once{{{l, b}, {rr, b}}, {{rr, b}, {rr, t}}, {{rr, t}, {l, t}}, {{l, t}, {l, b}}};
    std::vector<std::vector<CanvasPoint>> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(edges, twice);
    // The recording frame layer holds no pixels: the inside of the frame is the box itself.
    EXPECT_EQ(renderer.InnerLeft(), l);
    EXPECT_EQ(renderer.InnerBottom(), b);
}

TEST_F(GraphBitmapGridTest, AxisNumbersAndTicksStandBelowTheBox)
{
    PlotScaleAndArea& area = FixedXyArea();
    // Without the rule -1e-17 would print as "-0.0".
    area.xGrid.origin = -1e-17;
    ASSERT_TRUE(Render());
    std::vector<CanvasRecord> numbers;
    for (const CanvasRecord& r : Records(GraphBitmap::Layer::Main)) {
        // Axis numbers are the 4-character texts aligned at the centre and the baseline.
        if (r.kind == CanvasRecord::Kind::Text && r.textAlign == (kAlignCenter | kAlignBaseline) && r.text.size() == 4) {
            numbers.push_back(r);
        }
    }
    // Eight numbers, for 0.0 to 0.7.
    ASSERT_EQ(numbers.size(), 8u);
    const int height = numbers[0].font.cellHeight;
    // The baseline of the numbers is measured from the pixel row of Y0, the bottom of the range.
    const int base = SaturatedInt(renderer.PixelY(renderer.Y0()));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Zero keeps the leading space of the positive numbers: " 0.0".
        EXPECT_EQ(numbers[i].text, i == 0 ? " 0.0" : " 0." + std::to_string(i));
        EXPECT_EQ(numbers[i].points[0].x, SaturatedInt(renderer.PixelX(i == 0 ? 0.0 : 0.1 * i)));
        // Each number stands 1.2 cell heights below the bottom of the box.
        EXPECT_EQ(numbers[i].points[0].y, base + static_cast<int>(1.2 * height));
    }
    // Each number has its tick, nearest(5 P) long, downwards from the box's bottom.
    const int tick = SaturatedRound(5.0 * renderer.PixelScale());
    int ticks = 0;
    for (const CanvasRecord& r : Records(GraphBitmap::Layer::Main)) {
        if (r.kind == CanvasRecord::Kind::Polyline && r.points.size() == 2 && r.points[0].y == base &&
            r.points[1].y == base + tick && r.points[0].x == r.points[1].x) {
            ++ticks;
        }
    }
    EXPECT_EQ(ticks, 8);
}

TEST_F(GraphBitmapGridTest, PolarGridRoundTheOriginHasTwelveRadialLines)
{
    PlotScaleAndArea& area = diagram.areas[0];
    diagram.currentArea = 0;
    area.scaleType = kScaleLab;
    area.polarPlot = true;
    // The origin lies in the middle of the box, so the polar ranges can cover a full turn.
    area.xMin = area.yMin = -100.0;
    area.xMax = area.yMax = 100.0;
    area.xGrid.subGrid = false;
    area.relativeBase.gainMethod = 1;
    area.relativeBase.whiteX = 95.047;
    area.relativeBase.whiteY = 100.0;
    area.relativeBase.whiteZ = 108.883;
    diagram.style.mainGridColour = MakeColorRef(1, 0, 0);
    ASSERT_TRUE(Render(600));
    // With the origin inside, the angles span 0 to 360 and the radius starts at 0.
    EXPECT_DOUBLE_EQ(renderer.AngleMin(), 0.0);
    EXPECT_DOUBLE_EQ(renderer.AngleMax(), 360.0);
    EXPECT_DOUBLE_EQ(renderer.RadiusMin(), 0.0);
    const CanvasPoint origin{SaturatedInt(renderer.PixelX(0.0)), SaturatedInt(renderer.PixelY(0.0))};
    std::vector<double> angles;
    for (const CanvasRecord& r : Records(GraphBitmap::Layer::Grid)) {
        if (r.kind == CanvasRecord::Kind::Polyline && r.points.size() == 2 && r.pen.color == MakeColorRef(1, 0, 0) &&
            std::abs(r.points[1].x - origin.x) <= 1 && std::abs(r.points[1].y - origin.y) <= 1) {
            // Pixel y grows downwards, so its difference is negated to give angles
            // counter-clockwise from +x.
            angles.push_back(std::atan2(-(r.points[0].y - origin.y), r.points[0].x - origin.x) * 180.0 / std::numbers::pi);
        }
    }
    ASSERT_EQ(angles.size(), 12u);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double expected = 30.0 * static_cast<double>(i);
        // std::remainder lets an angle near 360 match an expected 0.
        EXPECT_NEAR(std::remainder(angles[i] - expected, 360.0), 0.0, 1.0) << i;
    }

    // Corners on both sides of the negative x axis: 170 .. 190 degrees.
    renderer.SetAxisRanges(-10.0, -5.0, -1.0, 1.0);
    const double k = std::numbers::pi / 180.0;
    // The corner angles of ±170 and ±175 degrees are given in radians, with their radii.
    renderer.ComputePolarRanges(area, {170.0 * k, -170.0 * k, 175.0 * k, -175.0 * k}, {10.0, 10.0, 5.0, 5.0});
    EXPECT_NEAR(renderer.AngleMin(), 170.0, 1e-9);
    // The range runs through 180, from 170 to 190, and does not become the full circle or -170 to
    // 170.
    EXPECT_NEAR(renderer.AngleMax(), 190.0, 1e-9);
}

TEST(GraphBitmapClipRay, CrossesTheFirstFlaggedEdgeOnTheSegment)
{
    GraphBitmap renderer;
    renderer.SetAxisRanges(0.0, 10.0, 0.0, 10.0);
    // Flags in the order right, left, top, bottom, as the cases below use them.
    const rectBoxLine all{{true, true, true, true}};
    const rectBoxLine right{{true, false, false, false}};
    const rectBoxLine left{{false, true, false, false}};
    const rectBoxLine top{{false, false, true, false}};
    const rectBoxLine bottom{{false, false, false, true}};
    const struct {
        Point2D inner, outer;
        rectBoxLine sides;
        bool crosses;
        Point2D at;
    } cases[] = {
        {{5, 5}, {20, 5}, right, true, {10, 5}},
        {{5, 5}, {20, 5}, top, false, {}},           // parallel to the top edge
        {{5, 5}, {20, 5}, rectBoxLine{}, false, {}},  // no side carries numbers
        {{5, 5}, {5, -20}, bottom, true, {5, 0}},
        {{5, 5}, {15, 15}, all, true, {10, 10}},      // the top edge is tried before the right one
        {{5, 5}, {8, 8}, all, false, {}},             // the segment ends inside the box
        {{-5, 5}, {20, 5}, left, true, {0, 5}},
        {{-5, 5}, {20, 5}, right, true, {10, 5}},
        {{5, 15}, {25, 15}, all, false, {}},          // the crossing lies outside the box
    };
    for (const auto& c : cases) {
        Point2D at{-1, -1};
        // The box is set again before each case so that every case starts from the same ranges.
        renderer.SetAxisRanges(0.0, 10.0, 0.0, 10.0);
        EXPECT_EQ(renderer.ClipRayToBox(c.inner, c.outer, c.sides, at), c.crosses)
            << c.inner.x << "," << c.inner.y << " -> " << c.outer.x << "," << c.outer.y;
        if (c.crosses) {
            EXPECT_NEAR(at.x, c.at.x, 1e-12);
            EXPECT_NEAR(at.y, c.at.y, 1e-12);
        }
    }
    // Ranges shifted by 1e-9 of their span, as the layout shifts them: the ray of 0 degrees from
    // the origin to the farthest corner still leaves through the right edge (interpolated, its x
    // would round just beyond it).
    const double shift = 240.0 * 1e-9;
    renderer.SetAxisRanges(-120.0 + shift, 120.0 + shift, -120.0 + shift, 120.0 + shift);
    const double reach = std::hypot(renderer.X1(), renderer.Y1());
    Point2D at;
    ASSERT_TRUE(renderer.ClipRayToBox({0.0, 0.0}, {reach, 0.0}, all, at));
    // The crossing is placed exactly on X1 and at y 0, not at an interpolated point.
    EXPECT_EQ(at.x, renderer.X1());
    EXPECT_EQ(at.y, 0.0);
}

// Polar numbers are point labels: angles where their rays leave the box, on the side the ray
// points to; radii on the half-axis or the box edge that the side records name, beyond it.
TEST_F(GraphBitmapGridTest, PolarNumbersAreLabelsWhereRaysAndCirclesMeetTheBox)
{
    PlotScaleAndArea& area = diagram.areas[0];
    diagram.currentArea = 0;
    area.scaleType = kScaleLab;
    area.polarPlot = true;
    area.relativeBase.gainMethod = 1;
    area.relativeBase.whiteX = 95.047;
    area.relativeBase.whiteY = 100.0;
    area.relativeBase.whiteZ = 108.883;
    const ColorRef angleColour = MakeColorRef(0, 0, 7);
    const ColorRef radiusColour = MakeColorRef(0, 0, 8);
    diagram.style.xAxisTextColour = static_cast<int>(angleColour);
    diagram.style.yAxisTextColour = static_cast<int>(radiusColour);
    // The numbers in one colour (the axis letters share the angle numbers' colour).
    const auto labels = [this](ColorRef colour) {
        // Only texts made up of digits and dots count, so axis letters and signed numbers are left
        // out.
        std::vector<CanvasRecord> found;
        for (const CanvasRecord& r : Records(GraphBitmap::Layer::Main)) {
            const bool number = !r.text.empty() && r.text.find_first_not_of("0123456789.") == std::string::npos;
            if (r.kind == CanvasRecord::Kind::Text && r.textColor == colour && number) {
                found.push_back(r);
            }
        }
        return found;
    };
    const auto width = [](const CanvasRecord& r) {
        // The width is estimated as half a cell height for each character.
        return static_cast<int>(std::lround(0.5 * r.font.cellHeight * static_cast<double>(r.text.size())));
    };
    const auto labelHeight = [this](double numberSize) {
        // The label font is 0.9 of the number size times the label scale, rounded and at least 1.
        const double s = std::max(1.0, std::floor(renderer.LabelScale() * 0.9 * numberSize + 0.5));
        return renderer.CreateScaledFont(0.0, s).cellHeight;
    };

    // The origin in the middle: angles all round, radii on the +x half-axis below it.
    area.xMin = area.yMin = -100.0;
    area.xMax = area.yMax = 100.0;
    ASSERT_TRUE(Render(600));
    std::set<std::string> angles;
    for (const CanvasRecord& r : labels(angleColour)) {
        // No angle is labelled twice.
        EXPECT_TRUE(angles.insert(r.text).second) << r.text << " twice";
        EXPECT_EQ(r.font.cellHeight, labelHeight(diagram.style.xAxisNumberSize));
        // Each number stands wholly outside the box, beyond the edge its ray crosses.
        const int left = r.points[0].x, top = r.points[0].y;
        EXPECT_TRUE(left + width(r) <= renderer.BoxLeft() || left >= renderer.BoxRight() ||
                    top + r.font.cellHeight <= renderer.BoxTop() || top >= renderer.BoxBottom())
            << r.text;
        const double centreX = r.points[0].x + width(r) / 2.0;
        if (r.text == "0") {
            EXPECT_GT(centreX, renderer.BoxRight());
        } else if (r.text == "180") {
            EXPECT_LT(centreX, renderer.BoxLeft());
        }
    }
    EXPECT_EQ(angles.size(), 12u);
    // 360 is not labelled, since it falls on the same ray as 0.
    EXPECT_EQ(angles.count("360"), 0u);
    const std::vector<CanvasRecord> axisRadii = labels(radiusColour);
    // The radius labels lie on the +x half-axis, below the origin.
    EXPECT_GE(axisRadii.size(), 3u);
    for (const CanvasRecord& r : axisRadii) {
        EXPECT_EQ(r.font.cellHeight, labelHeight(diagram.style.yAxisNumberSize));
        const double e = std::stod(r.text);
        EXPECT_GT(e, 0.0);
        const double x = renderer.PixelX(e);
        // Each radius label spans the pixel x of its value.
        EXPECT_LE(r.points[0].x, x) << r.text;
        EXPECT_GE(r.points[0].x + width(r), x) << r.text;
        EXPECT_GT(r.points[0].y, renderer.PixelY(0.0)) << r.text;
    }

    // A box right of and above the origin: angles leave through the right or top edge, radii
    // stand below the bottom edge where their circles cross it.
    area.xMin = area.yMin = 10.0;
    area.xMax = area.yMax = 100.0;
    dynamic_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Main)).ClearRecords();
    ASSERT_TRUE(Render(600));
    const std::vector<CanvasRecord> edgeAngles = labels(angleColour);
    EXPECT_GE(edgeAngles.size(), 2u);
    for (const CanvasRecord& r : edgeAngles) {
        const double a = std::stod(r.text);
        EXPECT_GT(a, 0.0);
        EXPECT_LT(a, 90.0);
    }
    const std::vector<CanvasRecord> edgeRadii = labels(radiusColour);
    EXPECT_GE(edgeRadii.size(), 2u);
    for (const CanvasRecord& r : edgeRadii) {
        const double e = std::stod(r.text);
        // A circle of radius e crosses the bottom edge y = Y0 at x = √(e² − Y0²); a pixel of slack
        // allows for rounding.
        const double x = renderer.PixelX(std::sqrt(e * e - renderer.Y0() * renderer.Y0()));
        EXPECT_LE(r.points[0].x, x + 1) << r.text;
        EXPECT_GE(r.points[0].x + width(r), x - 1) << r.text;
        EXPECT_GT(r.points[0].y, renderer.BoxBottom()) << r.text;
    }
}

TEST_F(GraphBitmapGridTest, TheSecondClipFlagSwitchesOriginAxesAndLetters)
{
    PlotScaleAndArea& area = diagram.areas[0];
    diagram.currentArea = 0;
    area.scaleType = kScaleLab;
    area.xMin = area.yMin = -100.0;
    area.xMax = area.yMax = 100.0;
    area.relativeBase.gainMethod = 1;
    area.relativeBase.whiteX = 95.047;
    area.relativeBase.whiteY = 100.0;
    area.relativeBase.whiteZ = 108.883;
    diagram.style.axisColour = MakeColorRef(0, 0, 5);
    const auto axisLines = [this] {
        int n = 0;
        for (const CanvasRecord& r : Records(GraphBitmap::Layer::Grid)) {
            // The axis lines are recognised by the axis colour alone.
            n += r.kind == CanvasRecord::Kind::Polyline && r.pen.color == MakeColorRef(0, 0, 5) ? 1 : 0;
        }
        return n;
    };
    diagram.style.originAxesPlot = true;
    ASSERT_TRUE(Render(600));
    // With the flag set, two axes through the origin and their letters a* and b* are drawn.
    EXPECT_EQ(axisLines(), 2);
    EXPECT_TRUE(HasText("a*"));
    EXPECT_TRUE(HasText("b*"));
    diagram.style.originAxesPlot = false;
    // Both layers are cleared so that the second render is checked on its own.
    dynamic_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Grid)).ClearRecords();
    dynamic_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Main)).ClearRecords();
    ASSERT_TRUE(Render(600));
    EXPECT_EQ(axisLines(), 0);
    EXPECT_FALSE(HasText("a*"));
    EXPECT_FALSE(HasText("b*"));
}

TEST_F(GraphBitmapGridTest, TitlesNameTheObserverAndThePlot)
{
    FixedXyArea();
    ASSERT_TRUE(Render(600));
    // A 2-degree area is titled CIE1931, with no 10 in any text.
    EXPECT_TRUE(HasText("CIE1931"));
    EXPECT_FALSE(HasText("10"));

    diagram.areas[0].background.observerField = 10;
    ASSERT_TRUE(Render(600));
    EXPECT_TRUE(HasText("       field 10 deg. CIE1964"));
    // With a 10-degree field the title carries the field text and CIE1964, and two texts read
    // exactly 10.
    EXPECT_EQ(CountText("10"), 2);
}

TEST_F(GraphBitmapGridTest, HsvAreasLetterTheirAxesByForm)
{
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    // The fifth area from the end of the example is an HSV area.
    diagram.currentArea = diagram.AreaCount() - 5;
    PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    area.polarPlot = false;
    ASSERT_TRUE(Render(600));
    EXPECT_TRUE(HasText("x"));
    EXPECT_TRUE(HasText("y"));
    // In the Cartesian form the axes are lettered x and y, and " H-S" is drawn twice.
    EXPECT_EQ(CountText(" H-S"), 2);

    area.polarPlot = true;
    ASSERT_TRUE(Render(600));
    // In the polar form H, - and S are separate texts, and " H-S" is gone.
    EXPECT_TRUE(HasText("H"));
    EXPECT_TRUE(HasText("-"));
    EXPECT_TRUE(HasText("S"));
    EXPECT_FALSE(HasText(" H-S"));
}

TEST(FillBoldLogFont, CutsTheFaceToThirtyOneCharacters)
{
    const CanvasFont font = FillBoldLogFont(std::string(40, 'F'), 17);
    // A 40-character face is cut to its first 31 characters, and the cell height is kept.
    EXPECT_EQ(font.face, std::string(31, 'F'));
    EXPECT_EQ(font.cellHeight, 17);
    EXPECT_EQ(font.weight, kFontWeightBold);
    // A shorter face is kept as it is.
    EXPECT_EQ(FillBoldLogFont("Arial", 12).face, "Arial");
}

}  // namespace
}  // namespace Brisol
