/*
 * Checks PointChromaData's text body, its version-dependent reader and the count of errors it
 * reports, together with margins, drawing modes, exports, areas, style copying and segment
 * subdivision, plus the segment, mask and mapped-line drawing, whose output is read from
 * RecordingCanvas records instead of pixels. Reading goes through Read, which sets the
 * process-wide DataVersion before parsing an in-memory QoTextFile. SetUp and TearDown both restore
 * version 35, so an old version set by one test never reaches the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"
#include "model/PointChromaData.h"
#include "render/MonoDashLine.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// The version the writer's output is read back at, and the one restored around each test.
constexpr int kCurrentVersion = 35;

class PointChromaDataTest : public test::RecordingRendererTest {
protected:
    void SetUp() override { DataVersion.Set(kCurrentVersion); }
    void TearDown() override { DataVersion.Set(kCurrentVersion); }

    // WriteBody appends to the string it is given; starting empty yields the body alone.
    static std::string Body(const PointChromaData& item)
    {
        std::string out;
        item.WriteBody(out);
        return out;
    }

    // Reads `text` as a body of a file of data version `version`.
    static bool Read(PointChromaData& item, const std::string& text, int version, int* errors = nullptr)
    {
        // ReadBody applies its version rules from the process-wide DataVersion, so the version has
        // to be set before reading.
        DataVersion.Set(version);
        QoTextFile file(text, QoTextFile::kMemoryText);
        const bool ok = item.ReadBody(file);
        // The file's error count is reported only when the caller asks for it.
        if (errors != nullptr) {
            *errors = file.ErrorCount();
        }
        return ok;
    }

};

TEST_F(PointChromaDataTest, NewItemWritesTheDefaultBody)
{
    const PointChromaData item;
    EXPECT_EQ(item.GetKind(), ItemKind::PointBase);
    EXPECT_STREQ(item.GetKindName(), "BASE FORM");
    EXPECT_TRUE(item.legend);
    EXPECT_EQ(item.scaleType, 0);
    const std::string body = Body(item);
    // Comparing rfind at position 0 with 0 is a prefix test: the body must begin with the SCALE
    // line.
    EXPECT_EQ(body.rfind("SCALE CIE1931XYZ\n 0\n", 0), 0U) << body;
    // Each fragment only has to appear somewhere in the body; the order between fragments is not
    // checked.
    for (const char* expected : {
             "LEGEND\t1 1\n\"-\" \nDIGITS\t1 5\nIMPLOT\t1 1\nLINE\t7 8421504 0 0\nSOLID\nSHADOW\t0 0 1\n",
             "AREA_VISION\t0\t0.0000000000\n",
             "\t\t255\n\t0\t1\t0\t0\t-2\t2\t0\t0\n\t255\t65280\t16711680\n\t1\nSOLID\n",
             "MARK\ncircle\n\t5 33023 16711680\nPen\nMARKLINE\t7.000000 1\n\nTRANSMIT 0\nSTRING_LABEL\n",
             "SUMMARY_ITEM_LIST\n\t4\n\t\t0\n\t\t1\n\t\t1\n\t\t0\n\nDOMINANT_WHITE\t0\t0\n"
             "\tSUMMARY_ITEM_LIST_END\nPOINT_END\n",
         }) {
        EXPECT_NE(body.find(expected), std::string::npos) << expected << "\n---\n" << body;
    }
}

TEST_F(PointChromaDataTest, EveryStyleValueReadsBackEqual)
{
    PointChromaData item;
    item.scaleType = 5;
    item.scaleOption = true;
    item.relativeBase.whiteX = 0.9642;
    item.relativeBase.gainMethod = 1;
    item.relativeBase.hsvTransferForm = 2;
    item.legend = false;
    item.nameAsLegend = false;
    // The legend text holds quotes, a hash, a comment marker and backslashes, so the writer's
    // quoting must survive the reader.
    item.legendText = "Panel \"A\" #2 /* test */ C:\\data \\q";
    item.digitsValue = 9;
    item.lineShown = false;
    item.lineWidth = 3.25;
    item.lineColour = 0x123456;
    item.lineColourFromMarker = true;
    item.lineOverlay = 0.1;
    item.lineStyle = 3;
    item.shadow1 = 2;
    item.shadow2 = 4;
    item.areaPainted = true;
    item.fillSettings.transmittance = 0.25;
    item.fillSettings.areaColour = 0x00FF00;
    item.fillSettings.centreWhity = true;
    item.fillSettings.mixRatio = 1;
    item.fillSettings.paintGain = 1;
    item.fillSettings.centreMonoColour = true;
    item.fillSettings.cielabClip = true;
    item.fillSettings.shadeColours[1] = {1, 2, 3};
    item.fillSettings.density = 0.75;
    item.fillKind = ItemFillKind::IntraSpace;
    item.intraFlag0 = false;
    item.intraFlag1 = true;
    item.intraFlag2 = true;
    item.intraReference = IntraSpaceReference::GraphArea;
    item.marker = std::make_unique<PlotStar6Marking>();
    item.marker->size = 7.5;
    item.marker->fillColour = 0x445566;
    item.marker->paintMode = MarkerPaintMode::FillAndOutline;
    item.marker->outlineWidth = 2.5;
    item.marker->automaticOutlineWidth = false;
    item.transmittance = 0.3;
    item.label.plot = true;
    item.summaryFlags.Resize(6);
    item.summaryFlags.SetFlag(5, 1);
    item.dominantWhiteX = 0.3127;
    item.dominantWhiteY = 0.329;

    const std::string written = Body(item);
    PointChromaData copy;
    ASSERT_TRUE(Read(copy, written, kCurrentVersion)) << written;
    EXPECT_EQ(copy.legendText, item.legendText);
    EXPECT_EQ(copy.marker->GetShapeId(), MarkerShape::Star6);
    // The working scale type is set from the scale read, 5 here, not left at its default.
    EXPECT_EQ(copy.workingScaleType, 5);
    // Writing the copy again must reproduce the text exactly, which also covers every field not
    // checked one by one.
    EXPECT_EQ(Body(copy), written);
}

