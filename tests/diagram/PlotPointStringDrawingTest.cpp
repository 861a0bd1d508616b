#include <gtest/gtest.h>

#include <cmath>

#include "model/PlotPointString.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// A 200 x 150 renderer on recording canvases: the graph box (60, 20) .. (180, 120) shows x and y
// from 0 to 1, so the plane point (0.5, 0.5) is the pixel (120, 70). All scales are 1; the
// recording canvas measures a text of n characters at cell height c as n c / 2 by c pixels.
class LabelDrawingTest : public test::RecordingRendererTest {
protected:
    void SetUp() override
    {
        test::UseUnitSquareBox(renderer);
        label.box = true;  // the box shows where the label was placed
    }

    PlotPointString label;
};

// "AB" at font size 10: text 10 x 10, padded width 11, margin 4: box 15 x 14, half margin 2.
TEST_F(LabelDrawingTest, HorizeAt45DegreesPutsTheLowerLeftCornerAtTheDistance)
{
    label.DrawString(renderer, 45.0, "AB", 0.5, 0.5, false, false);
    const auto boxes = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].points.size(), 5u);
    // The distance point is (120 + 3.54, 70 - 3.54).
    EXPECT_EQ(boxes[0].points[3], (CanvasPoint{124, 66}));
    EXPECT_EQ(boxes[0].points[1], (CanvasPoint{139, 52}));
    const auto texts = RecordsOf(CanvasRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[0].points[0], (CanvasPoint{126, 54}));
    EXPECT_EQ(texts[0].font.cellHeight, 10);
    EXPECT_EQ(texts[0].font.escapement, 0);
    EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::Transparent);
}

TEST_F(LabelDrawingTest, HorizeAt135DegreesPutsTheLowerRightCornerAtTheDistance)
{
    label.DrawString(renderer, 135.0, "AB", 0.5, 0.5, false, false);
    const auto boxes = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].points[2], (CanvasPoint{116, 66}));
    EXPECT_EQ(boxes[0].points[0], (CanvasPoint{101, 52}));
}

TEST_F(LabelDrawingTest, HorizeAlignmentByAngle)
{
    // Lower-left corner of the box relative to the point, distance 5.
    struct Case {
        double angle;
        CanvasPoint topLeft;
    };
    for (const Case& c : {Case{0.0, {125, 63}}, Case{90.0, {113, 51}}, Case{180.0, {100, 63}},
                          Case{270.0, {113, 75}}, Case{-90.0, {113, 75}}, Case{225.0, {101, 74}},
                          Case{315.0, {124, 74}}, Case{-30.0, {124, 59}}}) {
        Canvas().ClearRecords();
        label.DrawString(renderer, c.angle, "AB", 0.5, 0.5, false, false);
        const auto boxes = RecordsOf(CanvasRecord::Kind::Polyline);
        ASSERT_EQ(boxes.size(), 1u) << c.angle;
        EXPECT_EQ(boxes[0].points[0], c.topLeft) << c.angle;
    }
}

TEST_F(LabelDrawingTest, EmptyTextDrawsOnlyWhenAsked)
{
    label.DrawString(renderer, 0.0, "", 0.5, 0.5, false, false);
    EXPECT_TRUE(Canvas().Records().empty());
    label.DrawString(renderer, 0.0, "", 0.5, 0.5, false, true);
    EXPECT_FALSE(Canvas().Records().empty());
}

TEST_F(LabelDrawingTest, LeadLineDotAndColours)
{
    label.leadLine = true;
    label.dot = true;
    label.dotSize = 2.0;
    label.leadWidth = 7.0;  // floor((7 + 0.99999) x 0.25 x stroke scale 1) = 1
    label.leadColour = 0x00FF00;
    label.sameColour = false;
    label.fontColour = 0x0000FF;
    const int lead = label.DrawString(renderer, 0.0, "AB", 0.5, 0.5, false, false);
    EXPECT_EQ(lead, 0x00FF00);
    const auto dots = RecordsOf(CanvasRecord::Kind::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].points[0], (CanvasPoint{118, 68}));
    EXPECT_EQ(dots[0].points[1], (CanvasPoint{122, 72}));
    const auto lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    // Lead line from 2.5 to 5 distance units: Ls = 3 (2.5 rounds up), Le = 5.
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{{123, 70}, {125, 70}}));
    EXPECT_EQ(lines[0].pen.color, 0x00FF00u);
    EXPECT_EQ(lines[0].pen.width, 1);
    const auto texts = RecordsOf(CanvasRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].textColor, 0x0000FFu);

    // With the same colour on, the item's colour stands in for the lead colour while drawing.
    Canvas().ClearRecords();
    label.sameColour = true;
    label.sameColourValue = 0x123456;
    EXPECT_EQ(label.DrawString(renderer, 0.0, "AB", 0.5, 0.5, false, false), 0x00FF00);
    EXPECT_EQ(label.leadColour, 0x00FF00);
    for (const auto& record : Canvas().Records()) {
        if (record.kind == CanvasRecord::Kind::Polyline) {
            EXPECT_EQ(record.pen.color, 0x123456u);
        } else if (record.kind == CanvasRecord::Kind::Text) {
            EXPECT_EQ(record.textColor, 0x123456u);
        }
    }
}

