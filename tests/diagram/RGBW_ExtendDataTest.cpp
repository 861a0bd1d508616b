/*
 * Tests an RGBW item that derives its primaries, white and black from a source RGBW_PlotData item
 * found by `sourceId` in the diagram. It does so through either a Bradford chromatic adaptation
 * between two whites or a black-point correction. The fixture puts a source with ID 7 (sRGB
 * primaries in XYZ, a D65 white and a small black) and the item with ID 8 into the diagram. The
 * tests check the texts of Prepare's refusals, the matrix values, where the white comes from, the
 * black modes, legend-sample mode, Clone and SetDefaults, and the summary text. ExtendBlockTest
 * writes and reads the item's text block under a chosen global DataVersion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CharBuffer.h"
#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"
#include "items/ExtendPlotItem.h"
#include "model/ChromaDataSummaryConv.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

using P = RGBW_PlotData;

// The tolerance is absolute and applies to each component. A tolerance of 0 demands exact
// equality, which the tests use where both sides pass through the same arithmetic.
void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected, double tolerance)
{
    EXPECT_NEAR(actual.first, expected.first, tolerance);
    EXPECT_NEAR(actual.second, expected.second, tolerance);
    EXPECT_NEAR(actual.third, expected.third, tolerance);
}

// sRGB in XYZ with its D65 white and a black point.
constexpr ColorTriple kRed{0.4124, 0.2126, 0.0193};
constexpr ColorTriple kGreen{0.3576, 0.7152, 0.1192};
constexpr ColorTriple kBlue{0.1805, 0.0722, 0.9505};
// The whites are tristimulus values with Y = 1, built from chromaticity as (x/y, 1, z/y). For D65,
// X = 0.3127/0.3290 ≈ 0.9505.
constexpr ColorTriple kD65{0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};
constexpr ColorTriple kD50{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// The black is small but not zero, so a test can see whether it went through the adaptation
// matrix.
constexpr ColorTriple kBlack{0.002, 0.0021, 0.0023};
constexpr Tristimulus kD65xy{0.3127, 0.3290, 1.0 - 0.3127 - 0.3290};
constexpr Tristimulus kD50xy{0.3457, 0.3585, 1.0 - 0.3457 - 0.3585};

// `renderer` and `diagram` come from the base fixture. `source` and `item` stay valid after their
// unique_ptrs move into `diagram.items`, because the objects themselves do not move.
class RgbwExtendTest : public test::RecordingRendererTest {
protected:
    void SetUp() override
    {
        auto rgbw = std::make_unique<RGBW_PlotData>();
        rgbw->staticId = 7;
        rgbw->name = "display";
        rgbw->scaleType = kScaleXyz;
        // The triples are given in the order red, green, blue, white, black.
        rgbw->triples = {kRed, kGreen, kBlue, kD65, kBlack};
        source = rgbw.get();
        diagram.items.push_back(std::move(rgbw));
        auto own = std::make_unique<RGBW_ExtendData>();
        own->staticId = 8;
        // This links the item to the source pushed just above.
        own->sourceId = 7;
        item = own.get();
        diagram.items.push_back(std::move(own));
    }

    RGBW_PlotData* source = nullptr;
    RGBW_ExtendData* item = nullptr;
};

TEST_F(RgbwExtendTest, MissingSelfAndForeignSourcesAreRefusedWithTheirTexts)
{
    RGBW_ExtendData fresh;
    // A default item has no source (-1) and adaptation on. Its Prepare fails with a text naming ID
    // -1 and enables none of the three kinds of drawing.
    EXPECT_EQ(fresh.sourceId, -1);
    EXPECT_TRUE(fresh.adaptationOn);
    EXPECT_EQ(fresh.name, "-");
    EXPECT_FALSE(fresh.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(fresh.errorText, "there is no data object ID= -1");
    EXPECT_FALSE(fresh.canDrawLines || fresh.canDrawMarks || fresh.canPaintArea);

    // An item that is its own source: the nested preparations end at the depth limit and every
    // level above reports the failed source, so the text is the one of the top level.
    item->sourceId = 8;
    item->sourceWhite = kD65xy;
    item->targetWhite = kD50xy;
    EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item->errorText, "initialize erro in ID= 8");
    // After the failed preparation, the red triple is left at zero.
    ExpectTriple(item->triples[P::kRed], {}, 0.0);

    // ID 9 exists but is a point item rather than an RGBW item, which gives a different refusal
    // text.
    auto other = std::make_unique<PointChromaData>();
    other->staticId = 9;
    diagram.items.push_back(std::move(other));
    item->sourceId = 9;
    EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item->errorText, "data object is not RGBW");

    // A valid source with both whites still 0 fails at the matrix, without a text.
    item->sourceId = 7;
    item->sourceWhite = item->targetWhite = {};
    EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item->errorText, "");
}

TEST_F(RgbwExtendTest, AdaptationTakesEveryPointTheBlackTooThroughTheMatrix)
{
    item->sourceWhite = kD65xy;
    item->targetWhite = kD50xy;
    // What an earlier black-correction run left must not survive the adaptation.
    item->triples[P::kBlack] = {0.5, 0.5, 0.5};
    // `whiteSum` is false on the source here; a later test shows that the item copies this flag.
    source->whiteSum = false;
    ASSERT_TRUE(item->Prepare(renderer, diagram, 0, true)) << item->errorText;
    EXPECT_EQ(item->scaleType, kScaleXyz);
    // The source white lands on the target white.
    ExpectTriple(item->triples[P::kWhite], kD50, 1e-12);
    ColorTriple red = kRed;
    // The same matrix is applied to a copy of red, so the stored red must equal it exactly
    // (tolerance 0). The same holds for the black below.
    item->TransformByAdaptation(red);
    ExpectTriple(item->triples[P::kRed], red, 0.0);
    ColorTriple black = kBlack;
    item->TransformByAdaptation(black);
    ExpectTriple(item->triples[P::kBlack], black, 0.0);
    // These are two diagonal entries of the D65-to-D50 matrix. They match the first and last
    // matrix rows in the summary test.
    EXPECT_NEAR(item->adaptation(0, 0), 1.047930, 1e-5);
    EXPECT_NEAR(item->adaptation(2, 2), 0.751874, 1e-5);
    EXPECT_TRUE(item->canDrawLines);
}

TEST_F(RgbwExtendTest, SameWhiteGivesTheSourcesValuesAndAMissingPointStaysZero)
{
    source->triples[P::kBlack] = {};
    source->whiteSum = true;
    item->sourceWhite = item->targetWhite = kD65xy;
    // ApplyTransformation is called directly instead of through Prepare. With equal whites the
    // matrix is the identity, so green comes back within 1e-12.
    ASSERT_TRUE(item->ApplyTransformation(renderer, diagram, 1)) << item->errorText;
    ExpectTriple(item->triples[P::kGreen], kGreen, 1e-12);
    ExpectTriple(item->triples[P::kBlack], {}, 0.0);
    EXPECT_TRUE(item->whiteSum);
}

TEST_F(RgbwExtendTest, WhiteFromTheSourceIsItsWhitesChromaticity)
{
    item->whiteFromSource = true;
    // With `whiteFromSource` set, the source white is taken from the source's W triple and this
    // value is ignored.
    item->sourceWhite = {0.9, 0.9, 0.0};  // not used
    item->targetWhite = kD50xy;
    ASSERT_TRUE(item->Prepare(renderer, diagram, 0, true)) << item->errorText;
    ExpectTriple(item->triples[P::kWhite], kD50, 1e-12);

    // A source whose white sums to nothing.
    source->triples[P::kWhite] = {-1.0, 0.5, 0.4};
    EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item->errorText, "white is 0 in ID= 7");

    // In tristimulus form the source's W is the white as it is.
    source->triples[P::kWhite] = kD65;
    item->whiteForm = WhiteForm::Tristimulus;
    // In tristimulus form, the target white is given as XYZ components rather than as
    // chromaticity.
    item->targetWhite = {kD50.first, kD50.second, kD50.third};
    ASSERT_TRUE(item->Prepare(renderer, diagram, 0, true)) << item->errorText;
    ExpectTriple(item->triples[P::kWhite], kD50, 1e-12);
}

TEST_F(RgbwExtendTest, BlackCorrectionRulesAndRefusals)
{
    item->adaptationOn = false;
    item->blackCorrectionOn = true;
    item->blackXyz = {0.01, 0.011, 0.012};
    ASSERT_TRUE(item->Prepare(renderer, diagram, 0, true)) << item->errorText;
    // BLACK_SMP_ADD: the primaries as they are, W' their sum, the black the item's own.
    ExpectTriple(item->triples[P::kRed], kRed, 1e-15);
    ExpectTriple(item->triples[P::kWhite],
                 {kRed.first + kGreen.first + kBlue.first, kRed.second + kGreen.second + kBlue.second,
                  kRed.third + kGreen.third + kBlue.third},
                 1e-15);
    // The black is exactly the item's `blackXyz`; nothing is derived from it.
    ExpectTriple(item->triples[P::kBlack], {0.01, 0.011, 0.012}, 0.0);

    item->blackMode = static_cast<int>(BlackCorrectionMode::BLACK_CNT_PRIM);
    item->blackXyz = {0.2, 0.01, 0.01};  // above the blue primary's X
    // Prepare refuses, and the text is compared verbatim, trailing space included.
    EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item->errorText, "there is Zero in RGB system 0 2 ");

    item->blackValueForm = BlackValueForm::BLACK_VAL_RGB;
    // Only the value form changes from the previous case, and an RGB-form black offset is refused.
    EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item->errorText, "not support RGB sig offset");

    item->adaptationOn = true;
    // The RGB value form is still set, yet the text is now about both corrections being on. So the
    // check that both are on comes before the check on the value form.
    EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item->errorText, "both  blackShift, chromaAdaption ");

    item->adaptationOn = item->blackCorrectionOn = false;
    // With neither correction on, Prepare fails and leaves no text.
    EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item->errorText, "");
}

TEST_F(RgbwExtendTest, LegendSampleShowsTheSourcesOwnValues)
{
    source->scaleType = kScaleXy;
    source->pairs = {Point2D{0.64, 0.33}, Point2D{0.30, 0.60}, Point2D{0.15, 0.06}, Point2D{0.3127, 0.3290},
                     Point2D{0.2, 0.2}};
    // In legend-sample mode, the item takes the source's scale, pairs and triples as they are,
    // with no transform. Prepare's result is not checked here.
    renderer.SetLegendSampleMode(true);
    item->Prepare(renderer, diagram, 0, true);
    EXPECT_EQ(item->scaleType, kScaleXy);
    EXPECT_EQ(item->pairs[P::kGreen], (Point2D{0.30, 0.60}));
    // The source's black pair is (0.2, 0.2), yet the item's black pair comes out zero.
    EXPECT_EQ(item->pairs[P::kBlack], (Point2D{}));
    ExpectTriple(item->triples[P::kBlue], kBlue, 0.0);
}

TEST_F(RgbwExtendTest, CopiesLeaveTheBlackAsRgbOffsetsBehind)
{
    item->whiteFromSource = true;
    item->whiteForm = WhiteForm::Tristimulus;
    item->targetWhite = {1, 2, 3};
    item->blackMode = 3;
    item->blackXyz = {0.1, 0.2, 0.3};
    item->blackValueForm = BlackValueForm::BLACK_VAL_RGB;
    item->blackRgb = {4, 5, 6};
    const std::unique_ptr<ColorPlotData> clone = item->Clone();
    // The clone keeps the source, white and black-mode settings, but its black value form returns
    // to XYZ and its RGB black is zeroed.
    const auto& copy = dynamic_cast<const RGBW_ExtendData&>(*clone);
    EXPECT_EQ(copy.GetKind(), ItemKind::RgbwExtend);
    EXPECT_STREQ(copy.GetKindName(), "RGBW_Extend");
    EXPECT_EQ(copy.sourceId, 7);
    EXPECT_TRUE(copy.whiteFromSource);
    EXPECT_EQ(copy.targetWhite, (Tristimulus{1, 2, 3}));
    EXPECT_EQ(copy.blackMode, 3);
    ExpectTriple(copy.blackXyz, {0.1, 0.2, 0.3}, 0.0);
    EXPECT_EQ(copy.blackValueForm, BlackValueForm::BLACK_VAL_XYZ);
    ExpectTriple(copy.blackRgb, {}, 0.0);

    // SetDefaults resets the source and white settings but leaves the black settings alone.
    item->SetDefaults();
    EXPECT_EQ(item->sourceId, -1);
    EXPECT_EQ(item->whiteForm, WhiteForm::Chromaticity);
    EXPECT_FALSE(item->whiteFromSource);
    EXPECT_EQ(item->blackMode, 3);  // the black settings stay
}

TEST_F(RgbwExtendTest, SummaryShowsTheSourceTheTransformAndTheMatrixRows)
{
    item->sourceWhite = kD65xy;
    item->targetWhite = kD50xy;
    // The flag array is sized to hold eight entries. Flag 4 selects the rows of the adaptation
    // matrix.
    item->summaryFlags.Resize(8);
    item->summaryFlags.SetFlag(4, 1);
    ASSERT_TRUE(item->Prepare(renderer, diagram, 0, true)) << item->errorText;
    ChromaDataSummaryConv summary;
    summary.diagram = &diagram;
    std::string text;
    item->WriteSummary(summary, renderer, text);
    // A result of 0 from `rfind(..., 0)` means the text starts with the expected part. The matrix
    // entries appear with up to eight significant digits.
    EXPECT_EQ(text.rfind("\t\tSource Data :\tNo.7\tdisplay\n"
                         "\t\tBradford Transform\t0.3127\t0.329\t--->\t0.3457\t0.3585\n\n\n"
                         "\t\t\tX\t\t1.0479298\t0.022946871\t-0.050192266\tXs\n"
                         "\t\t\tY\t=\t0.029627809\t0.99043443\t-0.017073799\tYs\n"
                         "\t\t\tZ\t\t-0.0092430406\t0.015055191\t0.75187428\tZs\n\n"
                         "\t\tBlack point add on RGB Primary\n",
                         0),
              0U)
        << text;

    // A tristimulus white form stops after the source line.
    item->whiteForm = WhiteForm::Tristimulus;
    text.clear();
    // In tristimulus white form, WriteSummary returns false after writing only the source line.
    EXPECT_FALSE(item->WriteSummary(summary, renderer, text));
    EXPECT_EQ(text, "\t\tSource Data :\tNo.7\tdisplay\n");

    // Black correction with the black and both matrices: the matrix rows are data lines.
    item->adaptationOn = false;
    item->blackCorrectionOn = true;
    item->blackXyz = {0.01, 0.02, 0.03};
    // Flag 4 is cleared and flags 5 to 7 are set, so the black line and both black-correction
    // matrices are written, with matrix rows as tab-separated data lines.
    item->summaryFlags.SetFlag(4, 0);
    for (int flag : {5, 6, 7}) {
        item->summaryFlags.SetFlag(flag, 1);
    }
    ASSERT_TRUE(item->Prepare(renderer, diagram, 0, true)) << item->errorText;
    text.clear();
    item->WriteSummary(summary, renderer, text);
    EXPECT_EQ(text.rfind("\t\tSource Data :\tNo.7\tdisplay\n"
                         "\t\tBlack point add on RGB Primary\n"
                         "\n\t\t\tBK=\t0.01\t0.02\t0.03\n"
                         "\n\t\t\tX\t\t0.4124\t0.3576\t0.1805\tR\t\t0.01\n",
                         0),
              0U)
        << text;
    EXPECT_NE(text.find("\t\t\tB\t\t0.0557"), std::string::npos) << text;
    EXPECT_NE(text.find("\tZ\t-0.03\n"), std::string::npos) << text;

    std::vector<std::string> names;
    // It returns 3 and fills eight names. The names are compared verbatim, spelling included.
    EXPECT_EQ(item->GetSummaryItemNames(names), 3);
    ASSERT_EQ(names.size(), 8U);
    EXPECT_EQ(names[4], " ChromaAdaption : transformed valeu");
    EXPECT_EQ(names[7], " Black shift: XYZ to RGB matrix");
}

class ExtendBlockTest : public testing::Test {
protected:
    void SetUp() override
    {
        // DataVersion is a process-wide setting. Each test starts at 35 with the read error
        // cleared and ends back at 35, so a test that reads an older version does not leak that
        // version into other tests.
        DataVersion.Set(35);
        ClearReadError();
    }
    void TearDown() override { DataVersion.Set(35); }

    template <typename Item>
    static bool Read(Item& item, const std::string& text, int version)
    {
        // The version is set before reading, because the reader chooses its layout by version.
        DataVersion.Set(version);
        QoTextFile file(text, QoTextFile::kMemoryText);
        return item.ReadText(file);
    }
};

TEST_F(ExtendBlockTest, RgbwBlockLinesAndRoundTrip)
{
    RGBW_ExtendData item;
    item.sourceId = 12;
    item.adaptationOn = false;
    item.whiteFromSource = true;
    item.whiteForm = WhiteForm::Tristimulus;
    item.sourceWhite = {0.95, 1, 1.09};
    item.targetWhite = {0.96, 1, 0.82};
    item.blackCorrectionOn = true;
    item.blackXyz = {0.1, 0.2, 0.3};
    item.blackRgb = {1, 2, 3};
    item.blackMode = 2;
    item.blackValueForm = BlackValueForm::BLACK_VAL_RGB;
    item.labPlot = true;
    std::string out;
    item.WriteText(out);
    // Booleans are written as 0 or 1, and white form Tristimulus is written as 3. Doubles carry 17
    // significant digits so they read back exactly. The black mode and value form are written as
    // words, with mode 2 as BLACK_CNT_PRIM.
    EXPECT_EQ(out, " 12\n CHROMATIC_ADAPTATION\n 0\n 1\n 3\n"
                   " 0.94999999999999996 1 1.0900000000000001\n"
                   " 0.95999999999999996 1 0.81999999999999995\n"
                   " BLACK_CORRECTION\n 1\n"
                   " 0.10000000000000001 0.20000000000000001 0.29999999999999999\n"
                   " 1 2 3\n BLACK_CNT_PRIM\n BLACK_VAL_RGB\n LAB_PLOT_PROP\n 1\n END_EXTEND_ITEM\n");
    std::string tag;
    item.WriteTag(tag);
    EXPECT_EQ(tag, "RGBW_EXT\n");

    RGBW_ExtendData back;
    // Text after END_EXTEND_ITEM does not stop the read, and the item writes back the same text.
    ASSERT_TRUE(Read(back, out + " trailing", 35));
    std::string again;
    back.WriteText(again);
    EXPECT_EQ(again, out);

    // Whole records with the point-item body.
    std::string body;
    // This round trip covers the whole record through the body writer and reader.
    item.WriteBody(body);
    RGBW_ExtendData whole;
    QoTextFile file(body, QoTextFile::kMemoryText);
    ASSERT_TRUE(whole.ReadBody(file));
    std::string bodyAgain;
    whole.WriteBody(bodyAgain);
    EXPECT_EQ(bodyAgain, body);
}

TEST_F(ExtendBlockTest, OlderFilesAndMalformedBlocks)
{
    // Before version 24 there is no adaptation flag, and adaptation is on.
    RGBW_ExtendData old;
    old.adaptationOn = false;
    // In this version-23 text, "1 2" are the source-white flag and form 2, which reads as
    // Chromaticity. UNKNOWN_WORD is passed over before END_EXTEND_ITEM.
    ASSERT_TRUE(Read(old, " 3 CHROMATIC_ADAPTATION 1 2 0.3 0.3 0 0.34 0.35 0 UNKNOWN_WORD END_EXTEND_ITEM", 23));
    EXPECT_TRUE(old.adaptationOn);
    EXPECT_TRUE(old.whiteFromSource);
    EXPECT_EQ(old.whiteForm, WhiteForm::Chromaticity);
    EXPECT_EQ(old.targetWhite, (Tristimulus{0.34, 0.35, 0}));

    // Blocks that end early are read up to there.
    RGBW_ExtendData early;
    // The block ends without END_EXTEND_ITEM, and the read still succeeds and keeps the flag it
    // read.
    EXPECT_TRUE(Read(early, " 4 LAB_PLOT_PROP 1", 35));
    EXPECT_TRUE(early.labPlot);

    // The failing inputs are a non-numeric ID, white form 5, a cut-short target white, an unknown
    // black mode, an unknown value form and a non-numeric plot flag.
    const char* failures[] = {
        " x",
        " 3 CHROMATIC_ADAPTATION 1 0 5 0.3 0.3 0 0.34 0.35 0 END_EXTEND_ITEM",  // white form 5
        " 3 CHROMATIC_ADAPTATION 1 0 2 0.3 0.3 0 0.34 END_EXTEND_ITEM",
        " 3 BLACK_CORRECTION 1 0 0 0 0 0 0 BLACK_SOMETHING BLACK_VAL_XYZ",
        " 3 BLACK_CORRECTION 1 0 0 0 0 0 0 BLACK_CNT_WHITE BLACK_VAL_CMYK",
        " 3 LAB_PLOT_PROP on",
    };
    for (const char* text : failures) {
        RGBW_ExtendData item;
        // The global read error is cleared for each case, so ReadErrorText holds only this case's
        // message. Each failure must count exactly one error in its file.
        ClearReadError();
        QoTextFile file(text, QoTextFile::kMemoryText);
        EXPECT_FALSE(item.ReadText(file)) << text;
        EXPECT_EQ(file.ErrorCount(), 1) << text;
        EXPECT_EQ(std::string(ReadErrorText().Text()).rfind("ExtendPlotItem(", 0), 0U) << text;
    }
}

}  // namespace
}  // namespace Brisol
