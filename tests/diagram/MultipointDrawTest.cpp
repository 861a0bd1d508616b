/*
 * Draws prepared Multipoint items through the fixture's renderer and checks what reaches the
 * recording canvases: polylines for runs, point or text records for marks and labels, and the
 * frame-layer mask for painted areas. RecordsOf keeps only the main canvas records of one kind, in
 * drawing order. Drawing reads the prepared runs and pixel positions, so Prepare comes first; the
 * tests run it again after changing closed or split, but not after changing only visibility flags.
 */
#include <cmath>
#include <vector>

#include "MultipointTestSupport.h"

namespace Brisol::testing_multipoint {
namespace {

using Kind = CanvasRecord::Kind;

class MultipointDrawTest : public MultipointFixture {
protected:
    std::vector<CanvasRecord> RecordsOf(Kind kind)
    {
        std::vector<CanvasRecord> out;
        for (const CanvasRecord& r : MainCanvas().Records()) {
            if (r.kind == kind) {
                out.push_back(r);
            }
        }
        return out;
    }
};

TEST_F(MultipointDrawTest, RunsAreDrawnWholeOrPieceByPiece)
{
    // The null point (0, 0) splits the data into a run of three points and a run of one.
    auto item = MakeItem(0, {{0.1, 0.1}, {0.2, 0.3}, {0.4, 0.35}, {0.0, 0.0}, {0.5, 0.5}});
    item->lineColour = 0x123456;
    ASSERT_TRUE(Prepare(*item));
    item->DrawLines(renderer);
    auto lines = RecordsOf(Kind::Polyline);
    ASSERT_EQ(lines.size(), 1U);  // the single-point run has no line
    // Each 0.1 in x or y is 40 pixels, with y counted down from 400, so (0.1, 0.1) becomes (40,
    // 360).
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{{40, 360}, {80, 280}, {160, 260}}));
    EXPECT_EQ(lines[0].pen.color, 0x123456U);

    // Closed: from the last point through all of them; split: one piece per segment.
    MainCanvas().ClearRecords();
    item->closed = true;
    item->split = true;
    ASSERT_TRUE(Prepare(*item));
    item->DrawLines(renderer);
    lines = RecordsOf(Kind::Polyline);
    // Closed and split, the three-point run gives three pieces, the closing one first: last to
    // first, first to second, then second to third.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{{160, 260}, {40, 360}}));
    EXPECT_EQ(lines[2].points, (std::vector<CanvasPoint>{{80, 280}, {160, 260}}));

    MainCanvas().ClearRecords();
    item->lineShown = false;
    item->DrawLines(renderer);
    EXPECT_TRUE(MainCanvas().Records().empty());
}

TEST_F(MultipointDrawTest, SplitPiecesInALabAreaLeaveOutATrailingPixel)
{
    // With this plane range and area 5, Prepare interpolates the two-point run into 101 points.
    SetPlaneRange(-50.0, 50.0);
    auto item = MakeItem(3, {{20.0, 21.0, 22.0}, {30.0, 25.0, 10.0}});
    item->split = true;
    SetArea(5);
    ASSERT_TRUE(Prepare(*item));
    ASSERT_EQ(item->polylines[0].Count(), 101);
    item->DrawLines(renderer);
    const auto lines = RecordsOf(Kind::Polyline);
    // The first piece starts at the first pixel and takes the 99 after it; the last pixel alone
    // is no whole piece.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].points.size(), 100U);
    const PixelPoint first = item->engine.ToPixel(item->polylines[0].points[0]);
    EXPECT_EQ(lines[0].points.front(), (CanvasPoint{first.x, first.y}));

    MainCanvas().ClearRecords();
    item->split = false;
    item->DrawLines(renderer);
    ASSERT_EQ(RecordsOf(Kind::Polyline).size(), 1U);
    // Without split, all 101 points form one polyline.
    EXPECT_EQ(RecordsOf(Kind::Polyline)[0].points.size(), 101U);
}