TEST_F(PointChromaDataTest, IntraSpaceValuesFollowTheVersionRules)
{
    // The fill part of an AREA_VISION line before and after version 26 (no mono or clip flags).
    const std::string v26 = "AREA_VISION 1 0.5 255 0 1 0 0 -2 2 255 65280 16711680 1.0 IntraSpace 5 ITEM POINT_END";
    PointChromaData item;
    // Transmittance 0.5 comes from the value just after AREA_VISION's first flag.
    ASSERT_TRUE(Read(item, v26, 26));
    EXPECT_EQ(item.fillKind, ItemFillKind::IntraSpace);
    EXPECT_TRUE(item.intraFlag2);
    EXPECT_FALSE(item.intraFlag1);
    EXPECT_TRUE(item.intraFlag0);
    EXPECT_EQ(item.intraReference, IntraSpaceReference::Item);
    EXPECT_EQ(item.fillSettings.transmittance, 0.5);

    // The version 10 line has no density value and no reference word, which leave density at 1.0
    // and the reference at Item.
    const std::string v10 = "AREA_VISION 1 0.5 255 0 1 0 0 -2 2 255 65280 16711680 IntraSpace 5 POINT_END";
    PointChromaData old;
    // Preset to true so the check below shows that reading resets this flag.
    old.intraFlag1 = true;
    ASSERT_TRUE(Read(old, v10, 10));
    EXPECT_TRUE(old.intraFlag2);
    EXPECT_TRUE(old.intraFlag0);
    EXPECT_FALSE(old.intraFlag1);
    EXPECT_EQ(old.intraReference, IntraSpaceReference::Item);
    EXPECT_EQ(old.fillSettings.density, 1.0);

    PointChromaData oldest;
    // The version 7 line has one number fewer before -2 and no count after IntraSpace; its flags
    // and reference read differently.
    ASSERT_TRUE(Read(oldest, "AREA_VISION 1 0.5 255 0 0 0 -2 2 255 65280 16711680 IntraSpace POINT_END", 7));
    EXPECT_TRUE(oldest.intraFlag0 && oldest.intraFlag1 && !oldest.intraFlag2);
    EXPECT_EQ(oldest.intraReference, IntraSpaceReference::Default);
}

