/*
 * Checks MonoDashLine, which turns a line-style code, a width and a base into an integer dash
 * pattern, builds canvas pens, clips lines to the limits set by SetLimits and draws arrow heads,
 * with every draw recorded on a RecordingCanvas. The pattern tests build a new line for each case.
 * The clipping tests share a fixture whose solid line is limited to 0..100 on both axes. Drawing
 * moves the line's current point, so later calls in a test depend on where earlier ones ended.
 * DrawPolyline starts from that current point, and DrawArrowHead takes its tail from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/RecordingCanvas.h"
#include "platform/RecordingPorts.h"
#include "render/MonoDashLine.h"

namespace Brisol {
namespace {

// Uses base 1 so the pattern depends only on the style and the width, then copies the pattern into
// a vector so it can be compared.
std::vector<int> PatternOf(int style, double s)
{
    MonoDashLine line(style, s, 1.0);
    return {line.Pattern().begin(), line.Pattern().end()};
}

TEST(MonoDashLine, PatternsScaleWithWidthAndBase)
{
    // Each case pairs a style and width with the whole pattern expected; the solid style gives a
    // single zero entry, not an empty pattern.
    const struct {
        int style;
        double s;
        std::vector<int> pattern;
    } cases[] = {
        {kLineDash, 1.6, {4, 2}},  // floor(2s) = 3
        {kLineDash, 3.0, {6, 3}},
        {kLineDot, 1.5, {2, 2}},
        {kLineDot, 2.5, {2, 2}},
        {kLineDot, 3.2, {3, 3}},
        {kLineDashDot, 1.0, {2, 2, 4, 2}},  // floor(3.5) = 3
        {kLineDashDot, 2.0, {2, 2, 7, 2}},
        {kLineDashDotDot, 1.1, {2, 2, 4, 2, 2, 2}},
        {kLineDashDotDot, 2.0, {2, 2, 7, 2, 2, 2}},
        {kLineDash2, 3.9, {6, 3}},  // floor(3s) = 11
        {kLineDash2, 4.0, {12, 10}},
        {kLineDashDot2, 1.0, {3, 3, 8, 3}},
        {kLineDashDot2, 2.0, {4, 4, 14, 4}},
        {kLineDashDotDot2, 2.0, {4, 4, 14, 4, 4, 4}},
        {kLineSolid, 5.0, {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PatternOf(c.style, c.s), c.pattern) << "style " << c.style << " s " << c.s;
    }
    // The base multiplies the width.
    MonoDashLine based(kLineDash, 1.5, 2.0);
    // Width 1.5 with base 2.0 gives the same {6, 3} that width 3.0 gives with base 1.
    EXPECT_EQ(std::vector<int>(based.Pattern().begin(), based.Pattern().end()), (std::vector<int>{6, 3}));
}

TEST(MonoDashLine, ArrowStylesAndUnknownCodes)
{
    MonoDashLine line(kLineArrow, 1.0, 1.0);
    EXPECT_TRUE(line.HasArrow());
    // At width 1 the arrow is 10 long and 5 half-wide, and the reach of 15 is the sum of the two.
    EXPECT_DOUBLE_EQ(line.ArrowLength(), 10.0);
    EXPECT_DOUBLE_EQ(line.ArrowHalfWidth(), 5.0);
    EXPECT_DOUBLE_EQ(line.ArrowReach(), 15.0);
    line.SetStyle(8, 1.0);  // keeps pattern and arrow flag
    EXPECT_TRUE(line.HasArrow());
    line.SetStyle(kLineDash, 3.0);
    EXPECT_FALSE(line.HasArrow());
    // Like code 8, code 11 is expected to leave in place the two-entry dash pattern set just
    // before it.
    line.SetStyle(11, 1.0);
    EXPECT_EQ(line.Pattern().size(), 2u);
    // kLineFigArrow1 turns the arrow flag on, as kLineArrow does.
    line.SetStyle(kLineFigArrow1, 1.0);
    EXPECT_TRUE(line.HasArrow());
}

TEST(MonoDashLine, CreatePenMakesGeometricDashesOrSolidPens)
{
    MonoDashLine line(kLineSolid, 1.0, 1.0);
    // CreatePen takes its own style and width, not the line's: kLineDash2 at width 4 gives a
    // geometric pen with the same {12, 10} the pattern table expects, while the integer width and
    // the colour pass straight through.
    const CanvasPen dashed = line.CreatePen(kLineDash2, 4.0, 3, 0x0000FF);
    EXPECT_EQ(dashed.kind, PenKind::Geometric);
    EXPECT_EQ(dashed.width, 3);
    EXPECT_EQ(dashed.color, 0x0000FFu);
    EXPECT_EQ(dashed.dash, (std::vector<int>{12, 10}));
    // CreatePen also changes the line's own arrow state, because the checks after it read the
    // sizes from the line and not from the pen.
    const CanvasPen arrow = line.CreatePen(kLineArrow, 4.0, 4, 0);
    EXPECT_EQ(arrow.kind, PenKind::Solid);
    EXPECT_TRUE(arrow.dash.empty());
    // The arrow follows the pen width: 5 p, 2.5 p, 7.5 p.
    EXPECT_DOUBLE_EQ(line.ArrowLength(), 20.0);
    EXPECT_DOUBLE_EQ(line.ArrowHalfWidth(), 10.0);
    EXPECT_DOUBLE_EQ(line.ArrowReach(), 30.0);
}

// The fixture's solid line clips to 0..100 on both axes; Lines() reduces the canvas records to
// their point lists, one list per drawn line or run.
class ClippedLine : public testing::Test {
protected:
    void SetUp() override { line.SetLimits(100, 100); }
    std::vector<std::vector<CanvasPoint>> Lines() const
    {
        std::vector<std::vector<CanvasPoint>> lines;
        for (const CanvasRecord& r : canvas.Records()) {
            lines.push_back(r.points);
        }
        return lines;
    }
    MonoDashLine line{kLineSolid, 1.0, 1.0};
    RecordingCanvas canvas;
};

TEST_F(ClippedLine, SegmentsEndOnTheBoundsRoundedByEdge)
{
    line.DrawLine(canvas, {50, 50}, {150, 61});    // crosses x = 100 at y = 55.5: half up
    line.DrawLine(canvas, {50, 50}, {-50, 61});    // crosses x = 0 at y = 55.5: truncated
    line.DrawLine(canvas, {-10, 20}, {-5, 300});   // wholly left: nothing
    line.DrawLine(canvas, {10, 10}, {20, 20});     // inside: as it is
    EXPECT_EQ(Lines(), (std::vector<std::vector<CanvasPoint>>{
                           {{50, 50}, {100, 56}}, {{50, 50}, {0, 55}}, {{10, 10}, {20, 20}}}));
    // The current point is the end of the last DrawLine call, which here is the unclipped inside
    // segment.
    EXPECT_EQ(line.CurrentPoint(), (CanvasPoint{20, 20}));

    // SetCurrentPoint and SetSegmentEnd drive ClipSegment directly; an end near the int limit must
    // still clip to exactly (100, 50).
    line.SetCurrentPoint({-20, 50});
    line.SetSegmentEnd({2000000000, 50});
    ASSERT_TRUE(line.ClipSegment());
    EXPECT_EQ(line.ClippedStart(), (CanvasPoint{0, 50}));
    EXPECT_EQ(line.ClippedEnd(), (CanvasPoint{100, 50}));
    // Both flags report that an end was moved onto the bounds.
    EXPECT_TRUE(line.StartClipped());
    EXPECT_TRUE(line.EndClipped());
}

TEST_F(ClippedLine, SegmentsThroughACornerOrAlongAnEdgeAreKept)
{
    // ClipPoints writes the clipped ends into the array and returns false when no part of the
    // segment lies inside.
    std::array<CanvasPoint, 2> clipped;
    // A diagonal through the corner keeps the corner (0, 0) as its start.
    ASSERT_TRUE(line.ClipPoints(clipped, {-5, -5}, {5, 5}));
    EXPECT_EQ(clipped[0], (CanvasPoint{0, 0}));
    // A segment lying on the edge y = 0 counts as inside.
    ASSERT_TRUE(line.ClipPoints(clipped, {-5, 0}, {50, 0}));
    EXPECT_EQ(clipped[0], (CanvasPoint{0, 0}));
    EXPECT_FALSE(line.ClipPoints(clipped, {-5, 3}, {3, -5}));  // passes the corner outside
    EXPECT_FALSE(line.ClipPoints(clipped, {-50, 10}, {10, -50}));
}

TEST_F(ClippedLine, PolylineLeavingAndReenteringDrawsTwoRuns)
{
    // The polyline starts at the current point, so (10, 10) is the first vertex of the first run.
    line.SetCurrentPoint({10, 10});
    const std::vector<CanvasPoint> points = {{50, 10}, {150, 60}, {50, 90}, {20, 90}};
    // The stretch to (150, 60) has slope 0.5 and leaves at (100, 35); the stretch back to (50, 90)
    // re-enters at (100, 60 + 30 / 2) = (100, 75), so the polyline splits into two runs.
    line.DrawPolyline(canvas, points);
    EXPECT_EQ(Lines(), (std::vector<std::vector<CanvasPoint>>{{{10, 10}, {50, 10}, {100, 35}},
                                                              {{100, 75}, {50, 90}, {20, 90}}}));
    EXPECT_EQ(line.CurrentPoint(), (CanvasPoint{20, 90}));

    canvas.ClearRecords();
    line.DrawPolyline(canvas, {});
    EXPECT_TRUE(canvas.Records().empty());
    // Wholly outside segments split the run too.
    line.SetCurrentPoint({10, 10});
    // The dip below y = 0 is clipped to (20, 0) and (40, 0); the stretch along y = -30 lies wholly
    // outside, so it ends the first run.
    const std::vector<CanvasPoint> away = {{20, 10}, {20, -30}, {40, -30}, {40, 10}, {50, 10}};
    line.DrawPolyline(canvas, away);
    EXPECT_EQ(Lines(), (std::vector<std::vector<CanvasPoint>>{{{10, 10}, {20, 10}, {20, 0}}, {{40, 0}, {40, 10}, {50, 10}}}));
}

TEST_F(ClippedLine, ArrowStylesDrawTwoWings)
{
    // Both arrow styles draw the shaft and then two wings from the tip, each going 10 back along
    // the shaft and 5 to one side at width 1.
    for (const int style : {kLineArrow, kLineFigArrow1}) {
        canvas.ClearRecords();
        line.SetStyle(style, 1.0);
        line.DrawLine(canvas, {10, 50}, {90, 50});
        EXPECT_EQ(Lines(), (std::vector<std::vector<CanvasPoint>>{
                               {{10, 50}, {90, 50}}, {{90, 50}, {80, 45}}, {{90, 50}, {80, 55}}}))
            << style;
    }
    // A stretch shorter than the reach (15) scales the wings: 6/15 of (10, 5).
    canvas.ClearRecords();
    line.DrawLine(canvas, {84, 50}, {90, 50});
    // Record 0 is the shaft, so record 1 is the first wing, at (4, 2) from the tip.
    EXPECT_EQ(Lines()[1], (std::vector<CanvasPoint>{{90, 50}, {86, 48}}));
    // No stretch, no head.
    canvas.ClearRecords();
    line.SetCurrentPoint({90, 50});
    // DrawArrowHead uses the current point as the tail; when tail and tip are equal there is no
    // direction.
    line.DrawArrowHead(canvas, {90, 50});
    EXPECT_TRUE(canvas.Records().empty());
    // A plain style draws no head.
    line.SetStyle(kLineSolid, 1.0);
    line.DrawLine(canvas, {10, 50}, {90, 50});
    // Only the shaft is recorded.
    EXPECT_EQ(canvas.Records().size(), 1u);
}

TEST_F(ClippedLine, ArrowPolylineTakesItsDirectionFromTheTail)
{
    line.SetStyle(kLineArrow, 1.0);
    line.SetCurrentPoint({10, 60});
    std::vector<CanvasPoint> points;
    for (int x = 11; x <= 60; ++x) {
        points.push_back({x, 60});
    }
    // The tail is fifty one-pixel steps, yet the wings come out full size (10 back, 5 aside), so
    // the head is not scaled down to the last one-pixel step.
    line.DrawPolyline(canvas, points);
    // The three records are the polyline run and the two wings.
    ASSERT_EQ(canvas.Records().size(), 3u);
    EXPECT_EQ(Lines()[1], (std::vector<CanvasPoint>{{60, 60}, {50, 55}}));
    EXPECT_EQ(Lines()[2], (std::vector<CanvasPoint>{{60, 60}, {50, 65}}));
    EXPECT_EQ(line.CurrentPoint(), (CanvasPoint{60, 60}));

    // Two points only: the direction is from the previous current point.
    canvas.ClearRecords();
    const std::vector<CanvasPoint> one = {{60, 90}};
    line.DrawPolyline(canvas, one);
    // The stretch from (60, 60) to (60, 90) is 30 long, more than the reach of 15, so the wings
    // are full size: 10 back up and 5 to each side.
    EXPECT_EQ(Lines()[1], (std::vector<CanvasPoint>{{60, 90}, {65, 80}}));
    EXPECT_EQ(Lines()[2], (std::vector<CanvasPoint>{{60, 90}, {55, 80}}));
}

}  // namespace
}  // namespace Brisol