TEST_F(LabelDrawingTest, FilledBoxAndRadiusForm)
{
    label.boxFilled = true;
    label.form = LabelForm::Radius;
    label.DrawString(renderer, 90.0, "AB", 0.5, 0.5, false, false);
    const auto fills = RecordsOf(CanvasRecord::Kind::Polygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].pen.kind, PenKind::Null);
    // Turned by 90 degrees: corner 0 at (l cos - H/2 sin, -l sin - H/2 cos) = (-7, -5).
    EXPECT_EQ(fills[0].points[0], (CanvasPoint{113, 65}));
    EXPECT_EQ(fills[0].points[1], (CanvasPoint{113, 50}));
    EXPECT_EQ(fills[0].points[3], (CanvasPoint{127, 65}));
    const auto texts = RecordsOf(CanvasRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.escapement, 900);
}

TEST_F(LabelDrawingTest, DegreeSignFollowsTheText)
{
    label.box = false;
    label.DrawString(renderer, 0.0, "AB", 0.5, 0.5, true, false);
    const auto texts = RecordsOf(CanvasRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "o");
    EXPECT_EQ(texts[1].font.weight, 700);
    EXPECT_EQ(texts[1].font.cellHeight, 4);
    // Text at (127, 65); the sign at x + Wp + R(0.5), y - R(0.5).
    EXPECT_EQ(texts[0].points[0], (CanvasPoint{127, 65}));
    EXPECT_EQ(texts[1].points[0], (CanvasPoint{139, 64}));
    Canvas().ClearRecords();
    label.DrawString(renderer, 0.0, "AB", 0.5, 0.5, false, false);
    EXPECT_EQ(RecordsOf(CanvasRecord::Kind::Text).size(), 1u);
}

TEST_F(LabelDrawingTest, PreviousFontIsReselected)
{
    CanvasFont font;
    font.face = "Before";
    Canvas().SetFont(font);
    label.DrawString(renderer, 30.0, "AB", 0.5, 0.5, false, false);
    EXPECT_EQ(Canvas().Font().face, "Before");
}

}  // namespace
}  // namespace Brisol

#include "core/ColorSystemExchange.h"
#include "core/ScaleType.h"

namespace Brisol {
namespace {

// Labels of data points: the item's engine maps x,y input onto the x,y plane of the renderer above.
class PointLabelTest : public LabelDrawingTest {
protected:
    void SetUp() override
    {
        LabelDrawingTest::SetUp();
        label.box = false;
        engine.SelectPlaneMapper(kScaleXy, kScaleXy);
        item.engine = &engine;
        item.name = "Panel #2";
    }

    std::string Text(double c1, double c2, double c3, int index = 0, std::span<const double> working = {})
    {
        const Point2D plane = engine.MapToPlane(c1, c2, c3);
        return label.PointText(renderer, item, c1, c2, c3, plane, index, working);
    }

