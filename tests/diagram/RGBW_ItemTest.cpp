/*
 * Covers the model side of the RGBW item. This includes defaults, turning typed pairs or triples
 * into XYZ primaries and white, input loading with the white-sum and slice fallbacks, paste rows,
 * cloning, gamma setting, clearing, and Prepare with its nodes, runs, area, references and
 * outlines. Plain tests use a bare item. RgbwPrepareTest adds the renderer and diagram that
 * Prepare and BuildValueOutline need. RgbwOutlineTest also gives the item's engine an sRGB white
 * and a Lab output, so its outlines are built on the a*, b* plane.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ColorFormulas.h"
#include "items/RGBW_Item.h"
#include "items/StandardLuminance.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// Suits expectations given to five decimals.
constexpr double kTolerance = 1e-5;

void ExpectTriple(const ColorTriple& actual, double a, double b, double c, double tolerance = kTolerance)
{
    EXPECT_NEAR(actual.first, a, tolerance);
    EXPECT_NEAR(actual.second, b, tolerance);
    EXPECT_NEAR(actual.third, c, tolerance);
}

void SetSrgbPairs(RGBW_PlotData& item)
{
    item.scaleType = kScaleXy;
    item.pairs[RGBW_PlotData::kRed] = {0.64, 0.33};
    item.pairs[RGBW_PlotData::kGreen] = {0.30, 0.60};
    item.pairs[RGBW_PlotData::kBlue] = {0.15, 0.06};
    item.pairs[RGBW_PlotData::kWhite] = {0.3127, 0.3290};
}

// The sRGB primaries and white (Y of white 1) as XYZ triples.
void SetSrgbTriples(RGBW_PlotData& item)
{
    // Y of the white is 1, so the primaries' Y values sum to about 1: 0.2126 + 0.7152 + 0.0722 =
    // 1.0.
    item.scaleType = kScaleXyz;
    item.triples[RGBW_PlotData::kRed] = {0.4124, 0.2126, 0.0193};
    item.triples[RGBW_PlotData::kGreen] = {0.3576, 0.7152, 0.1192};
    item.triples[RGBW_PlotData::kBlue] = {0.1805, 0.0722, 0.9505};
    item.triples[RGBW_PlotData::kWhite] = {0.9505, 1.0, 1.089};
}

TEST(RgbwItem, NewItemHasTheDefaults)
{
    const RGBW_PlotData item;
    EXPECT_EQ(item.GetKind(), ItemKind::Rgbw);
    EXPECT_STREQ(item.GetKindName(), "RGBW");
    EXPECT_EQ(item.referenceId, -1);
    EXPECT_EQ(item.GammaFormValue(), RGBW_PlotData::kGammaSrgb);
    EXPECT_EQ(item.GammaValue(), 1.6);
    // The slice outline is held only once one is built: an area's render space costs no more.
    EXPECT_TRUE(item.keyAngles.empty());
    std::vector<std::string> names{"old"};
    // The passed list is replaced rather than appended to: "old" is gone, and four names are
    // filled while the return value is 3.
    EXPECT_EQ(item.GetSummaryItemNames(names), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"Input data", "XYZ ", "Tcp duv", "Dominant wave length"}));
}

TEST(RgbwItem, SrgbChromaticitiesGiveTheSrgbMatrixColumns)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    // k starts non-zero so the test shows it is overwritten with zero when no black is given.
    ColorTriple r, g, b, w, k{1, 1, 1};
    ASSERT_TRUE(item.ComputePrimariesXYZ(r, g, b, w, k));
    ExpectTriple(r, 0.41239, 0.21264, 0.01933);
    ExpectTriple(g, 0.35758, 0.71517, 0.11919);
    ExpectTriple(b, 0.18048, 0.07219, 0.95053);
    // The columns are scaled to add up to the white. For example, 0.41239 + 0.35758 + 0.18048 =
    // 0.95045, which is about the white's X.
    ExpectTriple(w, 0.95046, 1.0, 1.08906);
    ExpectTriple(k, 0.0, 0.0, 0.0, 0.0);
    EXPECT_TRUE(item.closedOutline);
    EXPECT_EQ(item.inputMode, kRgbwPairs);
}

TEST(RgbwItem, StandardLuminanceScalesTheWhite)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    SetStandardLuminance(100.0);
    ColorTriple r, g, b, w, k;
    const bool ok = item.ComputePrimariesXYZ(r, g, b, w, k);
    // The global luminance is restored before the assertion, so a failed assertion cannot leave it
    // at 100 for other tests.
    SetStandardLuminance(1.0);
    ASSERT_TRUE(ok);
    ExpectTriple(w, 95.046, 100.0, 108.906, 1e-3);
}

TEST(RgbwItem, MissingWhiteFailsOutsideSliceModeAndFallsBackInIt)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    item.pairs[RGBW_PlotData::kWhite] = {0.0, 0.0};
    ColorTriple r, g, b, w, k;
    EXPECT_FALSE(item.ComputePrimariesXYZ(r, g, b, w, k));
    EXPECT_FALSE(item.errorText.empty());
    // On failure the outputs are cleared rather than left holding partial results.
    ExpectTriple(r, 0.0, 0.0, 0.0, 0.0);

    // In slice mode the primaries are placed at the slice luminance instead.
    item.sliceMode = true;
    item.sliceLuminance = 0.5;
    ASSERT_TRUE(item.ComputePrimariesXYZ(r, g, b, w, k));
    EXPECT_TRUE(item.fallbackUsed);
    // Each primary is placed at Y = 0.5 from its x, y: X = Y / y * x and Z = Y / y - X - Y. For
    // red this gives 1.515 * 0.64 = 0.970, 0.5 and 1.515 - 0.970 - 0.5 = 0.045.
    ExpectTriple(r, 0.5 / 0.33 * 0.64, 0.5, 0.5 / 0.33 - 0.5 / 0.33 * 0.64 - 0.5);
    ExpectTriple(b, 0.5 / 0.06 * 0.15, 0.5, 0.5 / 0.06 - 0.5 / 0.06 * 0.15 - 0.5);
    ExpectTriple(w, 0.0, 0.0, 0.0, 0.0);  // no white given
}

TEST(RgbwItem, PairsWithoutAllPrimariesFail)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    item.pairs[RGBW_PlotData::kBlue] = {0.0, 0.0};
    ColorTriple r, g, b, w, k;
    EXPECT_FALSE(item.ComputePrimariesXYZ(r, g, b, w, k));
    EXPECT_FALSE(item.allPrimaries);
    EXPECT_FALSE(item.closedOutline);
}

TEST(RgbwItem, LchInputBecomesLabWorkingPoints)
{
    RGBW_PlotData item;
    item.scaleType = kScaleLch;
    item.triples[RGBW_PlotData::kRed] = {50.0, 20.0, 90.0};
    // L*C*h is converted to L*a*b* working values: a* = C cos h and b* = C sin h. With h = 90 this
    // gives (50, 0, 20).
    EXPECT_EQ(item.LoadInputs(), kRgbwTriples);
    EXPECT_EQ(item.workingScaleType, kScaleLab);
    ExpectTriple(item.working[RGBW_PlotData::kRed], 50.0, 0.0, 20.0, 1e-12);
    EXPECT_TRUE(item.present[RGBW_PlotData::kRed]);
    EXPECT_FALSE(item.present[RGBW_PlotData::kGreen]);
    EXPECT_FALSE(item.allPrimaries);
}

TEST(RgbwItem, WhiteSumOfXyzInputAddsTheBlack)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXyz;
    item.whiteSum = true;
    item.triples[RGBW_PlotData::kRed] = {0.4124, 0.2126, 0.0193};
    item.triples[RGBW_PlotData::kGreen] = {0.3576, 0.7152, 0.1192};
    item.triples[RGBW_PlotData::kBlue] = {0.1805, 0.0722, 0.9505};
    item.triples[RGBW_PlotData::kWhite] = {9.0, 9.0, 9.0};  // replaced by the sum
    item.triples[RGBW_PlotData::kBlack] = {0.01, 0.01, 0.01};
    item.LoadInputs();
    // With the W-sum flag the typed white is ignored and replaced by R + G + B + K. For X this is
    // 0.4124 + 0.3576 + 0.1805 + 0.01 = 0.9605.
    ExpectTriple(item.working[RGBW_PlotData::kWhite], 0.4124 + 0.3576 + 0.1805 + 0.01, 0.2126 + 0.7152 + 0.0722 + 0.01,
                 0.0193 + 0.1192 + 0.9505 + 0.01, 1e-12);
    EXPECT_TRUE(item.present[RGBW_PlotData::kWhite]);
    EXPECT_TRUE(item.present[RGBW_PlotData::kBlack]);

    // Without all primaries the white is not summed: it is absent.
    item.triples[RGBW_PlotData::kBlue] = {};
    item.LoadInputs();
    // The typed white (9, 9, 9) is still stored but not used, so the white counts as absent.
    EXPECT_FALSE(item.present[RGBW_PlotData::kWhite]);

    // Pair inputs ignore the flag.
    SetSrgbPairs(item);
    item.LoadInputs();
    ExpectTriple(item.working[RGBW_PlotData::kWhite], 0.3127, 0.3290, 0.0, 0.0);
}

TEST(RgbwItem, TriplesGiveXyzWithWhiteFromThePrimariesWhenAbsent)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXyz;
    item.triples[RGBW_PlotData::kRed] = {0.4, 0.2, 0.0};
    item.triples[RGBW_PlotData::kGreen] = {0.3, 0.7, 0.1};
    item.triples[RGBW_PlotData::kBlue] = {0.2, 0.1, 0.9};
    item.triples[RGBW_PlotData::kBlack] = {0.01, 0.02, 0.03};
    ColorTriple r, g, b, w, k;
    ASSERT_TRUE(item.ComputePrimariesXYZ(r, g, b, w, k));
    // The white is the sum of the primaries: X 0.4 + 0.3 + 0.2 = 0.9, Y 0.2 + 0.7 + 0.1 = 1.0, Z 0
    // + 0.1 + 0.9 = 1.0. The black is passed through on its own.
    ExpectTriple(w, 0.9, 1.0, 1.0, 1e-12);  // R + G + B without the black
    ExpectTriple(k, 0.01, 0.02, 0.03, 0.0);

    // With the offset form every present point carries the offset given, which becomes K.
    ColorTriple offset{1.0, 2.0, 3.0};
    w = {};
    ASSERT_TRUE(item.ComputePrimariesWithOffset(r, g, b, w, offset));
    // Red plus the given offset: (0.4 + 1, 0.2 + 2, 0 + 3).
    ExpectTriple(r, 1.4, 2.2, 3.0, 1e-12);
    ExpectTriple(w, 0.0, 0.0, 0.0, 0.0);  // absent white: left untouched
    ExpectTriple(offset, 0.01, 0.02, 0.03, 0.0);

    // Without a black the outputs are the plain XYZ.
    item.triples[RGBW_PlotData::kBlack] = {};
    offset = {1.0, 2.0, 3.0};
    // With no black the offset comes back as zero, and the white is summed from the primaries as
    // in ComputePrimariesXYZ.
    ASSERT_TRUE(item.ComputePrimariesWithOffset(r, g, b, w, offset));
    ExpectTriple(r, 0.4, 0.2, 0.0, 0.0);
    ExpectTriple(w, 0.9, 1.0, 1.0, 1e-12);
    ExpectTriple(offset, 0.0, 0.0, 0.0, 0.0);
}

TEST(RgbwItem, PasteRowsFillByForm)
{
    RGBW_PlotData item;
    // Form 1 with XYZ input: R, G and B's X and Y; B's Z and all of W stay 0.
    item.scaleType = kScaleXyz;
    item.workingScaleType = kScaleXyz;
    item.triples[RGBW_PlotData::kWhite] = {5, 5, 5};
    // The row fills X, Y, Z of each point in turn. Every input is cleared first, which is why the
    // typed white of 5s ends at zero.
    ASSERT_TRUE(item.SetInputsFromPasteRow({1, 2, 3, 4, 5, 6, 7, 8}, 1));
    ExpectTriple(item.triples[RGBW_PlotData::kRed], 1, 2, 3, 0.0);
    ExpectTriple(item.triples[RGBW_PlotData::kGreen], 4, 5, 6, 0.0);
    ExpectTriple(item.triples[RGBW_PlotData::kBlue], 7, 8, 0, 0.0);
    ExpectTriple(item.triples[RGBW_PlotData::kWhite], 0, 0, 0, 0.0);

    // Form 2 begins with the white.
    ASSERT_TRUE(item.SetInputsFromPasteRow({1, 2, 3, 4, 5, 6, 7, 8}, 2));
    ExpectTriple(item.triples[RGBW_PlotData::kWhite], 1, 2, 3, 0.0);
    ExpectTriple(item.triples[RGBW_PlotData::kRed], 4, 5, 6, 0.0);
    ExpectTriple(item.triples[RGBW_PlotData::kGreen], 7, 8, 0, 0.0);

    // Pairs, form 3: the white takes what is left after the primaries.
    item.scaleType = kScaleXy;
    item.workingScaleType = kScaleXy;
    // Only the first eight values are taken; the ninth, 99, is not used.
    ASSERT_TRUE(item.SetInputsFromPasteRow({0.64, 0.33, 0.3, 0.6, 0.15, 0.06, 0.3127, 0.329, 99.0}, 3));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kBlue], (Point2D{0.15, 0.06}));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kWhite], (Point2D{0.3127, 0.329}));

    // Form 4: white first, then the primaries; a short row leaves the rest 0.
    ASSERT_TRUE(item.SetInputsFromPasteRow({0.3127, 0.329, 0.64}, 4));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kWhite], (Point2D{0.3127, 0.329}));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kRed], (Point2D{0.64, 0.0}));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kGreen], (Point2D{}));
}

TEST(RgbwItem, CopyAndCloneCarryTheTypedValuesNotTheWorkingOnes)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    item.whiteSum = true;
    item.whiteOnlyMarking = true;
    item.labPlot = true;
    item.referenceId = 7;
    ASSERT_TRUE(item.SetGamma(RGBW_PlotData::kGammaValue, 2.4));
    // LoadInputs sets the working state, such as inputMode, that the clone is expected to leave
    // behind.
    item.LoadInputs();
    item.workPolygon = {{1, 2}};
    const std::unique_ptr<ColorPlotData> clone = item.Clone();
    ASSERT_NE(clone, nullptr);
    const auto& copy = static_cast<const RGBW_PlotData&>(*clone);
    EXPECT_EQ(copy.pairs, item.pairs);
    EXPECT_TRUE(copy.whiteSum);
    EXPECT_TRUE(copy.whiteOnlyMarking);
    EXPECT_TRUE(copy.labPlot);
    EXPECT_EQ(copy.referenceId, 7);
    EXPECT_EQ(copy.GammaFormValue(), RGBW_PlotData::kGammaValue);
    EXPECT_EQ(copy.GammaValue(), 2.4);
    // Working state is reset in the clone: the input mode is 0 and the work polygon is empty.
    EXPECT_EQ(copy.inputMode, 0);
    EXPECT_TRUE(copy.workPolygon.empty());
}

TEST(RgbwItem, GammaFormsOutsideTheThreeAreRefused)
{
    RGBW_PlotData item;
    // The refused forms leave both the form and the value at their defaults.
    EXPECT_FALSE(item.SetGamma(3, 2.0));
    EXPECT_FALSE(item.SetGamma(-1, 2.0));
    EXPECT_EQ(item.GammaFormValue(), RGBW_PlotData::kGammaSrgb);
    EXPECT_EQ(item.GammaValue(), 1.6);
    EXPECT_TRUE(item.SetGamma(RGBW_PlotData::kGamma22, 2.2));
    EXPECT_EQ(item.GammaFormValue(), RGBW_PlotData::kGamma22);
}

TEST(RgbwItem, ClearInputAndDefaultsKeepWhatTheyShould)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    item.pairs[RGBW_PlotData::kBlack] = {0.1, 0.1};
    item.labPlot = true;
    item.whiteSum = true;
    ASSERT_TRUE(item.SetGamma(RGBW_PlotData::kGamma22, 2.2));
    // SetDefaults clears the primaries and the W-sum flag, but keeps the black, the L*a*b* plot
    // flag and the gamma.
    item.SetDefaults();
    EXPECT_EQ(item.pairs[RGBW_PlotData::kRed], (Point2D{}));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kBlack], (Point2D{0.1, 0.1}));
    EXPECT_TRUE(item.labPlot);
    EXPECT_FALSE(item.whiteSum);
    EXPECT_EQ(item.GammaFormValue(), RGBW_PlotData::kGamma22);

    item.name = "display";
    item.referenceId = 3;
    // ClearInput goes further than SetDefaults: it also clears the name, the reference and the
    // black.
    EXPECT_TRUE(item.ClearInput());
    EXPECT_EQ(item.name, "");
    EXPECT_EQ(item.referenceId, -1);
    EXPECT_EQ(item.pairs[RGBW_PlotData::kBlack], (Point2D{}));
}

class RgbwPrepareTest : public test::RecordingRendererTest {
protected:
    // The value outline of an item (reached as other items reach it) when it is one chain in
    // `type`; empty otherwise.
    std::vector<ColorTriple> OneValueChain(PointChromaData& item, int type, bool dedupe = false)
    {
        // Starts at -1 so the assertion shows the call really writes the outline type.
        int outlineType = -1;
        const auto chains = item.BuildValueOutline(renderer, diagram, outlineType, dedupe);
        EXPECT_EQ(outlineType, type);
        EXPECT_EQ(chains.size(), 1U);
        // On a mismatch an empty chain is returned, so callers' size checks fail instead of
        // reading the wrong chain.
        return chains.size() == 1 && outlineType == type ? chains[0] : std::vector<ColorTriple>{};
    }
};

TEST_F(RgbwPrepareTest, SingularPrimariesLeaveTheRgbSystemUnsetAndReportWhy)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    // Three primaries on one line span no RGB system.
    item.pairs[RGBW_PlotData::kRed] = {0.2, 0.2};
    item.pairs[RGBW_PlotData::kGreen] = {0.3, 0.3};
    item.pairs[RGBW_PlotData::kBlue] = {0.4, 0.4};
    item.pairs[RGBW_PlotData::kWhite] = {0.3127, 0.329};
    // Prepare still succeeds; only the RGB system and gamut are left unset, with a reason in
    // errorText.
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_FALSE(item.baseEngine.HasRgbSystem());
    EXPECT_FALSE(item.errorText.empty());
    EXPECT_FALSE(item.gamutValid);
    // The matrix left behind holds no NaN or infinity from the singular case.
    for (double v : item.baseEngine.XyzToRgb()) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(RgbwPrepareTest, SrgbItemBuildsItsRgbSystemNodesAndRuns)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_TRUE(item.errorText.empty());
    EXPECT_TRUE(item.baseEngine.HasRgbSystem());
    ASSERT_EQ(item.nodes.size(), 4U);
    EXPECT_EQ(item.nodes[0].label, 'R');
    EXPECT_EQ(item.nodes[3].label, 'W');
    EXPECT_FALSE(item.nodes[0].threeDimensional);
    EXPECT_EQ(item.sides.size(), 3U);
    // Two runs: the triangle of three points with value 1, and the white on its own.
    ASSERT_EQ(item.polylines.size(), 2U);
    EXPECT_EQ(item.polylines[0].Count(), 3);
    EXPECT_EQ(item.polylines[0].value, 1);
    EXPECT_EQ(item.polylines[1].Count(), 1);
    EXPECT_TRUE(item.canDrawLines);
    EXPECT_TRUE(item.canPaintArea);
    EXPECT_TRUE(item.gamutValid);
    bool valid = false;
    // The x,y triangle of sRGB: half |(G - R) x (B - R)|.
    EXPECT_NEAR(item.GetTotalArea(valid), 0.5 * std::abs((0.30 - 0.64) * (0.06 - 0.33) - (0.60 - 0.33) * (0.15 - 0.64)),
                1e-12);
    EXPECT_TRUE(valid);

    // The outline list holds the triangle (runs of more than two points).
    const std::unique_ptr<CpsNode2DList> outline = item.BuildOutline();
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->Count(), 1);
    EXPECT_EQ((*outline)[0].x, 0.64);
    EXPECT_EQ((*outline)[0].y, 0.33);
}

TEST_F(RgbwPrepareTest, TwoPrimariesGiveOneOpenRunAndNoArea)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    item.pairs[RGBW_PlotData::kRed] = {0.64, 0.33};
    item.pairs[RGBW_PlotData::kGreen] = {0.30, 0.60};
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    ASSERT_EQ(item.polylines.size(), 1U);
    EXPECT_EQ(item.polylines[0].Count(), 2);
    EXPECT_FALSE(item.closedOutline);
    EXPECT_FALSE(item.canPaintArea);
    EXPECT_FALSE(item.gamutValid);
    EXPECT_EQ(item.sides.size(), 1U);
    bool valid = true;
    // With no closed triangle the area is 0 and is flagged as not valid.
    EXPECT_EQ(item.GetTotalArea(valid), 0.0);
    EXPECT_FALSE(valid);
}

TEST_F(RgbwPrepareTest, NestingAboveTwentyFails)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    // A nesting depth of 20 is still accepted; 21 is the first that is refused.
    EXPECT_TRUE(item.Prepare(renderer, diagram, 20, true));
    EXPECT_FALSE(item.Prepare(renderer, diagram, 21, true));
    EXPECT_EQ(item.errorText, "initial item count overflow 21");
}

TEST_F(RgbwPrepareTest, AnRgbwReferenceGivesItsPrimariesButNotItsBlack)
{
    auto source = std::make_unique<RGBW_PlotData>();
    source->staticId = 12;
    source->scaleType = kScaleXyz;
    source->workingScaleType = kScaleXyz;
    source->triples[RGBW_PlotData::kRed] = {0.4, 0.2, 0.0};
    source->triples[RGBW_PlotData::kWhite] = {0.95, 1.0, 1.09};
    source->triples[RGBW_PlotData::kBlack] = {0.01, 0.01, 0.01};
    diagram.items.push_back(std::move(source));

    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    item.referenceId = 12;
    // The referenced item's typed triples and its XYZ scale replace this item's own inputs.
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item.scaleType, kScaleXyz);
    ExpectTriple(item.triples[RGBW_PlotData::kRed], 0.4, 0.2, 0.0, 0.0);
    ExpectTriple(item.triples[RGBW_PlotData::kWhite], 0.95, 1.0, 1.09, 0.0);
    // Of the source's points, only its black is not taken.
    ExpectTriple(item.triples[RGBW_PlotData::kBlack], 0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(item.referenceId, 12);

    item.referenceId = 13;  // no such item
    // An id that matches no item makes Prepare fail.
    EXPECT_FALSE(item.Prepare(renderer, diagram, 0, true));
}

class RgbwOutlineTest : public RgbwPrepareTest {
protected:
    void SetUp() override
    {
        SetSrgbTriples(item);
        // The item's engine gets the sRGB white, so the slice points can be turned into L*a*b*.
        item.engine.SetHasWhite(true);
        item.engine.SetWhiteXyz({0.9505, 1.0, 1.089});
        renderer.SetOutputScaleType(kScaleLab);
    }

    RGBW_PlotData item;
};

TEST_F(RgbwOutlineTest, SliceOutlineLiesAtTheSliceLuminanceInAngleOrder)
{
    item.sliceLuminance = 0.5;
    item.LoadInputs();
    item.BuildConstantLuminanceOutline(renderer);
    const std::size_t n = item.workPolygon.size();
    // The number of outline points depends on the angle sampling; the test only bounds it.
    ASSERT_GT(n, 100U);
    ASSERT_LE(n, 400U);
    for (std::size_t i = 0; i < n; ++i) {
        // Every outline point lies at the slice luminance, and angles strictly increase, so no two
        // points share a direction.
        EXPECT_NEAR(item.keyAngles[i].Y, 0.5, 1e-12) << i;
        if (i > 0) {
            EXPECT_GT(item.keyAngles[i].angle, item.keyAngles[i - 1].angle);
        }
    }
    // The polygon is the points on the a*, b* plane.
    const ColorTriple lab = XyzRatioToLab(item.keyAngles[0].X / 0.9505, 0.5, item.keyAngles[0].Z / 1.089);
    EXPECT_NEAR(item.workPolygon[0].x, lab.second, 1e-9);
    EXPECT_NEAR(item.workPolygon[0].y, lab.third, 1e-9);

    // No slice above the black, or no white Y: no outline.
    item.sliceLuminance = 0.0;
    item.BuildConstantLuminanceOutline(renderer);
    EXPECT_TRUE(item.workPolygon.empty());
}

TEST_F(RgbwOutlineTest, PointsCloserThanTheAngleStepAreDropped)
{
    // The third point repeats the first, so ordering must keep only one of the two.
    std::vector<PointKeyAngle> points(5);
    const double xyz[][3] = {{0.6, 0.5, 0.3}, {0.3, 0.5, 0.6}, {0.6, 0.5, 0.3}, {0.4, 0.5, 0.9}, {0.5, 0.5, 0.2}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].X = xyz[i][0];
        points[i].Y = xyz[i][1];
        points[i].Z = xyz[i][2];
    }
    item.engine.SelectPlaneMapper(kScaleXyz, kScaleLab);
    // The second argument is how many of the points to use.
    item.OrderOutlineByAngle(points, 5);
    ASSERT_EQ(item.workPolygon.size(), 4U);  // the repeated point counts once
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_GT(points[i].angle, points[i - 1].angle);
    }
    // With a single point no polygon is built, and the polygon left from the previous call is
    // cleared.
    item.OrderOutlineByAngle(points, 1);
    EXPECT_TRUE(item.workPolygon.empty());
}

TEST_F(RgbwOutlineTest, ThreeDimensionalAreaGetsXyzNodesAndSubdividedSides)
{
    item.triples[RGBW_PlotData::kBlack] = {0.01, 0.01, 0.01};
    // The last argument false makes Prepare build three-dimensional nodes in XYZ.
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, false));
    ASSERT_EQ(item.nodes.size(), 4U);
    EXPECT_TRUE(item.nodes[0].threeDimensional);
    EXPECT_EQ(item.nodeDimension, 3);
    // The black is added to every node.
    EXPECT_NEAR(item.nodes[0].Y, 0.2126 + 0.01, 1e-12);
    ASSERT_EQ(item.polylines.size(), 2U);
    // Each of the three closed sides is subdivided into 100 points, for 300 in the run.
    EXPECT_EQ(item.polylines[0].Count(), 300);
    EXPECT_EQ(item.polylines[0].builderCount, 100);
    EXPECT_TRUE(item.closedOutline);
    EXPECT_EQ(item.polylines[1].Count(), 1);
}

TEST(RgbwItemLoad, ClearedLchWhiteIsAbsentAfterAnEarlierLoad)
{
    RGBW_PlotData item;
    item.scaleType = kScaleLch;
    item.triples[RGBW_PlotData::kWhite] = {100.0, 0.0, 0.0};
    item.LoadInputs();
    EXPECT_TRUE(item.present[RGBW_PlotData::kWhite]);
    item.triples[RGBW_PlotData::kWhite] = {};
    // Presence is worked out again on each load, so the cleared white does not stay present from
    // the first call.
    item.LoadInputs();
    EXPECT_FALSE(item.present[RGBW_PlotData::kWhite]);
}

TEST_F(RgbwPrepareTest, BlueAndRedGiveAnOpenSideFromBlueToRed)
{
    renderer.SetOutputScaleType(kScaleLab);
    renderer.Engine().SetHasWhite(true);
    renderer.Engine().SetWhiteXyz({0.9505, 1.0, 1.089});
    RGBW_PlotData item;
    item.scaleType = kScaleXyz;
    item.triples[RGBW_PlotData::kRed] = {0.4124, 0.2126, 0.0193};
    item.triples[RGBW_PlotData::kBlue] = {0.1805, 0.0722, 0.9505};
    // Only blue and red are given, so one open side is built.
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, false));
    ASSERT_EQ(item.polylines.size(), 1U);
    const value2DPointArray& run = item.polylines[0];
    // The side is sampled into 101 points, and its last point is red's a*, b*.
    ASSERT_EQ(run.Count(), 101);
    EXPECT_FALSE(item.closedOutline);
    const ColorTriple red = XyzRatioToLab(0.4124 / 0.9505, 0.2126, 0.0193 / 1.089);
    EXPECT_NEAR(run.points.back().x, red.second, 1e-9);
    EXPECT_NEAR(run.points.back().y, red.third, 1e-9);
}

TEST_F(RgbwPrepareTest, PrimariesForABaseComeFromTheItemsOwnValues)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    item.workingScaleType = kScaleXy;
    ColorTriple r, g, b, w, k;
    // The primaries for a base are computed from the item's own typed pairs, so green matches the
    // sRGB column.
    ASSERT_TRUE(item.GetPrimariesForBase(diagram, r, g, b, w, k, 0));
    ExpectTriple(g, 0.35758, 0.71517, 0.11919);
    EXPECT_TRUE(item.engine.IsOwnInputSide());
}

TEST_F(RgbwPrepareTest, ValueOutlineOfTristimulusInputAddsTheBlackToEveryPoint)
{
    RGBW_PlotData item;
    SetSrgbTriples(item);
    item.triples[RGBW_PlotData::kBlack] = {0.01, 0.02, 0.03};
    const std::vector<ColorTriple> chain = OneValueChain(item, kScaleXyz);
    ASSERT_EQ(chain.size(), 4U);
    // Each point is its primary plus the black, in R, G, B, W order. For example, red's X is
    // 0.4124 + 0.01 = 0.4224.
    ExpectTriple(chain[0], 0.4224, 0.2326, 0.0493, 1e-15);
    ExpectTriple(chain[1], 0.3676, 0.7352, 0.1492, 1e-15);
    ExpectTriple(chain[2], 0.1905, 0.0922, 0.9805, 1e-15);
    ExpectTriple(chain[3], 0.9605, 1.02, 1.119, 1e-15);

    // Without a white only the primaries; a last point equal to the first goes with de-duplication.
    item.triples[RGBW_PlotData::kWhite] = {};
    item.triples[RGBW_PlotData::kBlue] = item.triples[RGBW_PlotData::kRed];
    // Blue is made a copy of red, so the three-point chain ends where it starts.
    EXPECT_EQ(OneValueChain(item, kScaleXyz).size(), 3U);
    // With de-duplication the closing point equal to the first is dropped, leaving two.
    EXPECT_EQ(OneValueChain(item, kScaleXyz, true).size(), 2U);

    // No point at all: no chain.
    item.triples = {};
    int type = -1;
    // When no point is present, no chain is returned.
    EXPECT_TRUE(item.BuildValueOutline(renderer, diagram, type, false).empty());
}

TEST_F(RgbwPrepareTest, ValueOutlineOfChromaticitiesIsInTristimulusValues)
{
    RGBW_PlotData item;
    SetSrgbPairs(item);
    const std::vector<ColorTriple> chain = OneValueChain(item, kScaleXyz);
    ASSERT_EQ(chain.size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        const ColorTriple& v = chain[i];
        const double sum = v.first + v.second + v.third;
        ASSERT_GT(sum, 0.0);
        // Chromaticities come back as XYZ, whose normalised x and y give the typed pairs back.
        EXPECT_NEAR(v.first / sum, item.pairs[i].x, 1e-12) << i;
        EXPECT_NEAR(v.second / sum, item.pairs[i].y, 1e-12) << i;
    }
}

TEST_F(RgbwPrepareTest, ValueOutlineKeepsRelativeValuesInTheirOwnSpace)
{
    // L*C*h values relative to a white of their own stay L*a*b*, whatever the area.
    RGBW_PlotData lab;
    lab.scaleType = kScaleLch;
    lab.relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    lab.triples[RGBW_PlotData::kRed] = {50.0, 20.0, 90.0};
    lab.triples[RGBW_PlotData::kBlue] = {30.0, 10.0, 180.0};
    std::vector<ColorTriple> chain = OneValueChain(lab, kScaleLab);
    ASSERT_EQ(chain.size(), 2U);
    ExpectTriple(chain[0], 50.0, 0.0, 20.0, 1e-12);
    // Blue at h = 180 gives a* = 10 cos 180 = -10 and b* = 10 sin 180 = 0.
    ExpectTriple(chain[1], 30.0, -10.0, 0.0, 1e-12);

    // HSV values of their own stay HSV in an HSV area; elsewhere they have no colour values.
    RGBW_PlotData hsv;
    hsv.scaleType = kScaleHsvCone;
    hsv.relativeBase.hsvBaseKind = RelativeSystemBase::kHsvExclude;
    hsv.triples[RGBW_PlotData::kRed] = {0.0, 1.0, 1.0};
    hsv.triples[RGBW_PlotData::kGreen] = {120.0, 1.0, 1.0};
    renderer.SetOutputScaleType(kScaleHsvCone);
    chain = OneValueChain(hsv, kScaleHsvCone);
    ASSERT_EQ(chain.size(), 2U);
    // The HSV values are passed through unchanged in an HSV area.
    ExpectTriple(chain[1], 120.0, 1.0, 1.0, 0.0);
    renderer.SetOutputScaleType(kScaleXy);
    int type = -1;
    // In an xy area the HSV values give no chain.
    EXPECT_TRUE(hsv.BuildValueOutline(renderer, diagram, type, false).empty());
}

}  // namespace
}  // namespace Brisol