TEST_F(PointChromaDataTest, OldDensityFlagGivesTheDensityBeforeVersion21)
{
    // Before version 21 a 0 or 1 in the fifth position gives a density of 0.6 or 1.0.
    for (const auto& [flag, density] : {std::pair{"0", 0.6}, std::pair{"1", 1.0}}) {
        PointChromaData item;
        const std::string text =
            std::string("AREA_VISION 1 0 255 0 ") + flag + " 0 0 -2 2 255 65280 16711680 SOLID POINT_END";
        ASSERT_TRUE(Read(item, text, 20)) << text;
        EXPECT_EQ(item.fillSettings.density, density) << flag;
        EXPECT_EQ(item.fillKind, ItemFillKind::Solid);
    }
}

TEST_F(PointChromaDataTest, ReaderFailuresCountOneErrorAndKeepWhatWasRead)
{
    struct Case {
        const char* text;
        int version;
    };
    // Each text breaks the reader at one place: a bad list, a wrong keyword, or an unknown scale,
    // line style, marker shape, paint tool, fill kind or reference, or a LINE cut short.
    const Case failures[] = {
        {"IMPLOT 0 0 SUMMARY_ITEM_LIST 101", kCurrentVersion},
        {"SUMMARY_ITEM_LIST 1 1 DOMINANT 0 0", kCurrentVersion},
        {"SUMMARY_ITEM_LIST 0 DOMINANT_WHITE 0 0 END", kCurrentVersion},
        {"SCALE NoSuchScale", kCurrentVersion},
        {"LINE 1 2 0 0 NOSTYLE", kCurrentVersion},
        {"MARK hexagram 5 1 2 Pen", kCurrentVersion},
        {"MARK circle 5 1 2 Pencil", kCurrentVersion},
        {"AREA_VISION 1 0 255 0 1 0 0 -2 2 0 0 255 65280 16711680 1 Gradient", kCurrentVersion},
        {"AREA_VISION 1 0 255 0 1 0 0 -2 2 0 0 255 65280 16711680 1 IntraSpace 1 NOWHERE", kCurrentVersion},
        {"LINE 1", kCurrentVersion},
    };
    for (const Case& c : failures) {
        PointChromaData item;
        int errors = 0;
        EXPECT_FALSE(Read(item, c.text, c.version, &errors)) << c.text;
        // Whatever the fault, exactly one error is counted.
        EXPECT_EQ(errors, 1) << c.text;
    }
    PointChromaData partial;
    // Reading stops at the failure, but IMPLOT 0 0, already read, has turned off both the line and
    // the marker.
    EXPECT_FALSE(Read(partial, "IMPLOT 0 0 SUMMARY_ITEM_LIST 101", kCurrentVersion));
    EXPECT_FALSE(partial.lineShown);
    EXPECT_FALSE(partial.marker->visible);
}

TEST_F(PointChromaDataTest, ReaderAcceptsShortAndOlderBodies)
{
    PointChromaData item;
    // A body may end without POINT_END and with an empty summary list.
    ASSERT_TRUE(Read(item, "IMPLOT 0 1 SUMMARY_ITEM_LIST 0 DOMINANT_WHITE 0.3 0.4 SUMMARY_ITEM_LIST_END", kCurrentVersion));
    EXPECT_FALSE(item.lineShown);
    EXPECT_EQ(item.summaryFlags.Count(), 0);
    EXPECT_EQ(item.dominantWhiteY, 0.4);

    PointChromaData star;
    // Words that are not keywords are skipped; "star" reads as the five-point star and "Brush" as
    // fill-only painting, and MARKLINE 3 0 turns automatic outline width off.
    ASSERT_TRUE(Read(star, "unknown words are skipped MARK star 6 1 2 Brush MARKLINE 3 0", kCurrentVersion));
    EXPECT_EQ(star.marker->GetShapeId(), MarkerShape::Star5);
    EXPECT_EQ(star.marker->paintMode, MarkerPaintMode::Fill);
    EXPECT_EQ(star.marker->size, 6.0);
    EXPECT_FALSE(star.marker->automaticOutlineWidth);

    // Before version 32 LINE has no marker-colour flag; before 29 SCALE reads only its own base.
    PointChromaData old;
    // Preset to true so the check shows that a pre-32 LINE resets it.
    old.lineColourFromMarker = true;
    ASSERT_TRUE(Read(old, "SCALE CIE1931XYZ LINE 2 010 0.5 DASH POINT_END", 28));
    EXPECT_FALSE(old.lineColourFromMarker);
    EXPECT_EQ(old.lineColour, 10);  // colours are decimal, whatever their leading 0
    // DASH reads as line style 1.
    EXPECT_EQ(old.lineStyle, 1);
    EXPECT_EQ(old.lineOverlay, 0.5);
    EXPECT_EQ(old.workingScaleType, 0);

    PointChromaData digits;
    ASSERT_TRUE(Read(digits, "DIGITS 3 1 2 010 SHADOW 2 3 1", kCurrentVersion));
    EXPECT_EQ(digits.digitsValue, 8);  // integers take their base from their prefix
    EXPECT_EQ(digits.shadow1, 2);
}