    ColorSystemExchange engine;
    PointLabelItem item;
};

TEST_F(PointLabelTest, TextBySource)
{
    EXPECT_EQ(Text(0.3127, 0.329, 0.0), "( 0.313,  0.329)");
    label.textSource = LabelTextSource::NoString;
    EXPECT_EQ(Text(0.3127, 0.329, 0.0), "     ");
    label.textSource = LabelTextSource::Name;
    EXPECT_EQ(Text(0.3127, 0.329, 0.0), "Panel #2");

    const double options[] = {0.5, 0.25};
    label.textSource = LabelTextSource::OptionValue;
    EXPECT_EQ(Text(0.3, 0.3, 0.0, 1), " - ");  // not a Multipoint item
    item.multipoint = true;
    item.pointCount = 2;
    item.optionValues = options;
    EXPECT_EQ(Text(0.3, 0.3, 0.0, 1), " 0.250");
    EXPECT_EQ(Text(0.3, 0.3, 0.0, 2), " - ");  // beyond the points

    label.textSource = LabelTextSource::DataIndex;
    label.indexStart = 10;
    EXPECT_EQ(Text(0.3, 0.3, 0.0, 1), "11");
    EXPECT_EQ(Text(0.3, 0.3, 0.0, 5), " - ");
    item.multipoint = false;
    EXPECT_EQ(Text(0.3, 0.3, 0.0, 1), " - ");

    const double working[] = {50.0, 10.0, -20.0};
    label.textSource = LabelTextSource::OriginalChroma;
    label.numberStyle = LabelNumberStyle::Kannma;
    item.workingScaleType = kScaleLab;
    EXPECT_EQ(Text(0.3, 0.3, 0.0, 0, working), "50.000, 10.000, -20.000");
    item.workingScaleType = kScaleXy;
    EXPECT_EQ(Text(0.3, 0.3, 0.0, 0, working), "50.000, 10.000");
}

TEST_F(PointLabelTest, GraphChromaInCielabAndHsvAreas)
{
    renderer.SetScaleType(kScaleLab);
    EXPECT_EQ(Text(0.5, 0.5, 0.5), "( 0.000,  0.000,  0.000)");  // no white
    engine.SetWhiteXyz({1.0, 1.0, 1.0});
    engine.SetHasWhite(true);
    label.fixedDigits = false;
    label.numberStyle = LabelNumberStyle::Numo;
    EXPECT_EQ(Text(1.0, 1.0, 1.0), "100  0  0");
    label.fixedDigits = true;
    label.digits = 1;
    renderer.SetPolar(true);
    // a* = 500 (f(0.5) - f(1)) < 0, b* = 0: h = 180.
    const std::string lch = Text(0.5, 1.0, 1.0);
    EXPECT_EQ(lch.substr(lch.size() - 5), "180.0") << lch;
    renderer.SetScaleType(kScaleHsvCone);
    EXPECT_EQ(Text(0.5, 1.0, 1.0), " 0.0   0.0   0.0");  // no RGB system
}

TEST_F(PointLabelTest, DrawnAtLevel2UnderTheClipStack)
{
    renderer.ComputeClipRegions(2);
    renderer.PushClipLevel(0);
    label.DrawPointLabel(renderer, item, 0.5, 0.5, 0.0, 0.0, 0, {});
    const auto texts = RecordsOf(CanvasRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "( 0.500,  0.500)");
    EXPECT_EQ(texts[0].clip, renderer.RegionRect(GraphBitmap::Region::Box));
    EXPECT_EQ(renderer.ClipStack().Count(), 1);
    EXPECT_TRUE(ports.MessageTexts().empty());

    // No label for a point outside the clip box for points.
    Canvas().ClearRecords();
    label.DrawPointLabel(renderer, item, 1.2, 0.5, 0.0, 0.0, 0, {});
    EXPECT_TRUE(Canvas().Records().empty());

    // No label where markers do not appear: a CIELAB area without lift for x,y points.
    Canvas().ClearRecords();
    renderer.SetScaleType(kScaleLab);
    renderer.SetLift(false);
    label.DrawPointLabel(renderer, item, 0.5, 0.5, 0.0, 0.0, 0, {});
    EXPECT_TRUE(Canvas().Records().empty());
}

}  // namespace
}  // namespace Brisol

namespace Brisol {
namespace {

TEST_F(LabelDrawingTest, ShiftedTextMovesByItsAverageCharacterWidth)
{
    label.form = LabelForm::HzRect;
    label.centredAboveBelow = false;
    label.box = false;
    label.DrawString(renderer, 0.0, "\xE8\x89\xB2\xE8\x89\xB2", 0.5, 0.5, false, false);  // two characters
    const auto plain = RecordsOf(CanvasRecord::Kind::Text);
    ASSERT_EQ(plain.size(), 1u);
    Canvas().ClearRecords();
    label.shiftText = true;
    label.shiftFactor = 1.0;
    label.DrawString(renderer, 0.0, "\xE8\x89\xB2\xE8\x89\xB2", 0.5, 0.5, false, false);
    const auto shifted = RecordsOf(CanvasRecord::Kind::Text);
    ASSERT_EQ(shifted.size(), 1u);
    // Box width 15 over 2 characters: R(7.5) = 8 pixels.
    EXPECT_EQ(shifted[0].points[0].x - plain[0].points[0].x, 8);
    EXPECT_EQ(shifted[0].points[0].y, plain[0].points[0].y);
}

}  // namespace
}  // namespace Brisol
