/*
 * Draws RGBW items through a recording renderer and checks the canvas records it leaves. The tests
 * cover the closed gamut triangle, open sides, markers under white-only marking, automatic label
 * directions, the mark margin and label texts. SetUp lays out a 200 by 150 canvas over x 0 to 0.8
 * and y 0 to 0.9, and gives the item the sRGB chromaticities. Each test calls Prepare before
 * drawing and clears the records, so only the drawing under test is counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/SaturatedInt.h"
#include "items/RGBW_Item.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

class RgbwDrawTest : public test::RecordingRendererTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.SetLayout(200, 150, 0, 0, 199, 149));
        renderer.SetAxisRanges(0.0, 0.8, 0.0, 0.9);
        renderer.SetAxisTransform();
        // The engine gets the renderer's scale and origin, so points mapped through the engine
        // land on the same pixels that Pixel computes.
        renderer.Engine().SetPixelTransform(renderer.ScaleX(), renderer.OriginX(), renderer.ScaleY(),
                                            renderer.OriginY());
        renderer.SetOutputScaleType(kScaleXy);
        item.scaleType = kScaleXy;
        item.pairs[RGBW_PlotData::kRed] = {0.64, 0.33};
        item.pairs[RGBW_PlotData::kGreen] = {0.30, 0.60};
        item.pairs[RGBW_PlotData::kBlue] = {0.15, 0.06};
        item.pairs[RGBW_PlotData::kWhite] = {0.3127, 0.3290};
    }

    // Maps a diagram point to the integer canvas point the renderer uses, so expected points
    // compare exactly with recorded ones.
    CanvasPoint Pixel(double x, double y) const
    {
        return {SaturatedInt(renderer.PixelX(x)), SaturatedInt(renderer.PixelY(y))};
    }

    RGBW_PlotData item;
};

TEST_F(RgbwDrawTest, ClosedTriangleStartsAtItsLastCorner)
{
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    item.lineColour = 0x123456;
    Canvas().ClearRecords();
    item.DrawLines(renderer);
    const std::vector<CanvasRecord> lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1U);
    // The closed run starts and ends at blue, then passes red and green in between: four points
    // for three sides.
    const std::vector<CanvasPoint> expected = {Pixel(0.15, 0.06), Pixel(0.64, 0.33), Pixel(0.30, 0.60),
                                               Pixel(0.15, 0.06)};
    EXPECT_EQ(lines[0].points, expected);
    EXPECT_EQ(lines[0].pen.color, 0x123456U);

    // Nothing without the line or with a negative width.
    Canvas().ClearRecords();
    // The line colour and width are read at draw time, so no new Prepare is needed before drawing
    // again.
    item.lineWidth = -1.0;
    item.DrawLines(renderer);
    EXPECT_TRUE(Canvas().Records().empty());
}

TEST_F(RgbwDrawTest, OpenSideIsDrawnFromItsFirstPoint)
{
    // Clearing blue and white leaves only red and green, which form one open side.
    item.pairs[RGBW_PlotData::kBlue] = {};
    item.pairs[RGBW_PlotData::kWhite] = {};
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    Canvas().ClearRecords();
    item.DrawLines(renderer);
    const std::vector<CanvasRecord> lines = RecordsOf(CanvasRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{Pixel(0.64, 0.33), Pixel(0.30, 0.60)}));
}

TEST_F(RgbwDrawTest, WhiteOnlyMarkingMarksTheWhiteNode)
{
    item.marker->size = 5.0;
    item.label.plot = false;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    Canvas().ClearRecords();
    item.DrawMarksAndLabels(renderer);
    // The count with all four nodes marked is kept for comparison.
    const std::size_t all = Canvas().Records().size();
    EXPECT_GT(all, 0U);

    item.whiteOnlyMarking = true;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    Canvas().ClearRecords();
    item.DrawMarksAndLabels(renderer);
    // Each node yields the same number of records, so marking the white alone gives a quarter of
    // the total.
    EXPECT_EQ(Canvas().Records().size() * 4, all);
    ASSERT_FALSE(Canvas().Records().empty());
    // The one marker sits around the white point.
    const CanvasRecord& mark = Canvas().Records().front();
    const CanvasPoint white = Pixel(0.3127, 0.3290);
    // The first record's points are reduced to a bounding box, which must contain the white's
    // pixel.
    int minX = mark.points.front().x, maxX = minX, minY = mark.points.front().y, maxY = minY;
    for (const CanvasPoint& p : mark.points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_LE(minX, white.x);
    EXPECT_GE(maxX, white.x);
    EXPECT_LE(minY, white.y);
    EXPECT_GE(maxY, white.y);
}

TEST_F(RgbwDrawTest, AutomaticLabelsPointAwayFromTheCentre)
{
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    item.label.automaticDirection = true;
    item.label.form = LabelForm::Horize;
    item.label.angle = 33.0;
    const std::vector<RGBW_PlotData::LabelPlacement> labels = item.PlaceLabels(renderer);
    ASSERT_EQ(labels.size(), 4U);
    // The centre is the plain mean of all four pairs, white included. For x this is (0.64 + 0.30 +
    // 0.15 + 0.3127) / 4 = 0.350675.
    const double cx = (0.64 + 0.30 + 0.15 + 0.3127) / 4.0;
    const double cy = (0.33 + 0.60 + 0.06 + 0.3290) / 4.0;
    const double xs[] = {0.64, 0.30, 0.15};
    const double ys[] = {0.33, 0.60, 0.06};
    for (int i = 0; i < 3; ++i) {
        // The direction from the centre to each primary, in degrees (57.2957... is degrees per
        // radian).
        double expected = std::atan2(ys[i] - cy, xs[i] - cx) * 57.29577951308232;
        double actual = labels[static_cast<std::size_t>(i)].angle;
        // Directions compared modulo a full turn.
        EXPECT_NEAR(std::remainder(actual - expected, 360.0), 0.0, 1e-9) << i;
        EXPECT_EQ(labels[static_cast<std::size_t>(i)].node, i);
    }
    EXPECT_EQ(labels[3].angle, 0.0);  // the white label is not turned

    item.label.automaticDirection = false;
    // Without automatic direction, every label, the white's included, takes the fixed angle.
    for (const auto& placement : item.PlaceLabels(renderer)) {
        EXPECT_EQ(placement.angle, 33.0);
    }

    item.label.form = LabelForm::CenterAll;
    // CenterAll puts a single label at the centre instead of one label per node.
    const auto centre = item.PlaceLabels(renderer);
    ASSERT_EQ(centre.size(), 1U);
    EXPECT_NEAR(centre[0].position.x, cx, 1e-12);
    EXPECT_NEAR(centre[0].position.y, cy, 1e-12);
    EXPECT_EQ(centre[0].angle, 33.0);
}

TEST_F(RgbwDrawTest, MarkMarginTakesTheLargerOfLineAndMarker)
{
    // A size scale of 2 doubles both the line term and the marker term of the margin.
    renderer.SetScales(2.0, 1.0, 1.0);
    ASSERT_EQ(renderer.SizeScale(), 2.0);
    item.marker->size = 5.0;
    EXPECT_EQ(item.GetMarkMargin(renderer), 30);  // line: 15 * 2; marker: floor(10.5) * 5 / 2 = 25
    item.lineShown = false;
    EXPECT_EQ(item.GetMarkMargin(renderer), 25);
    item.marker->size = 0.1;  // below one pixel: one pixel
    EXPECT_EQ(item.GetMarkMargin(renderer), 2);
    item.marker->size = 20.0;
    item.lineShown = true;
    EXPECT_EQ(item.GetMarkMargin(renderer), 100);

    // White-only marking needs a positive white pair for the marker to count.
    item.whiteOnlyMarking = true;
    EXPECT_EQ(item.GetMarkMargin(renderer), 100);
    item.pairs[RGBW_PlotData::kWhite] = {0.0, 0.329};
    EXPECT_EQ(item.GetMarkMargin(renderer), 30);
    item.marker->visible = false;
    item.lineShown = false;
    EXPECT_EQ(item.GetMarkMargin(renderer), 0);
}

TEST_F(RgbwDrawTest, LabelsShowTheTypedValuesOfEachNode)
{
    item.marker->visible = false;
    item.label.plot = true;
    item.label.textSource = LabelTextSource::OriginalChroma;
    item.label.numberStyle = LabelNumberStyle::Kannma;
    // The labels show the typed pairs with three decimals. For example, the white's 0.3127 appears
    // as 0.313.
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    Canvas().ClearRecords();
    item.DrawMarksAndLabels(renderer);
    std::vector<std::string> texts;
    for (const CanvasRecord& r : RecordsOf(CanvasRecord::Kind::Text)) {
        texts.push_back(r.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{" 0.640,  0.330", " 0.300,  0.600", " 0.150,  0.060", " 0.313,  0.329"}));

    // No labels in legend-sample mode, and nothing at all without a marker.
    renderer.SetLegendSampleMode(true);
    Canvas().ClearRecords();
    item.DrawMarksAndLabels(renderer);
    EXPECT_TRUE(Canvas().Records().empty());
    renderer.SetLegendSampleMode(false);
}

}  // namespace
}  // namespace Brisol