TEST_F(PointChromaDataTest, MarkMarginDrawingModeAndStandardSizes)
{
    PointChromaData item;
    // The line pushes the margin to 16; without the line it is 12, and with the marker also hidden
    // it drops to 0.
    EXPECT_EQ(item.GetMarkMargin(renderer), 16);  // floor(1.9999975) + 15 against 5 * 5 / 2
    item.lineShown = false;
    EXPECT_EQ(item.GetMarkMargin(renderer), 12);
    item.marker->visible = false;
    EXPECT_EQ(item.GetMarkMargin(renderer), 0);
    EXPECT_EQ(item.GetStandardLineWidth(), 7.0);
    EXPECT_EQ(item.GetStandardMarkSize(), 5.0);
    EXPECT_EQ(item.GetStandardMarkLineWidth(), 7.0);

    ChromaticityFigure diagram;
    struct Mode {
        int shadow1;
        int shadow2;
        double overlay;
        double transmittance;
        int mode;
    };
    // With no overlay, shadow or transmittance the mode is 0; an overlay alone gives 2 even with
    // positive transmittance; a shadow with an overlay, a negative transmittance, or the second
    // shadow give 1.
    for (const Mode& m : {Mode{0, 0, 0.0, 0.0, 0}, Mode{0, 0, 0.5, 0.0, 2}, Mode{0, 0, 0.5, 0.3, 2},
                          Mode{1, 0, 0.5, 0.0, 1}, Mode{0, 0, 0.0, -0.2, 1}, Mode{0, 3, 0.0, 0.0, 1}}) {
        item.shadow1 = m.shadow1;
        item.shadow2 = m.shadow2;
        item.lineOverlay = m.overlay;
        item.transmittance = m.transmittance;
        EXPECT_TRUE(item.Prepare(renderer, diagram, 0, true));
        EXPECT_EQ(item.drawingMode, m.mode);
    }
}

TEST_F(PointChromaDataTest, PolylinesAsTextAndOutlineLists)
{
    PointChromaData item;
    item.polylines.resize(2);
    item.polylines[0].points = {{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}};
    item.polylines[1].points = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, -1.0}};
    std::string text;
    // Six points are counted across both polylines; a "0 0" line is written between them, and each
    // value is printed with enough digits to read back unchanged.
    EXPECT_EQ(item.ExportPolylinesText(0, text), 6);
    EXPECT_EQ(text, "0.10000000000000001\t0.20000000000000001\n0.29999999999999999\t0.40000000000000002\n"
                    "0.5\t0.59999999999999998\n0\t0\n1\t0\n0\t1\n-1\t-1\n");
    std::string lab;
    // With type 5 each point becomes three columns, 0 then x then y, and polylines are separated
    // by a "-1 -1 -1" line, so (1, 0) is written as "0 1 0".
    EXPECT_EQ(item.ExportPolylinesText(5, lab), 6);
    EXPECT_EQ(lab.rfind("0\t0.10000000000000001\t0.20000000000000001\n", 0), 0U);
    EXPECT_NE(lab.find("\n-1\t-1\t-1\n0\t1\t0\n"), std::string::npos) << lab;
    std::string hsv;
    item.ExportPolylinesText(9, hsv);
    // Type 9 writes an angle in degrees and a radius: (0, 1) becomes 90 and 1, and (-1, -1)
    // becomes 225 and sqrt 2.
    EXPECT_NE(hsv.find("\n90\t1\t0\n225\t1.4142135623730951\t0\n"), std::string::npos) << hsv;

    item.polylines.resize(3);
    item.polylines[0].points = {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}};
    item.polylines[2].points = {{5, 5}, {6, 6}};  // too short for an outline
    // Polyline 0's five points give an outline of 3, so repeated (0, 0) vertices collapse; the
    // two-point polyline is dropped, leaving two outlines.
    const auto closed = item.MakeOutlineList(true);
    ASSERT_EQ(closed->Count(), 2);
    EXPECT_EQ((*closed)[0].Count(), 3);
    EXPECT_EQ(item.MakeOutlineList(false)->Count(), 2);
}

