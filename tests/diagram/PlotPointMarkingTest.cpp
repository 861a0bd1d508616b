#include "model/PlotPointMarking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>

#include "core/ColorSystemExchange.h"
#include "core/ScaleType.h"
#include "model/PlotPointMarkingNode.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// A 200 x 150 renderer on recording canvases whose graph box (60, 20) .. (180, 120) shows x and y
// from 0 to 1; the exchange maps x,y input onto the x,y plane with the same pixel transform, so
// (0.5, 0.5) is the pixel (120, 70). All scales are 1.
class MarkerTest : public test::RecordingRendererTest {
protected:
    void SetUp() override
    {
        test::UseUnitSquareBox(renderer);
        exchange.SelectPlaneMapper(kScaleXy, kScaleXy);
        exchange.SetPixelTransform(120.0, 60.0, -100.0, 120.0);
    }

    ColorSystemExchange exchange;
};

TEST_F(MarkerTest, DefaultsAndClone)
{
    PlotStar5Marking marker;
    EXPECT_TRUE(marker.visible);
    EXPECT_EQ(marker.size, 5.0);
    EXPECT_EQ(marker.fillColour, 0x0080FF);
    EXPECT_EQ(marker.outlineColour, 0xFF0000);
    EXPECT_EQ(marker.outlineWidth, 7.0);
    EXPECT_EQ(marker.paintMode, MarkerPaintMode::Outline);
    marker.size = 9.0;
    marker.fillColour = 0x123456;
    marker.reserved[1] = 3.0;
    const auto copy = marker.Clone();
    EXPECT_EQ(copy->GetShapeId(), MarkerShape::Star5);
    EXPECT_EQ(copy->size, 9.0);
    EXPECT_EQ(copy->fillColour, 0x123456);
    EXPECT_EQ(copy->reserved[1], 3.0);
}

TEST(MakePlotPointMarking, EveryShapeOfTheListAndNoneOutsideIt)
{
    for (const MarkerShape shape :
         {MarkerShape::Circle, MarkerShape::Square, MarkerShape::Triangle, MarkerShape::X, MarkerShape::Asterisk,
          MarkerShape::Star3, MarkerShape::Star5, MarkerShape::Star6, MarkerShape::Pentagon, MarkerShape::Hexagon}) {
        const auto marker = MakePlotPointMarking(shape);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetShapeId(), shape);
    }
    EXPECT_EQ(MakePlotPointMarking(static_cast<MarkerShape>(5)), nullptr);
}

TEST_F(MarkerTest, CircleOfSize5)
{
    PlotCircleMarking circle;
    ASSERT_TRUE(circle.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    EXPECT_TRUE(RecordsOf(CanvasRecord::Kind::Polygon).empty());  // outline only
    const auto lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].points.size(), 35u);
    EXPECT_EQ(lines[0].points.front(), (CanvasPoint{125, 70}));
    EXPECT_EQ(lines[0].points.back(), (CanvasPoint{125, 70}));
    EXPECT_EQ(lines[0].pen.kind, PenKind::Solid);
    EXPECT_EQ(lines[0].pen.width, 1);
    EXPECT_EQ(lines[0].pen.color, 0xFF0000u);
}

TEST_F(MarkerTest, SquareCornersAndAutomaticWidths)
{
    PlotSquareMarking square;
    square.paintMode = MarkerPaintMode::FillAndOutline;
    ASSERT_TRUE(square.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    const auto fills = RecordsOf(CanvasRecord::Kind::Polygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].points,
              (std::vector<CanvasPoint>{{116, 66}, {124, 66}, {124, 74}, {116, 74}}));
    EXPECT_EQ(fills[0].pen.kind, PenKind::Null);
    EXPECT_EQ(fills[0].brush.color, 0x0080FFu);
    const auto lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points.size(), 5u);
    EXPECT_EQ(lines[0].pen.width, 1);  // 5 / 6 rounds to 1

    // Automatic widths grow with the size: mode 0 size / 6, mode 1 size / 4.
    struct Case {
        MarkerPaintMode mode;
        double size;
        int width;
    };
    for (const Case& c : {Case{MarkerPaintMode::FillAndOutline, 12.0, 2}, Case{MarkerPaintMode::Outline, 12.0, 3},
                          Case{MarkerPaintMode::Outline, 0.1, 1}}) {
        Canvas().ClearRecords();
        square.paintMode = c.mode;
        square.size = c.size;
        ASSERT_TRUE(square.Draw(renderer, exchange, 0.5, 0.5, 0.0));
        const auto outline = RecordsOf(CanvasRecord::Kind::Polyline);
        ASSERT_EQ(outline.size(), 1u);
        EXPECT_EQ(outline[0].pen.width, c.width) << c.size;
    }
    // A size of 0.1 still has a half extent of 1 pixel.
    EXPECT_EQ(RecordsOf(CanvasRecord::Kind::Polyline)[0].points[0], (CanvasPoint{119, 69}));
}