TEST_F(MultipointDrawTest, EllipseMarkersAndSizedMarkers)
{
    auto item = MakeItem(0, {});
    item->dataForm = MultipointDataForm::Point2DEllipse;
    // Each point holds its centre in slots 0 and 1 and the ellipse values in slots 2 to 4; the
    // second point is null.
    item->points = {MultipointPoint{{0.3, 0.3, 0.05, 0.02, 30, 0, 0}}, MultipointPoint{{0.0, 0.0, 0.05, 0.02, 0, 0, 0}},
                    MultipointPoint{{0.5, 0.5, 0.02, 0.02, 0, 0, 0}}};
    item->preparedCount = 3;
    item->marker->paintMode = MarkerPaintMode::Outline;
    ASSERT_TRUE(Prepare(*item));
    item->DrawMarksAndLabels(renderer);
    const auto& records = MainCanvas().Records();
    ASSERT_FALSE(records.empty());
    // Two ellipses (the null point has none), each around its centre's pixel.
    std::vector<CanvasPoint> centres;
    for (const CanvasRecord& r : records) {
        ASSERT_FALSE(r.points.empty());
        // The mean of a record's points approximates the ellipse centre.
        long sx = 0;
        long sy = 0;
        for (const CanvasPoint& p : r.points) {
            sx += p.x;
            sy += p.y;
        }
        centres.push_back({static_cast<int>(sx / static_cast<long>(r.points.size())),
                           static_cast<int>(sy / static_cast<long>(r.points.size()))});
    }
    ASSERT_EQ(centres.size(), 2U);
    // (0.3, 0.3) maps to (120, 280) and (0.5, 0.5) maps to (200, 200).
    EXPECT_NEAR(centres[0].x, 120, 2);
    EXPECT_NEAR(centres[0].y, 280, 2);
    EXPECT_NEAR(centres[1].x, 200, 2);
    EXPECT_NEAR(centres[1].y, 200, 2);

    // Hidden markers draw nothing.
    MainCanvas().ClearRecords();
    item->marker->visible = false;
    item->DrawMarksAndLabels(renderer);
    EXPECT_TRUE(MainCanvas().Records().empty());
}

TEST_F(MultipointDrawTest, LabelsPointAwayFromTheCentre)
{
    // The null point is skipped, so three labels come out, numbered by 1-based data index: 1, 2
    // and 4.
    auto item = MakeItem(0, {{0.2, 0.2}, {0.6, 0.2}, {0.0, 0.0}, {0.4, 0.6}});
    item->marker->visible = false;
    item->label.plot = true;
    item->label.form = LabelForm::Radius;
    item->label.automaticDirection = true;
    item->label.textSource = LabelTextSource::DataIndex;
    ASSERT_TRUE(Prepare(*item));
    item->DrawMarksAndLabels(renderer);
    const auto texts = RecordsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[1].text, "2");
    EXPECT_EQ(texts[2].text, "4");
    // Centre (0.4, 1/3): the points lie at about 213.7, 326.3 and 90 degrees.
    const double expected[] = {std::atan2(0.2 - 1.0 / 3.0, -0.2), std::atan2(0.2 - 1.0 / 3.0, 0.2),
                               std::atan2(0.6 - 1.0 / 3.0, 0.0)};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Converts radians to degrees, then into the range 0 to 360 to match the escapement, which
        // is in tenths of a degree.
        double degrees = expected[i] * 57.29577951308232;
        if (degrees < 0.0) {
            degrees += 360.0;
        }
        // Radius labels are turned by their direction (to the whole degree).
        EXPECT_NEAR(texts[i].font.escapement, 10.0 * degrees, 5.0) << i;
    }

    // A fixed angle for every label.
    MainCanvas().ClearRecords();
    item->label.automaticDirection = false;
    item->label.angle = 45.0;
    item->DrawMarksAndLabels(renderer);
    for (const CanvasRecord& r : RecordsOf(Kind::Text)) {
        // 45 degrees is 450 tenths.
        EXPECT_EQ(r.font.escapement, 450);
    }

    // In legend samples no label is drawn.
    MainCanvas().ClearRecords();
    renderer.SetLegendSampleMode(true);
    item->DrawMarksAndLabels(renderer);
    EXPECT_TRUE(RecordsOf(Kind::Text).empty());
    renderer.SetLegendSampleMode(false);
}