TEST_F(PointChromaDataTest, AreasOfRunsAndChains)
{
    value2DPointArray run;
    run.points = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.0}, {1.0, 0.5}, {0.0, 1.0}};  // concave
    // The 2 by 1 rectangle less the notch triangle with base 2 and height 0.5 gives 2 - 0.5 = 1.5,
    // so a concave order is summed correctly.
    EXPECT_NEAR(ComputePointArrayArea(run), 1.5, 1e-12);
    run.points.resize(1);
    EXPECT_EQ(ComputePointArrayArea(run), 0.0);
    EXPECT_EQ(ComputeNodePolygonArea(nullptr), 0.0);
    PointChromaData item;
    bool valid = true;
    // An item with no polylines yields 0 and marks the total as not valid.
    EXPECT_EQ(item.GetTotalArea(valid), 0.0);
    EXPECT_FALSE(valid);
}

TEST_F(PointChromaDataTest, CopyStyleTakesTheStyleAndAMarkerOfItsOwn)
{
    PointChromaData source;
    source.lineWidth = 2.0;
    source.lineStyle = 4;
    source.fillKind = ItemFillKind::TriangleShade;
    source.fillSettings.areaColour = 7;
    source.closedOutline = true;
    source.marker = std::make_unique<PlotSquareMarking>();
    source.marker->fillColour = 0x0A0B0C;
    source.label.plot = true;
    source.summaryFlags.Resize(1);
    PointChromaData target;
    target.CopyStyle(source);
    EXPECT_EQ(target.lineWidth, 2.0);
    EXPECT_EQ(target.lineStyle, 4);
    EXPECT_EQ(target.fillKind, ItemFillKind::TriangleShade);
    EXPECT_EQ(target.fillSettings.areaColour, 7);
    EXPECT_TRUE(target.closedOutline);
    EXPECT_EQ(target.marker->GetShapeId(), MarkerShape::Square);
    EXPECT_EQ(target.marker->fillColour, 0x0A0B0C);
    // The target gets its own marker with the same shape and colour, not a shared pointer.
    EXPECT_NE(target.marker.get(), source.marker.get());
    // The label's plot flag and the summary flags are not copied: the flags keep the target's four
    // rather than the source's one.
    EXPECT_FALSE(target.label.plot);
    EXPECT_EQ(target.summaryFlags.Count(), 4);

    // Defaults come back, but the centre-mono and CIELAB-clip flags and intra flag 1 stay.
    target.fillSettings.centreMonoColour = true;
    // Set to the opposite of the expectations below, so each check shows whether SetDefaults reset
    // the field or kept it.
    target.intraFlag1 = false;
    target.intraReference = IntraSpaceReference::Item;
    target.SetDefaults();
    EXPECT_EQ(target.lineWidth, 7.0);
    EXPECT_EQ(target.marker->GetShapeId(), MarkerShape::Circle);
    EXPECT_TRUE(target.fillSettings.centreMonoColour);
    EXPECT_FALSE(target.intraFlag1);
    EXPECT_EQ(target.intraReference, IntraSpaceReference::Default);

    std::unique_ptr<ColorPlotData> clone = source.Clone();
    auto* copy = dynamic_cast<PointChromaData*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // The clone's adaptation has three rows, though the source never set it.
    EXPECT_EQ(copy->adaptation.Rows(), 3);
    EXPECT_EQ(copy->marker->GetShapeId(), MarkerShape::Square);
}