TEST_F(MarkerTest, FixedOutlineWidthIsCappedAt200)
{
    PlotSquareMarking square;
    square.automaticOutlineWidth = false;
    for (const auto& [width, pixels] : {std::pair{7.0, 1}, std::pair{300.0, 50}}) {
        Canvas().ClearRecords();
        square.outlineWidth = width;
        ASSERT_TRUE(square.Draw(renderer, exchange, 0.5, 0.5, 0.0));
        EXPECT_EQ(RecordsOf(CanvasRecord::Kind::Polyline)[0].pen.width, pixels) << width;
    }
}

// A marker far larger than the picture covers it as one of 8 x (width + height) pixels does: its
// shape (a star's tips a little beyond) and its pen reach no farther, whatever size was asked
// (2e9 pixels took gigabytes in the toolkit's rasteriser).
TEST_F(MarkerTest, SizesBeyondThePictureAreClampedToIt)
{
    constexpr int kReach = 2 * 8 * (200 + 150);
    const struct {
        MarkerShape shape;
        bool diagramUnits;
        double size;
    } cases[] = {
        {MarkerShape::Square, false, 2e9}, {MarkerShape::Circle, false, 2e9}, {MarkerShape::Triangle, false, 1e300},
        {MarkerShape::Star5, false, 2e9},  {MarkerShape::Square, true, 2e9},  {MarkerShape::Circle, true, 1e300},
    };
    for (const auto& c : cases) {
        Canvas().ClearRecords();
        const auto marker = MakePlotPointMarking(c.shape);
        marker->paintMode = MarkerPaintMode::FillAndOutline;
        const bool drawn = c.diagramUnits ? marker->DrawWithSize(renderer, exchange, 0.5, 0.5, 0.0, c.size)
                                          : (marker->size = c.size, marker->Draw(renderer, exchange, 0.5, 0.5, 0.0));
        ASSERT_TRUE(drawn) << static_cast<int>(c.shape);
        int farthest = 0;
        for (const CanvasRecord& record : Canvas().Records()) {
            EXPECT_LE(record.pen.width, kReach) << static_cast<int>(c.shape);
            for (const CanvasPoint& p : record.points) {
                farthest = std::max({farthest, std::abs(p.x - 120), std::abs(p.y - 70)});
            }
        }
        // Reaching the picture's far corners, and no more than the clamp allows.
        EXPECT_GT(farthest, 350) << static_cast<int>(c.shape);
        EXPECT_LE(farthest, kReach) << static_cast<int>(c.shape);
    }
}

TEST_F(MarkerTest, PaintModes)
{
    PlotTriangleMarking triangle;
    triangle.paintMode = MarkerPaintMode::Fill;
    ASSERT_TRUE(triangle.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    EXPECT_TRUE(RecordsOf(CanvasRecord::Kind::Polyline).empty());
    const auto fills = RecordsOf(CanvasRecord::Kind::Polygon);
    ASSERT_EQ(fills.size(), 1u);
    // Apex downwards: the box is 115..125 x 65..75.
    EXPECT_EQ(fills[0].points, (std::vector<CanvasPoint>{{115, 67}, {125, 67}, {120, 75}}));
    // The canvas keeps the pen and brush it had.
    EXPECT_EQ(Canvas().Pen(), CanvasPen{});
    EXPECT_EQ(Canvas().Brush(), CanvasBrush{});
}

TEST_F(MarkerTest, XAndAsteriskDrawLinesAcross)
{
    PlotXMarking x;
    ASSERT_TRUE(x.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    auto lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{{116, 66}, {124, 74}}));
    EXPECT_EQ(lines[1].points, (std::vector<CanvasPoint>{{124, 66}, {116, 74}}));

    Canvas().ClearRecords();
    PlotAsteriskMarking asterisk;
    asterisk.size = 10.0;
    ASSERT_TRUE(asterisk.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].points, (std::vector<CanvasPoint>{{120, 60}, {120, 80}}));
    for (const auto& line : lines) {
        ASSERT_EQ(line.points.size(), 2u);
        // Opposite points: symmetric about the centre (within truncation).
        EXPECT_NEAR(line.points[0].x + line.points[1].x, 240, 1);
        EXPECT_NEAR(line.points[0].y + line.points[1].y, 140, 1);
    }
}

