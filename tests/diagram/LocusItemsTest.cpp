/*
 * Checks how the spectrum-locus and blackbody-locus items write, read, clone, prepare and draw on
 * a 400 x 400 recording renderer. Each test builds an item, sets fields directly, then calls
 * Prepare before DrawLines or DrawMarksAndLabels, and reads what the main layer's recording canvas
 * captured. Round-trip tests write a body with WriteBody, read it back through the block reader at
 * a given data version, and compare fields and the rewritten text. The fixture's renderer layout,
 * axis transform and scale are set again before every test, so the records start empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/PlanckianLocus.h"
#include "core/ProcessSharedValues.h"
#include "core/ObserverTables.h"
#include "items/BBLocus_PlotForm.h"
#include "items/SglWave_PlotForm.h"
#include "tests/diagram/BlockReadSupport.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// Data version used for every read that does not test older files; SetUp and TearDown both set
// DataVersion to it.
constexpr int kCurrentVersion = 35;

// Strips leading spaces only. An empty or all-space string gives an empty string, because
// find_first_not_of returns npos.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A 400 x 400 renderer over CIE 1931 x from 0 to 0.8 and y from 0 to 0.9 on recording canvases,
// labels without borders.
class LocusItemsTest : public test::RecordingRendererTest {
protected:
    // The colour matching functions are loaded once for the suite, before any test prepares an
    // item.
    static void SetUpTestSuite() { LoadColorMatchingFunctions(false, 2); }

    // Order matters: the axis transform is set after the ranges, and only then are its scale and
    // origin copied into the engine, so drawn pixels and PixelOf use the same mapping.
    void SetUp() override
    {
        DataVersion.Set(kCurrentVersion);
        ASSERT_TRUE(renderer.SetLayout(400, 400, 0, 0, 399, 399));
        renderer.SetAxisRanges(0.0, 0.8, 0.0, 0.9);
        renderer.SetAxisTransform();
        renderer.Engine().SetPixelTransform(renderer.ScaleX(), renderer.OriginX(), renderer.ScaleY(),
                                            renderer.OriginY());
        renderer.SetPlainText(true);
        UseScale(0);
    }
    // Restores the shared data version after each test so the next test does not inherit a value
    // left behind.
    void TearDown() override { DataVersion.Set(kCurrentVersion); }

    // Scale type and output scale type are always set together to the same value; SetUp starts
    // every test at 0.
    void UseScale(int scale)
    {
        renderer.SetScaleType(scale);
        renderer.SetOutputScaleType(scale);
    }

    const std::vector<CanvasRecord>& Records()
    {
        // The dynamic_cast on a reference throws std::bad_cast if the main layer is not a
        // recording canvas, rather than returning null.
        return dynamic_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Main)).Records();
    }
    void ClearRecords() { dynamic_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Main)).ClearRecords(); }

    // Collects non-empty text records in drawing order with leading spaces removed; empty texts
    // are counted separately by EmptyTextCount.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const CanvasRecord& r : Records()) {
            if (r.kind == CanvasRecord::Kind::Text && !r.text.empty()) {
                texts.push_back(Trim(r.text));
            }
        }
        return texts;
    }
    // Texts drawn empty: the unnumbered marks.
    std::size_t EmptyTextCount()
    {
        return static_cast<std::size_t>(std::count_if(Records().begin(), Records().end(), [](const CanvasRecord& r) {
            return r.kind == CanvasRecord::Kind::Text && r.text.empty();
        }));
    }
    std::size_t PolylineCount()
    {
        return static_cast<std::size_t>(std::count_if(Records().begin(), Records().end(), [](const CanvasRecord& r) {
            return r.kind == CanvasRecord::Kind::Polyline;
        }));
    }

    // Returns only whether the read succeeded; the error count is written only when a pointer is
    // given.
    static bool Read(ColorPlotData& item, const std::string& text, int version, int* errors = nullptr)
    {
        const test::BlockReadResult result = test::ReadItemBody(item, text, version);
        if (errors != nullptr) {
            *errors = result.errorCount;
        }
        return result.ok;
    }
    static std::string Body(const ColorPlotData& item)
    {
        std::string out;
        item.WriteBody(out);
        return out;
    }
    // Applies the renderer's linear axis mapping and truncates toward zero, so a result can sit a
    // pixel off the engine's own; the blackbody checks allow two pixels of slack.
    CanvasPoint PixelOf(double x, double y) const
    {
        return {static_cast<int>(x * renderer.ScaleX() + renderer.OriginX()),
                static_cast<int>(y * renderer.ScaleY() + renderer.OriginY())};
    }

};

// Turns each integer into its decimal string, for comparing with Texts().
std::vector<std::string> Numbers(std::initializer_list<int> values)
{
    std::vector<std::string> out;
    for (const int v : values) {
        out.push_back(std::to_string(v));
    }
    return out;
}

// --- Numbered-line body -------------------------------------------------------------------------

TEST_F(LocusItemsTest, NumberedLineBodyRoundTripsCircleAndFitLine)
{
    SglWave_PlotForm item;
    item.SetMarkType(NumericLabelForm::kCircle);
    item.SetLabelType(NumericLabelForm::kFitLine);
    item.mainLineOn = false;
    item.mainLineColour = 0x123456;
    item.mainLineWidth = 7.25;
    item.fontInversion = true;
    item.transmittance = 0.375;
    item.label.fontSize = 13.5;
    const std::string body = Body(item);
    // The mark and label words follow TEMPO, and the transmittance line comes before the blank
    // line and NUML_END.
    EXPECT_NE(body.find("TEMPO  circle  fitLine\nTRANSMIT 0.375\n\nNUML_END\n"), std::string::npos) << body;
    // 0x123456 is written in decimal as 1193046 after the on flag 0; the width has ten decimals.
    // PLOT2D_ONLY 1 appears although the test never sets it, because the planes-only flag defaults
    // to on.
    EXPECT_NE(body.find("  MAINLINE 0  1193046 7.2500000000\n  FONT_INV 1\n  PLOT2D_ONLY 1\n"), std::string::npos);

    SglWave_PlotForm back;
    ASSERT_TRUE(Read(back, body, kCurrentVersion));
    EXPECT_EQ(back.GetMarkType(), NumericLabelForm::kCircle);
    EXPECT_EQ(back.GetLabelType(), NumericLabelForm::kFitLine);
    EXPECT_FALSE(back.mainLineOn);
    EXPECT_EQ(back.mainLineColour, 0x123456);
    EXPECT_EQ(back.mainLineWidth, 7.25);
    EXPECT_TRUE(back.fontInversion);
    EXPECT_TRUE(back.chromaticityPlanesOnly);
    EXPECT_EQ(back.transmittance, 0.375);
    EXPECT_EQ(back.label.fontSize, 13.5);
    // Writing the read item again gives the same text byte for byte, so no field is lost or
    // reformatted.
    EXPECT_EQ(Body(back), body);
}

TEST_F(LocusItemsTest, NumberedLineBodyFailuresAndLenience)
{
    NumericLabelForm item;
    int errors = 0;
    // "square" is not a mark word: the read fails with one counted error and the mark stays
    // kNoMark.
    EXPECT_FALSE(Read(item, "TEMPO  square  fitLine\n\nNUML_END\n", kCurrentVersion, &errors));
    EXPECT_EQ(item.GetMarkType(), NumericLabelForm::kNoMark);
    EXPECT_EQ(errors, 1);
    // The known mark word is applied before the unknown label word fails, so the mark becomes
    // kPline while the label stays kNoLabel.
    EXPECT_FALSE(Read(item, "TEMPO  pline  sideways\n", kCurrentVersion));
    EXPECT_EQ(item.GetMarkType(), NumericLabelForm::kPline);
    EXPECT_EQ(item.GetLabelType(), NumericLabelForm::kNoLabel);
    // A non-numeric colour fails the MAINLINE line.
    EXPECT_FALSE(Read(item, "MAINLINE 1 x 4\n", kCurrentVersion));
    // A TEMPO keyword with no words after it fails.
    EXPECT_FALSE(Read(item, "TEMPO", kCurrentVersion));

    // No NUML_END, no PLOT2D_ONLY: accepted, and the planes-only flag is off.
    NumericLabelForm open;
    ASSERT_TRUE(open.chromaticityPlanesOnly);
    // Leading spaces are allowed, an unknown keyword is skipped, and the lack of NUML_END is
    // accepted; because PLOT2D_ONLY is absent, the flag is turned off.
    EXPECT_TRUE(Read(open, "  MAINLINE 1  255 3.5\nSOMETHING_NEW 4\nTEMPO  noMark  landscape\n", kCurrentVersion));
    EXPECT_FALSE(open.chromaticityPlanesOnly);
    EXPECT_EQ(open.mainLineColour, 255);
    EXPECT_EQ(open.GetLabelType(), NumericLabelForm::kLandscape);
    // An empty body reads successfully.
    EXPECT_TRUE(Read(open, "", kCurrentVersion));
}

// Types set outside their lists are clamped, so the body never carries a word the reader refuses.
TEST_F(LocusItemsTest, OutOfRangeTypesAreClampedWhenSet)
{
    NumericLabelForm item;
    // 7 is above the mark range and clamps to its top, kPline; -3 is below the label range and
    // clamps to its bottom, kNoLabel.
    item.SetMarkType(7);
    item.SetLabelType(-3);
    EXPECT_EQ(item.GetMarkType(), NumericLabelForm::kPline);
    EXPECT_EQ(item.GetLabelType(), NumericLabelForm::kNoLabel);
    const std::string body = Body(item);
    EXPECT_NE(body.find("TEMPO  pline  noLabel\n"), std::string::npos);
    NumericLabelForm back;
    EXPECT_TRUE(Read(back, body, kCurrentVersion));

    std::string tag;
    item.WriteTag(tag);
    // The tag comes from the numeric-label base form, not from either locus item.
    EXPECT_EQ(tag, "NumericLabelBase--Error\n");
    EXPECT_EQ(item.GetKind(), ItemKind::NumericLabel);
    const auto clone = item.Clone();
    EXPECT_EQ(Body(*clone), body);
}

// --- Spectrum locus -------------------------------------------------------------------------------

TEST_F(LocusItemsTest, SpectrumLocusDefaultsAndAutomaticLists)
{
    SglWave_PlotForm item;
    EXPECT_EQ(item.GetKind(), ItemKind::SpectrumLocus);
    EXPECT_STREQ(item.GetKindName(), "Spectrum locus");
    std::string tag;
    item.WriteTag(tag);
    EXPECT_EQ(tag, "WAVELENGTH_FORM\n");
    EXPECT_EQ(item.wavelengths.Count(), 20);
    EXPECT_EQ(item.wavelengths.marks.front(), 440.0);
    EXPECT_EQ(item.wavelengths.marks.back(), 630.0);
    EXPECT_EQ(item.mainLineWidth, 4.0);
    EXPECT_EQ(item.label.borderWidth, 20);
    EXPECT_NE(Body(item).find("TEMPO  pline  landscape\n"), std::string::npos);

    struct Case {
        int scale;
        double first;
        double beforeLast;
        double last;
        std::size_t rows;
    };
    // Each case gives the scale, first entry, second-to-last entry, last entry and row count. For
    // scale 0, 450 to 630 in tens is 19 entries, plus 650 makes 20. In every case the last entry
    // is 20 above the one before it.
    for (const Case& c : {Case{0, 450, 630, 650, 20}, Case{1, 440, 640, 660, 22}, Case{2, 440, 640, 660, 22},
                          Case{20, 440, 620, 640, 20}, Case{10, 440, 620, 640, 20}}) {
        const std::vector<double> list = SglWave_PlotForm::AutomaticWavelengths(c.scale);
        ASSERT_EQ(list.size(), c.rows) << c.scale;
        EXPECT_EQ(list.front(), c.first);
        EXPECT_EQ(list[list.size() - 2], c.beforeLast);
        EXPECT_EQ(list.back(), c.last);
    }
}

TEST_F(LocusItemsTest, SpectrumLocusNumbersTheAutomaticListOnCie1931)
{
    SglWave_PlotForm item;
    // SetUp left scale 0, so Prepare uses the automatic list for scale 0 (450 to 630, then 650)
    // instead of the stored 440 to 630 defaults.
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    item.DrawMarksAndLabels(renderer);
    std::vector<std::string> expected;
    for (int w = 450; w <= 630; w += 10) {
        expected.push_back(std::to_string(w));
    }
    expected.emplace_back("650");
    EXPECT_EQ(Texts(), expected);
    // The stored label settings are what they were before drawing.
    EXPECT_EQ(item.label.form, LabelForm::HzShift);
    EXPECT_EQ(item.label.borderWidth, 20);
}

TEST_F(LocusItemsTest, SpectrumLocusOutlineAndPurpleLine)
{
    SglWave_PlotForm item;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    item.DrawLines(renderer);
    ASSERT_FALSE(Records().empty());
    const CanvasRecord& outline = Records().front();
    const int n = Spectral().locusCount;
    // Each of the n - 1 gaps between locus samples adds four points, and the last sample adds one;
    // for example, 3 samples give 9 points.
    ASSERT_EQ(outline.points.size(), static_cast<std::size_t>((n - 1) * 4 + 1));
    // The pen is at least one pixel wide, even if 4.0 maps to zero pixels.
    EXPECT_EQ(outline.pen.width, std::max(1, renderer.LineWidthPixels(4.0)));
    const auto locusPixel = [&](int i) {
        return PixelOf(Spectral().locusX[static_cast<std::size_t>(i)], Spectral().locusY[static_cast<std::size_t>(i)]);
    };
    EXPECT_EQ(outline.points.front(), locusPixel(0));
    EXPECT_EQ(outline.points.back(), locusPixel(n - 1));
    // The purple line: 1000 mapped points from the first sample to the last.
    std::size_t purple = 0;
    // Every record after the outline belongs to the purple line, which may be split over several
    // polylines.
    for (std::size_t r = 1; r < Records().size(); ++r) {
        purple += Records()[r].points.size();
    }
    EXPECT_GE(purple, 1000U);
    EXPECT_EQ(Records().back().points.back(), locusPixel(n - 1));

    // Main line off: nothing.
    ClearRecords();
    item.mainLineOn = false;
    item.DrawLines(renderer);
    EXPECT_TRUE(Records().empty());
}

TEST_F(LocusItemsTest, SpectrumLocusIntermediateMarksOnlyWithPline)
{
    SglWave_PlotForm item;
    item.automaticList = false;
    item.wavelengths.SetCount(2);
    item.wavelengths.Allocate();
    // Each mark has its own step: 500 steps by 5 up to the next mark, 520; step 0 after 520 adds
    // nothing.
    item.wavelengths.marks = {500.0, 520.0};
    item.wavelengths.steps = {5.0, 0.0};
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));

    item.SetMarkType(NumericLabelForm::kCircle);
    item.DrawMarksAndLabels(renderer);
    EXPECT_EQ(Texts(), Numbers({500, 520}));
    // With circles, no unnumbered marks are drawn between the numbers, however large the step.
    EXPECT_EQ(EmptyTextCount(), 0U);  // nothing between the numbers
    EXPECT_EQ(PolylineCount(), 0U);   // circles are ellipses

    ClearRecords();
    item.SetMarkType(NumericLabelForm::kPline);
    item.DrawMarksAndLabels(renderer);
    EXPECT_EQ(Texts(), Numbers({500, 520}));
    // Unnumbered short lines at 505, 510, 515 and 520 (the end of the first row), each with its
    // lead line, besides the lead lines of the two numbers.
    EXPECT_EQ(EmptyTextCount(), 4U);
    // Six lead lines: the four unnumbered marks and the two numbers.
    EXPECT_EQ(PolylineCount(), 6U);
}

TEST_F(LocusItemsTest, SpectrumLocusSkipsPositionsWithoutBothNeighbours)
{
    SglWave_PlotForm item;
    item.automaticList = false;
    item.wavelengths.SetCount(3);
    item.wavelengths.Allocate();
    // The third mark is 360 plus the locus sample count minus one, so 360 and that mark sit at the
    // two ends of the locus. Neither has samples on both sides, so only 361 is numbered.
    item.wavelengths.marks = {360.0, 361.0, 360.0 + Spectral().locusCount - 1.0};
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    item.DrawMarksAndLabels(renderer);
    EXPECT_EQ(Texts(), Numbers({361}));
}

TEST_F(LocusItemsTest, SpectrumLocusIsNotPreparedOnLabWhenKeptToPlanes)
{
    SglWave_PlotForm item;
    UseScale(5);
    // Scale 5 with the default planes-only flag makes Prepare refuse the item.
    EXPECT_FALSE(item.Prepare(renderer, diagram, 0, true));
    // After a failed Prepare, drawing with lift off records nothing.
    renderer.SetLift(false);
    item.DrawLines(renderer);
    item.DrawMarksAndLabels(renderer);
    EXPECT_TRUE(Records().empty());
    UseScale(0);
    // An initial item count of 21 fails Prepare and sets this exact error text.
    EXPECT_FALSE(item.Prepare(renderer, diagram, 21, true));
    EXPECT_EQ(item.errorText, "initial item count overflow 21");
}

TEST_F(LocusItemsTest, SpectrumLocusBlockRoundTripsAndRefusesNegativeCounts)
{
    SglWave_PlotForm item;
    item.markSize = 1.5;
    item.automaticList = false;
    item.wavelengths.SetCount(2);
    item.wavelengths.Allocate();
    item.wavelengths.marks = {470.0, 480.0};
    item.wavelengths.steps = {2.5, 0.0};
    const std::string body = Body(item);
    // rfind(..., 0) == 0 checks that the body starts with this text: mark size with six decimals,
    // the automatic-list flag 0, the count, one "mark step" row per wavelength, a blank line, then
    // the label block.
    EXPECT_EQ(body.rfind(" 1.500000  0\n 2\n 470.000000  2.500000\n 480.000000  0.000000\n \nSTRING_LABEL", 0), 0U)
        << body;
    SglWave_PlotForm back;
    ASSERT_TRUE(Read(back, body, kCurrentVersion));
    EXPECT_EQ(back.markSize, 1.5);
    EXPECT_FALSE(back.automaticList);
    EXPECT_EQ(back.wavelengths.marks, item.wavelengths.marks);
    EXPECT_EQ(back.wavelengths.steps, item.wavelengths.steps);
    const auto clone = item.Clone();
    EXPECT_EQ(Body(*clone), body);

    int errors = 0;
    // A negative count fails with exactly one error.
    EXPECT_FALSE(Read(back, " 1.0  1\n -1\n \n", kCurrentVersion, &errors));
    EXPECT_EQ(errors, 1);
    // A count of 2 with only one row fails.
    EXPECT_FALSE(Read(back, " 1.0  1\n 2\n 450 0\n", kCurrentVersion));

    // Files before version 6 draw the numbers.
    const std::string oldBody = " 1.0  1\n 0\n \n  MAINLINE 1  0 4\nTEMPO  pline  landscape\n\nNUML_END\n";
    SglWave_PlotForm old;
    old.label.plot = false;
    // Version 6 keeps label.plot as it was, while version 5 turns it on.
    ASSERT_TRUE(Read(old, oldBody, 6));
    EXPECT_FALSE(old.label.plot);
    ASSERT_TRUE(Read(old, oldBody, 5));
    EXPECT_TRUE(old.label.plot);
}

// --- Blackbody locus ------------------------------------------------------------------------------

TEST_F(LocusItemsTest, BlackbodyLocusNewItemDrawsToAbout20000K)
{
    BBLocus_PlotForm item;
    EXPECT_EQ(item.GetKind(), ItemKind::BlackbodyLocus);
    EXPECT_STREQ(item.GetKindName(), "Blackbody locus");
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    // A new item is prepared with 2000 K to 20000 K as its range.
    EXPECT_EQ(item.LowTemperature(), 2000.0);
    EXPECT_EQ(item.HighTemperature(), 20000.0);

    item.DrawLines(renderer);
    ASSERT_EQ(Records().size(), 1U);  // the grid is off: the locus alone
    double x = 0.0;
    double y = 0.0;
    // BlackbodyXy fills x and y for the given temperature; PixelOf then maps them the way the
    // renderer does.
    BlackbodyXy(x, y, 20000.0, false);
    const CanvasPoint end = Records()[0].points.back();
    const CanvasPoint expected = PixelOf(x, y);
    EXPECT_LE(std::abs(end.x - expected.x), 2);
    EXPECT_LE(std::abs(end.y - expected.y), 2);
    // 1.0 / kPlanckianStart is passed as the temperature where the locus begins; only the x pixel
    // is compared.
    BlackbodyXy(x, y, 1.0 / kPlanckianStart, false);
    const CanvasPoint start = PixelOf(x, y);
    EXPECT_LE(std::abs(Records()[0].points.front().x - start.x), 2);

    ClearRecords();
    item.DrawMarksAndLabels(renderer);
    // The temperatures crowd together towards the end of the locus: in this small box 8000 would
    // cover 7000, and 15000 and 20000 would cover 12000; they are left out.
    EXPECT_EQ(Texts(), Numbers({2000, 3000, 4000, 5000, 6000, 7000, 10000, 12000}));
}

TEST_F(LocusItemsTest, BlackbodyLocusGridLinesAndDuvNumbers)
{
    BBLocus_PlotForm item;
    item.gridOn = true;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    item.DrawLines(renderer);
    // Duv lines: -0.01 major, -0.005 minor, +0.005 minor, +0.01 major (the 0 line is the locus).
    const int major = std::max(1, renderer.LineWidthPixels(2.0));
    int majorPens = 0;
    int dashedPens = 0;
    for (const CanvasRecord& r : Records()) {
        majorPens += r.pen.kind == PenKind::Solid && r.pen.width == major ? 1 : 0;
        dashedPens += r.pen.kind == PenKind::Geometric ? 1 : 0;
    }
    EXPECT_GT(majorPens, 0);
    EXPECT_GT(dashedPens, 0);

    ClearRecords();
    item.DrawMarksAndLabels(renderer);
    const std::vector<std::string> texts = Texts();
    // Duv numbers have two decimals; "0.00" labels the locus row.
    for (const char* duv : {"-0.01", "0.00", "0.01"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), duv), texts.end()) << duv;
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "6000"), texts.end());
}

TEST_F(LocusItemsTest, BlackbodyLocusDuvLineCountAndSubdivisions)
{
    // Rows -0.01, 0, 0.01 with two parts: majors at +-0.01, minors at +-0.005; one part: majors only;
    // no parts counts as one.
    struct Case {
        int subdivisions;
        std::size_t lines;
    };
    // Non-positive subdivision counts act as one. With 4 parts, each half of the -0.01 to 0.01
    // range gets minors at 0.0025, 0.005 and 0.0075, plus the two majors: 8 lines.
    for (const Case& c : {Case{2, 4}, Case{1, 2}, Case{0, 2}, Case{-4, 2}, Case{4, 8}}) {
        BBLocus_PlotForm item;
        item.gridOn = true;
        item.duvSubdivisions = c.subdivisions;
        item.majorIsotemperature.visible = false;
        item.minorIsotemperature.visible = false;
        // The locus line is also off, so only Duv lines are recorded.
        item.mainLineOn = false;
        ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
        ClearRecords();
        item.DrawLines(renderer);
        // Each Duv line runs over the whole grid: count lines by their first point's column.
        std::size_t starts = 0;
        CanvasPoint previous{-1, -1};
        for (const CanvasRecord& r : Records()) {
            // A record that starts where the previous one ended continues the same line; any other
            // start counts as a new line.
            if (!r.points.empty() && r.points.front() != previous) {
                ++starts;
            }
            if (!r.points.empty()) {
                previous = r.points.back();
            }
        }
        EXPECT_EQ(starts, c.lines) << c.subdivisions;
    }
}

TEST_F(LocusItemsTest, BlackbodyLocusOwnListNumbersAndRanges)
{
    BBLocus_PlotForm item;
    item.ownList = true;
    item.temperatures.SetCount(4);
    item.temperatures.Allocate();
    // -5 and 5e7 are outside the accepted range. 3000 has step 100; the others have no step.
    item.temperatures.marks = {-5.0, 3000.0, 6500.7, 5e7};
    item.temperatures.steps = {0.0, 100.0, 0.0, 0.0};
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    // The extremes fall outside 100 K .. 10,000,000 K: the fallback range.
    EXPECT_EQ(item.LowTemperature(), 2000.0);
    EXPECT_EQ(item.HighTemperature(), 20000.0);
    item.DrawMarksAndLabels(renderer);
    // Out-of-range temperatures get no number, and 6500.7 is labelled 6500.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"3000", "6500"}));
    item.gridOn = true;
    item.DrawLines(renderer);  // the temperatures outside the table draw no isotemperature line

    // When every mark is in range, the low and high temperatures come from the list's lowest and
    // highest marks.
    item.temperatures.marks = {2500.0, 3000.0, 6500.7, 9000.0};
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item.LowTemperature(), 2500.0);
    EXPECT_EQ(item.HighTemperature(), 9000.0);

    item.temperatures.marks = {50.0, 500.0};
    // The count is cut to 2 after the marks are replaced; 50 is out of range, so the low end falls
    // back to 2000.
    item.temperatures.SetCount(2);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item.LowTemperature(), 2000.0);
}

TEST_F(LocusItemsTest, BlackbodyLocusIsotemperatureStepsBelowAHundredthDrawOnlyTheRow)
{
    const auto lines = [&](double step) {
        BBLocus_PlotForm item;
        item.gridOn = true;
        item.ownList = true;
        item.mainLineOn = false;
        item.majorDuv.visible = false;
        item.minorDuv.visible = false;
        item.temperatures.SetCount(2);
        item.temperatures.Allocate();
        item.temperatures.marks = {3000.0, 4000.0};
        // Only the first mark's step matters here; the last mark's -50 step has no later mark to
        // step toward.
        item.temperatures.steps = {step, -50.0};
        EXPECT_TRUE(item.Prepare(renderer, diagram, 0, true));
        ClearRecords();
        item.DrawLines(renderer);
        return Records().size();
    };
    const std::size_t coarse = lines(250.0);  // 3000 major, 3250, 3500, 3750 minor, 4000 major
    const std::size_t fine = lines(10.0);     // 3000 and 4000 only
    EXPECT_GT(coarse, fine);
    // A negative step draws the same as the fine one: just the two marks.
    EXPECT_EQ(lines(-10.0), fine);
    EXPECT_GT(fine, 0U);
}

TEST_F(LocusItemsTest, BlackbodyLocusBlockRoundTripsAndOlderFiles)
{
    BBLocus_PlotForm item;
    item.gridOn = true;
    item.duvStart = -0.02;
    item.duvStep = 0.005;
    item.duvCount = 9;
    item.duvSubdivisions = 5;
    item.SetNumberLabels(BBLocus_PlotForm::kTemperatureOnly);
    item.minorDuv.colour = 0xFF;
    item.ownList = true;
    const std::string body = Body(item);
    // The body starts with the grid flag, then the Duv start, step, count and subdivisions. The
    // step 0.005 is printed with 17 significant digits as 0.0050000000000000001. The temperature
    // list line and the STRING_TEMP word follow.
    EXPECT_EQ(body.rfind(" 1\n  -0.02 0.0050000000000000001 9 5\n  0\n  0  50000  -1  1\n  STRING_TEMP\n", 0), 0U)
        << body;
    BBLocus_PlotForm back;
    ASSERT_TRUE(Read(back, body, kCurrentVersion));
    EXPECT_EQ(Body(back), body);
    EXPECT_EQ(back.GetNumberLabels(), BBLocus_PlotForm::kTemperatureOnly);
    EXPECT_EQ(back.temperatures.marks, item.temperatures.marks);
    EXPECT_EQ(Body(*item.Clone()), body);

    // Version 12 has no number-label word (STRING_DUVTEMP) and no visible flags in line styles.
    const std::string v12 = " 1\n  -0.02 0.005 9 5\n  0\n  0  50000  -1  1\n  2  0  SOLID  0\n  1  0  DOT  0\n"
                            "  2  0  SOLID  0\n  1  255  DASH  0\n  1\n 1\n 4100 100\n \nNUML_END\n";
    BBLocus_PlotForm old;
    old.SetNumberLabels(0);
    ASSERT_TRUE(Read(old, v12, 12));
    // A version 12 body has no number-label word, so it reads as kDuvAndTemperature whatever was
    // set before.
    EXPECT_EQ(old.GetNumberLabels(), BBLocus_PlotForm::kDuvAndTemperature);
    EXPECT_EQ(old.minorDuv.colour, 255);
    EXPECT_EQ(old.temperatures.marks, std::vector<double>{4100.0});

    std::string bad = body;
    // STRING_NONE is not a known word: the read fails with one error and the number-label setting
    // is left unchanged.
    bad.replace(bad.find("STRING_TEMP"), 11, "STRING_NONE");
    int errors = 0;
    EXPECT_FALSE(Read(old, bad, kCurrentVersion, &errors));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(old.GetNumberLabels(), BBLocus_PlotForm::kDuvAndTemperature);

    // 9 is above the range; the body then carries STRING_DUVTEMP.
    item.SetNumberLabels(9);
    EXPECT_NE(Body(item).find("  STRING_DUVTEMP\n"), std::string::npos);

    // A Duv line or sub-line count beyond what is drawn is read as the most that is drawn: each
    // sub-line is a line across the grid, and two billion of them would draw for weeks.
    const struct {
        const char* counts;
        int lines;
        int subdivisions;
    } counts[] = {
        {" 2147483647 5\n", BBLocus_PlotForm::kMaxDuvLines, 5},
        {" 5 2000000000\n", 5, BBLocus_PlotForm::kMaxDuvSubdivisions},
        {" 5 21\n", 5, BBLocus_PlotForm::kMaxDuvSubdivisions},
        {" 5 20\n", 5, 20},
        {" 5 0\n", 5, 0},
    };
    for (const auto& c : counts) {
        std::string huge = body;
        // " 9 5\n" is exactly 5 characters: the Duv count and subdivisions that end the second
        // line.
        huge.replace(huge.find(" 9 5\n"), 5, c.counts);
        BBLocus_PlotForm capped;
        ASSERT_TRUE(Read(capped, huge, kCurrentVersion)) << c.counts;
        EXPECT_EQ(capped.duvCount, c.lines) << c.counts;
        EXPECT_EQ(capped.duvSubdivisions, c.subdivisions) << c.counts;
    }
}

TEST_F(LocusItemsTest, BlackbodyLocusWithTheMostDuvLinesDraws)
{
    BBLocus_PlotForm item;
    item.gridOn = true;
    item.duvStart = -0.5;
    item.duvStep = 0.001;
    item.duvCount = BBLocus_PlotForm::kMaxDuvLines;
    item.duvSubdivisions = 1;
    item.majorIsotemperature.visible = false;
    item.minorIsotemperature.visible = false;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    ClearRecords();
    item.DrawLines(renderer);
    EXPECT_FALSE(Records().empty());
}

}  // namespace
}  // namespace Brisol