TEST_F(PointChromaDataTest, SegmentsSubdivideByTheirGainRule)
{
    PointChromaData item;
    item.engine.SelectPlaneMapper(0, 0);  // x,y values on the x,y plane
    const ColorTriple a{0.1, 0.1, 0.0};
    const ColorTriple b{0.2, 0.3, 0.0};
    const ColorTriple c{0.01, 0.0, 0.0};
    Point2D out[25];
    for (const int kind : {1, 4, 5, 7, 99}) {
        // With n = 1 every kind, even an unknown one, returns A + C: x = 0.1 + 0.01 = 0.11 and y =
        // 0.1 + 0 = 0.1.
        ASSERT_EQ(item.SubdivideSegment(out, 1, a, b, c, kind), 1);
        EXPECT_NEAR(out[0].x, 0.11, 1e-15);
        EXPECT_NEAR(out[0].y, 0.1, 1e-15);
    }
    ASSERT_EQ(item.SubdivideSegment(out, 4, a, b, c, 1), 4);
    EXPECT_NEAR(out[0].x, 0.135, 1e-12);  // t = 1/4 from A to B, plus C
    // The last of four points is B itself (y = 0.3 + 0), so the steps run t = 1/4 to 1 and never
    // place A.
    EXPECT_NEAR(out[3].y, 0.3, 1e-12);
    ASSERT_EQ(item.SubdivideSegment(out, 4, a, b, c, 4), 4);
    EXPECT_NEAR(out[0].x, 0.11, 1e-12);  // unit weights start at A
    // An unknown kind with more than one point yields no points.
    EXPECT_EQ(item.SubdivideSegment(out, 4, a, b, c, 99), 0);

    // Two halves: A + sB to A + B, then tA + B down to B, each half evenly spaced.
    double lightness[25];
    // A zero third triple means no white, which leaves the lightness at 0.
    const ColorTriple zero{};
    ASSERT_EQ(item.SubdivideSegmentTwoHalves(out, lightness, 4, a, b, zero), 4);
    EXPECT_NEAR(out[0].x, 0.2, 1e-3);  // half way from A to A + B
    // The second point is A + B itself: 0.1 + 0.2 = 0.3.
    EXPECT_NEAR(out[1].x, 0.3, 1e-3);
    EXPECT_NEAR(out[2].x, 0.25, 1e-3);  // half way from A + B to B
    EXPECT_NEAR(out[3].y, 0.3, 1e-3);
    EXPECT_EQ(lightness[0], 0.0);  // no white: no lightness
    // A single point cannot be split into two halves, so none are returned.
    EXPECT_EQ(item.SubdivideSegmentTwoHalves(out, lightness, 1, a, b, zero), 0);
    ASSERT_EQ(item.SubdivideSegmentTwoHalvesLong(out, lightness, 21, a, b, zero), 21);
    // The eleventh point is A + B; the last stops at 1/11 of A past B, 0.2 + 0.1/11, about 0.209,
    // not at B.
    EXPECT_NEAR(out[10].x, 0.3, 1e-12);
    EXPECT_NEAR(out[20].x, 0.1 / 11 + 0.2, 1e-12);
    // The 25-point buffer has room for the 21 points here.
    ASSERT_EQ(item.SubdivideSegment(out, 21, a, b, zero, 5), 21);
}

// A point item that draws one segment as its lines.
class OneSegmentItem final : public PointChromaData {
public:
    // Records the line colour current while DrawLines runs, so the mask test can see the colour
    // DrawToMask set.
    void DrawLines(GraphBitmap& renderer) override
    {
        seenColour = lineColour;
        DrawSegment(renderer, 10, 10, 50, 40);
    }
    int seenColour = -1;
};

class PointChromaDrawingTest : public PointChromaDataTest {
protected:
    void SetUp() override
    {
        PointChromaDataTest::SetUp();
        // A 200 by 150 layout gives the clipping checks a right edge at x = 199.
        ASSERT_TRUE(renderer.SetLayout(200, 150, 0, 0, 199, 149));
    }
    // The cast to a reference throws if a layer's canvas is not a RecordingCanvas.
    const std::vector<CanvasRecord>& Records(GraphBitmap::Layer layer = GraphBitmap::Layer::Main)
    {
        return dynamic_cast<RecordingCanvas&>(renderer.LayerDC(layer)).Records();
    }
};