TEST_F(MarkerTest, StarsShowTheirTips)
{
    struct Case {
        std::unique_ptr<PlotPointMarking> marker;
        std::size_t tips;
    };
    Case cases[] = {{std::make_unique<PlotStar3Marking>(), 3}, {std::make_unique<PlotStar5Marking>(), 5},
                    {std::make_unique<PlotStar6Marking>(), 6}, {std::make_unique<PlotPentagonMarking>(), 5},
                    {std::make_unique<PlotHexagonMarking>(), 6}};
    for (auto& c : cases) {
        Canvas().ClearRecords();
        c.marker->size = 20.0;
        ASSERT_TRUE(c.marker->Draw(renderer, exchange, 0.5, 0.5, 0.0));
        const auto lines = RecordsOf(CanvasRecord::Kind::Polyline);
        ASSERT_EQ(lines.size(), 1u);
        const auto& points = lines[0].points;
        EXPECT_EQ(points.front(), points.back());
        // A closed outline of 2 x tips edges for a star, tips edges for a polygon.
        const bool star = c.marker->GetShapeId() == MarkerShape::Star3 || c.marker->GetShapeId() == MarkerShape::Star5 ||
                          c.marker->GetShapeId() == MarkerShape::Star6;
        EXPECT_EQ(points.size() - 1, star ? 2 * c.tips : c.tips) << static_cast<int>(c.marker->GetShapeId());
    }
    // The top node of the pentagon and the stars points up (y grows downwards).
    EXPECT_NEAR(Star6NodeTable().Y(0), -1.3, 1e-12);
    EXPECT_NEAR(PentagonNodeTable().X(0), 0.0, 1e-12);
    EXPECT_NEAR(HexagonNodeTable().X(0), 1.0, 1e-12);
}

// InitNodeTable fills whatever table the marker points to: node j at the angle
// (j / (n - 1) + rotation) x 2 pi, tips (even nodes) and notches (odd nodes) at their radii, the
// last node on the first; without a table it does nothing.
TEST(InitNodeTable, FillsTheTableTheMarkerPointsTo)
{
    PlotPointMarkingNode polygonNodes(5);
    PlotHexagonMarking hexagon;
    hexagon.InitNodeTable(0.1);  // no table: nothing to fill, nothing breaks
    hexagon.nodeTable = &polygonNodes;
    hexagon.InitNodeTable(0.25);
    PlotPointMarkingNode starNodes(9);
    PlotStar5Marking star;
    star.nodeTable = &starNodes;
    star.InitNodeTable(-0.25, 0.4, 1.5);

    struct Case {
        const PlotPointMarkingNode* nodes;
        double rotation;
        double oddRadius;
        double evenRadius;
    };
    for (const Case& c : {Case{&polygonNodes, 0.25, 1.0, 1.0}, Case{&starNodes, -0.25, 0.4, 1.5}}) {
        const int n = c.nodes->Count();
        for (int j = 0; j < n; ++j) {
            const double angle = (static_cast<double>(j) / (n - 1) + c.rotation) * 2.0 * std::numbers::pi;
            const double radius = j % 2 == 0 ? c.evenRadius : c.oddRadius;
            EXPECT_NEAR(c.nodes->X(j), radius * std::cos(angle), 1e-15) << n << " " << j;
            EXPECT_NEAR(c.nodes->Y(j), radius * std::sin(angle), 1e-15) << n << " " << j;
        }
        EXPECT_NEAR(c.nodes->X(n - 1), c.nodes->X(0), 1e-15);
        EXPECT_NEAR(c.nodes->Y(n - 1), c.nodes->Y(0), 1e-15);
    }
    // A quarter turn puts the square's first corner at the bottom (y grows downwards on screen).
    EXPECT_NEAR(polygonNodes.Y(0), 1.0, 1e-15);
    EXPECT_NEAR(starNodes.Y(0), -1.5, 1e-15);  // the first tip points up
}

// Painting points a marker at the program-wide table of its class, filled with the class's rotation
// and radii; a clone starts without a table.
TEST_F(MarkerTest, PaintingUsesTheTableOfTheClass)
{
    struct Case {
        std::unique_ptr<PlotPointMarking> marker;
        int count;
        double rotation;
        double oddRadius;
        double evenRadius;
    };
    Case cases[] = {{std::make_unique<PlotPentagonMarking>(), 6, -0.25, 1.0, 1.0},
                    {std::make_unique<PlotHexagonMarking>(), 7, 0.0, 1.0, 1.0},
                    {std::make_unique<PlotStar3Marking>(), 7, -0.25, 0.4, 1.5},
                    {std::make_unique<PlotStar5Marking>(), 11, -0.25, 0.6, 1.3},
                    {std::make_unique<PlotStar6Marking>(), 13, -0.25, 0.6, 1.3}};
    for (auto& c : cases) {
        ASSERT_TRUE(c.marker->Draw(renderer, exchange, 0.5, 0.5, 0.0));
        auto* polygon = dynamic_cast<PlotRPolygonMarking*>(c.marker.get());
        auto* star = dynamic_cast<PlotStarMarking*>(c.marker.get());
        const PlotPointMarkingNode* used = polygon != nullptr ? polygon->nodeTable : star->nodeTable;
        ASSERT_NE(used, nullptr);
        PlotPointMarkingNode expected(c.count);
        expected.Fill(c.rotation, c.oddRadius, c.evenRadius);
        ASSERT_EQ(used->Count(), c.count);
        for (int j = 0; j < c.count; ++j) {
            EXPECT_EQ(used->X(j), expected.X(j)) << c.count << " " << j;
            EXPECT_EQ(used->Y(j), expected.Y(j)) << c.count << " " << j;
        }
        const auto clone = c.marker->Clone();
        const auto* clonePolygon = dynamic_cast<const PlotRPolygonMarking*>(clone.get());
        const auto* cloneStar = dynamic_cast<const PlotStarMarking*>(clone.get());
        EXPECT_EQ(clonePolygon != nullptr ? clonePolygon->nodeTable : cloneStar->nodeTable, nullptr);
    }
}