TEST_F(MultipointDrawTest, CentreAllDrawsOneLabelAtTheMean)
{
    // Mean of the non-null points: x = (0.2 + 0.6 + 0.4) / 3 = 0.4 and y = (0.2 + 0.2 + 0.5) / 3 =
    // 0.3.
    auto item = MakeItem(0, {{0.2, 0.2}, {0.6, 0.2}, {0.0, 0.0}, {0.4, 0.5}});
    item->name = "triangle";
    item->marker->visible = false;
    item->label.plot = true;
    item->label.form = LabelForm::CenterAll;
    item->label.textSource = LabelTextSource::Name;
    ASSERT_TRUE(Prepare(*item));
    item->DrawMarksAndLabels(renderer);
    const auto texts = RecordsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, "triangle");
    // The text (padded by a tenth of its height) is centred on the mean (0.4, 0.3), pixel (160, 280);
    // the recording canvas makes each character half the cell height wide.
    const int height = texts[0].font.cellHeight;
    // The text "triangle" has eight characters, each half the cell height wide after rounding.
    const int width = 8 * static_cast<int>(std::lround(height / 2.0));
    // The text's top-left corner plus half the padded width and half the height must land on the
    // centre pixel.
    EXPECT_NEAR(texts[0].points[0].x + (width + height / 10) / 2.0, 160.0, 1.0);
    EXPECT_NEAR(texts[0].points[0].y + height / 2.0, 280.0, 1.0);

    // Only null points: nothing at all.
    MainCanvas().ClearRecords();
    // Both points are null, so there is no mean to put a label at.
    auto nulls = MakeItem(0, {{0.0, 0.0}, {0.0, 0.0}});
    nulls->label.plot = true;
    nulls->label.form = LabelForm::CenterAll;
    Prepare(*nulls);
    nulls->DrawMarksAndLabels(renderer);
    EXPECT_TRUE(MainCanvas().Records().empty());
}

TEST_F(MultipointDrawTest, FreeBlueLevelAvoidsTheItemsColours)
{
    Multipoint_PlotData item;
    item.label.sameColour = false;
    item.label.leadColour = 0x000000;
    item.label.fontColour = 0x010000;
    item.lineColour = 0x020000;
    item.marker->fillColour = 0x040000;
    item.marker->outlineColour = 0x030000;
    // The five colours take blue levels 0 to 4 in the top byte, so the first free level is 5; once
    // the outline moves to 0xFF, level 3 is free.
    EXPECT_EQ(item.GetFreeBlueLevel(), 5);
    item.marker->outlineColour = 0xFF0000;
    EXPECT_EQ(item.GetFreeBlueLevel(), 3);
}

TEST_F(MultipointDrawTest, AreaIsPaintedForRunsOfMoreThanTwoPoints)
{
    // The paint rectangle is set before DrawArea.
    renderer.SetPaintRect({0, 0, 399, 399});
    auto item = MakeItem(0, {{0.1, 0.1}, {0.6, 0.1}, {0.3, 0.6}});
    item->areaPainted = true;
    ASSERT_TRUE(Prepare(*item));
    item->DrawArea(renderer);
    // The outline mask goes to the frame layer; the area stays closed only while it is drawn.
    const auto& frame = static_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Frame)).Records();
    ASSERT_EQ(frame.size(), 1U);
    // The mask for the three-point run has four points, one more than the run itself.
    EXPECT_EQ(frame[0].points.size(), 4U);
    EXPECT_FALSE(item->closedOutline);

    // With triangle shading nothing goes to the frame layer.
    item->fillKind = ItemFillKind::TriangleShade;
    static_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Frame)).ClearRecords();
    item->DrawArea(renderer);
    EXPECT_TRUE(static_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Frame)).Records().empty());
}

}  // namespace
}  // namespace Brisol::testing_multipoint