TEST_F(PointChromaDrawingTest, SegmentsAreDrawnClippedInTheLineColour)
{
    PointChromaData item;
    item.DrawSegment(renderer, 10, 10, 50, 40);
    ASSERT_EQ(Records().size(), 1U);
    EXPECT_EQ(Records()[0].points, (std::vector<CanvasPoint>{{10, 10}, {50, 40}}));
    EXPECT_EQ(Records()[0].pen.color, 0x808080U);
    // The pen is at least 1 pixel wide, whatever width 7.0 converts to.
    EXPECT_EQ(Records()[0].pen.width, std::max(1, renderer.LineWidthPixels(7.0)));

    item.lineColourFromMarker = true;
    // The end at x = 300 lies past the right edge, so the recorded line stops at or before x =
    // 200.
    item.DrawSegment(renderer, 10, 10, 300, 40);
    ASSERT_EQ(Records().size(), 2U);
    EXPECT_EQ(Records()[1].pen.color, 0xFF0000U);  // the marker's outline colour
    EXPECT_LE(Records()[1].points.back().x, 200);
    item.marker->paintMode = MarkerPaintMode::Fill;
    item.DrawSegment(renderer, 10, 10, 20, 20);
    EXPECT_EQ(Records().back().pen.color, 0x0080FFU);  // fill only: the fill colour

    // Both ends left of the bitmap: nothing; an arrow style adds its head to the line.
    const std::size_t before = Records().size();
    // Both ends lie left of x = 0, so nothing is recorded.
    item.DrawSegment(renderer, -40, 10, -5, 20);
    EXPECT_EQ(Records().size(), before);
    item.lineStyle = 9;
    item.DrawSegment(renderer, 10, 10, 80, 60);
    // Style 9 adds more than one record: the line and its head.
    EXPECT_GT(Records().size(), before + 1);
    item.lineShown = false;
    const std::size_t hidden = Records().size();
    // With the line hidden, DrawSegment records nothing.
    item.DrawSegment(renderer, 10, 10, 50, 40);
    EXPECT_EQ(Records().size(), hidden);
}

TEST_F(PointChromaDrawingTest, MaskDrawsTheLinesIntoTheFrameLayerAndRestoresTheStyle)
{
    OneSegmentItem item;
    item.lineWidth = 30.0;
    item.lineStyle = 2;
    item.lineShown = false;
    item.lineColourFromMarker = true;
    // The frame starts all 0xFF; afterwards pixel (100, 100), away from the segment, reads 0.
    renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(0xFF);
    item.DrawToMask(renderer, true);
    // The mask colour replaces the line colour even though the marker colour was selected.
    EXPECT_EQ(item.seenColour, PointChromaData::kMaskColour);
    ASSERT_EQ(Records(GraphBitmap::Layer::Frame).size(), 1U);
    EXPECT_EQ(Records(GraphBitmap::Layer::Frame)[0].pen.color, 0x010000U);
    // Mask drawing goes to the frame layer only; main stays empty.
    EXPECT_TRUE(Records(GraphBitmap::Layer::Main).empty());
    EXPECT_EQ(renderer.LayerImage(GraphBitmap::Layer::Frame).PixelAt(100, 100), (dib_24b{0, 0, 0}));
    // Afterwards the current layer is main again, and the width, style, shown flag, marker-colour
    // flag and line colour are all as they were before.
    EXPECT_EQ(renderer.CurrentLayer(), GraphBitmap::Layer::Main);
    EXPECT_EQ(item.lineWidth, 30.0);
    EXPECT_EQ(item.lineStyle, 2);
    EXPECT_FALSE(item.lineShown);
    EXPECT_TRUE(item.lineColourFromMarker);
    EXPECT_EQ(item.lineColour, 0x808080);
}

TEST_F(PointChromaDrawingTest, MappedLineRunsThroughAThousandMappedPoints)
{
    PointChromaData item;
    item.engine.SelectPlaneMapper(0, 0);
    // From the checks below, diagram (0, 0) maps to pixel (10, 120) and (1, 1) to (110, 20), so x
    // scales by 100 and y by -100, with y pointing up.
    item.engine.SetPixelTransform(100.0, 10.0, -100.0, 120.0);
    MonoDashLine drawer(0, 1, 1.0);
    // The limits match the 200 by 150 layout's last pixel.
    drawer.SetLimits(199, 149);
    item.DrawMappedLine(renderer, drawer, 0.0, 0.0, 1.0, 1.0);
    ASSERT_FALSE(Records().empty());
    EXPECT_EQ(Records().front().points.front(), (CanvasPoint{10, 120}));
    EXPECT_EQ(Records().back().points.back(), (CanvasPoint{110, 20}));
    std::size_t points = 0;
    for (const CanvasRecord& record : Records()) {
        points += record.points.size();
    }
    // At least 1000 points across all records, because the line runs through many mapped points
    // rather than being drawn as one straight segment.
    EXPECT_GE(points, 1000U);
}

}  // namespace
}  // namespace Brisol