TEST_F(MarkerTest, NothingForSizeZeroOrOutsideTheClipBox)
{
    PlotCircleMarking circle;
    EXPECT_TRUE(circle.Draw(renderer, exchange, 0.0, 0.0, 0.0));  // (60, 120): the box corner
    Canvas().ClearRecords();
    EXPECT_FALSE(circle.Draw(renderer, exchange, 1.1, 0.5, 0.0));
    EXPECT_FALSE(circle.Draw(renderer, exchange, 0.5, -0.02, 0.0));
    circle.size = 0.0;
    EXPECT_FALSE(circle.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    EXPECT_TRUE(Canvas().Records().empty());
}

TEST_F(MarkerTest, AreasWhereMarkersAppear)
{
    // A CIELAB area whose gain method is "2D_NotEffective": no lift.
    renderer.SetScaleType(kScaleLab);
    renderer.SetLift(false);
    PlotCircleMarking circle;
    EXPECT_FALSE(circle.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    ColorSystemExchange lab;
    lab.SelectPlaneMapper(kScaleLab, kScaleLab);
    lab.SetPixelTransform(0.05, 120.0, -0.05, 70.0);
    EXPECT_TRUE(circle.Draw(renderer, lab, 50.0, 0.0, 0.0));
    renderer.SetLift(true);
    EXPECT_TRUE(circle.Draw(renderer, exchange, 0.5, 0.5, 0.0));
}

TEST_F(MarkerTest, DrawWithSizeUsesDiagramUnitsAndRestores)
{
    PlotSquareMarking square;
    ASSERT_TRUE(square.DrawWithSize(renderer, exchange, 0.5, 0.5, 0.0, 0.1));
    const auto lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    // 0.1 diagram units: 12 pixels across, 10 pixels up and down.
    EXPECT_EQ(lines[0].points[0], (CanvasPoint{108, 80}));
    EXPECT_EQ(lines[0].points[2], (CanvasPoint{132, 60}));
    EXPECT_EQ(square.size, 5.0);
    EXPECT_FALSE(square.diagramUnitSize);
    EXPECT_FALSE(square.DrawWithSize(renderer, exchange, 5.0, 5.0, 0.0, 0.1));
    EXPECT_EQ(square.size, 5.0);
    EXPECT_FALSE(square.diagramUnitSize);

    Canvas().ClearRecords();
    PlotCircleMarking circle;
    ASSERT_TRUE(circle.DrawWithSize(renderer, exchange, 0.5, 0.5, 0.0, 0.1));
    EXPECT_EQ(RecordsOf(CanvasRecord::Kind::Polyline)[0].points.size(), 1000u);
}

TEST_F(MarkerTest, FillOutlineDrawsAClosedEllipse)
{
    PlotCircleMarking marker;
    marker.paintMode = MarkerPaintMode::FillAndOutline;
    marker.automaticOutlineWidth = true;  // not used by ellipses: the outline width is
    marker.outlineWidth = 20.0;
    ASSERT_TRUE(marker.FillOutline(renderer, exchange, 0.5, 0.5, 0.1, 0.05, 0.0));
    const auto fills = RecordsOf(CanvasRecord::Kind::Polygon);
    const auto lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    // The two radii end 12 and 5 pixels from the centre: n = R(10 x 13) = 130.
    EXPECT_EQ(fills[0].points.size(), 130u);
    EXPECT_EQ(lines[0].points.size(), 131u);
    EXPECT_EQ(lines[0].points.front(), lines[0].points.back());
    EXPECT_EQ(lines[0].pen.width, 5);
    // A tiny ellipse still gets ten vertices.
    Canvas().ClearRecords();
    ASSERT_TRUE(marker.FillOutline(renderer, exchange, 0.5, 0.5, 0.001, 0.001, 30.0));
    EXPECT_EQ(RecordsOf(CanvasRecord::Kind::Polygon)[0].points.size(), 10u);
}

}  // namespace
}  // namespace Brisol
