/*
 * Tests Multi_ExtendData, an item that takes another item's points by source id, adapts them from
 * one white to another and stores them as its own Multipoint-style points. The fixture adds a
 * source Multipoint item with id 3 and the extending item with id 4 to the same diagram.
 * TransformSourcePoints fills the item's points from the source, and the tests also run Prepare to
 * check preparation from the source, its failures and the legend-sample mode. Block writing and
 * reading and the summary text are compared with exact strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "items/ExtendPlotItem.h"
#include "model/ChromaDataSummaryConv.h"
#include "MultipointTestSupport.h"

namespace Brisol {
namespace {

using testing_multipoint::MultipointFixture;

// Whites are chromaticity triples of x, y and 1 - x - y.
constexpr Tristimulus kD65xy{0.3127, 0.3290, 1.0 - 0.3127 - 0.3290};
constexpr Tristimulus kD50xy{0.3457, 0.3585, 1.0 - 0.3457 - 0.3585};

class MultiExtendTest : public MultipointFixture {
protected:
    void SetUp() override
    {
        MultipointFixture::SetUp();
        // Leading and repeated null points; the fourth number tags each point.
        auto multipoint = MakeItem(0, {{0, 0, 0, 90},
                                       {0.3127, 0.3290, 0, 1},
                                       {0.64, 0.33, 0, 2},
                                       {0, 0, 0, 91},
                                       {0, 0, 0, 92},
                                       {0.30, 0.60, 0, 3},
                                       {0.15, 0.06, 0, 4}});
        // The extending item's sourceId names this id 3, and the summary shows the name.
        multipoint->staticId = 3;
        multipoint->name = "points";
        source = multipoint.get();
        diagram.items.push_back(std::move(multipoint));
        // The item adapts from kD65xy to kD50xy unless a test changes one of the whites.
        auto own = std::make_unique<Multi_ExtendData>();
        own->staticId = 4;
        own->sourceId = 3;
        own->sourceWhite = kD65xy;
        own->targetWhite = kD50xy;
        item = own.get();
        diagram.items.push_back(std::move(own));
    }

    // These turn the stored tristimulus values in slots 4 to 6 back into chromaticities, so that
    // adapted points can be compared with the x, y inputs.
    static double ChromaticityX(const MultipointPoint& p) { return p.s[4] / (p.s[4] + p.s[5] + p.s[6]); }
    static double ChromaticityY(const MultipointPoint& p) { return p.s[5] / (p.s[4] + p.s[5] + p.s[6]); }

    Multipoint_PlotData* source = nullptr;
    Multi_ExtendData* item = nullptr;
};

TEST_F(MultiExtendTest, TwoDimensionalSourceGivesXyzPointsWithNullSeparators)
{
    item->targetWhite = kD65xy;  // identity: the chromaticities come back
    ASSERT_TRUE(item->TransformSourcePoints(renderer, diagram, 1));
    EXPECT_EQ(item->dataForm, MultipointDataForm::Point3D);
    EXPECT_EQ(item->scaleType, kScaleXyz);
    // Seven source points give five: the leading null is dropped and the two adjacent nulls
    // collapse into one separator.
    ASSERT_EQ(item->StoredCount(), 5);
    const double expected[][3] = {{0.3127, 0.3290, 1}, {0.64, 0.33, 2}, {0, 0, 0}, {0.30, 0.60, 3}, {0.15, 0.06, 4}};
    for (int i = 0; i < 5; ++i) {
        const MultipointPoint& p = item->points[static_cast<std::size_t>(i)];
        if (i == 2) {
            // The separator carries the NULL3 values of an XYZ item.
            EXPECT_EQ(p.s[4], -1.0);
            EXPECT_EQ(p.s[5], -1.0);
            EXPECT_EQ(p.s[6], -1.0);
            continue;
        }
        // Each point keeps its own data, whatever nulls came before it.
        EXPECT_EQ(p.s[3], expected[i][2]) << i;
        EXPECT_NEAR(ChromaticityX(p), expected[i][0], 1e-12) << i;
        EXPECT_NEAR(ChromaticityY(p), expected[i][1], 1e-12) << i;
    }
    // The item's default point holds the XYZ null value as well.
    EXPECT_EQ(item->defaultPoint.s[0], -1.0);

    // Prepared as a Multipoint item of XYZ points: two runs.
    ASSERT_TRUE(item->Prepare(renderer, diagram, 0, true)) << item->errorText;
    // The separator splits the points into two runs: the first two points and the last two.
    EXPECT_EQ(item->polylines.size(), 2U);
}

TEST_F(MultiExtendTest, PointsAreAdaptedAndEllipsesKeepChromaticities)
{
    // When adapting kD65xy to kD50xy, the first point lies at the source white and so lands
    // exactly on the target white.
    ASSERT_TRUE(item->TransformSourcePoints(renderer, diagram, 1));
    EXPECT_NEAR(ChromaticityX(item->points[0]), 0.3457, 1e-12);
    EXPECT_NEAR(ChromaticityY(item->points[0]), 0.3585, 1e-12);

    // With an ellipse source the item stays two-dimensional and keeps x and y in slots 0 and 1,
    // with no conversion to XYZ.
    source->dataForm = MultipointDataForm::Point2DEllipse;
    ASSERT_TRUE(item->TransformSourcePoints(renderer, diagram, 1));
    EXPECT_EQ(item->scaleType, kScaleXy);
    EXPECT_EQ(item->dataForm, MultipointDataForm::Point2DEllipse);
    EXPECT_NEAR(item->points[0].s[0], 0.3457, 1e-12);
    EXPECT_NEAR(item->points[0].s[1], 0.3585, 1e-12);
    // Here the separator is the default point itself.
    EXPECT_EQ(item->points[2], item->defaultPoint);
}

TEST_F(MultiExtendTest, FailuresFreeThePoints)
{
    // Each failure must leave no stored points, no drawing flag set and exactly the given error
    // text.
    const auto fails = [&](const char* text) {
        EXPECT_FALSE(item->Prepare(renderer, diagram, 0, true));
        EXPECT_EQ(item->StoredCount(), 0);
        EXPECT_FALSE(item->canDrawLines || item->canDrawMarks || item->canPaintArea);
        EXPECT_EQ(item->errorText, text);
    };
    // An id that no item has fails with no error text.
    item->sourceId = 99;
    fails("");
    // An empty source white also fails without text.
    item->sourceWhite = {};
    item->sourceId = 3;
    fails("");
    // An item that is its own source ends at the depth limit, which says so.
    item->sourceWhite = kD65xy;
    item->sourceId = 4;
    fails("initial item count overflow 21");
}

TEST_F(MultiExtendTest, LegendSampleTakesTheSourcesPoints)
{
    // In legend-sample mode Prepare copies all seven source points unchanged, nulls included in
    // place, and keeps the source's xy scale.
    renderer.SetLegendSampleMode(true);
    item->Prepare(renderer, diagram, 0, true);
    EXPECT_EQ(item->StoredCount(), 7);
    EXPECT_EQ(item->points[5].s[3], 3.0);
    EXPECT_EQ(item->scaleType, kScaleXy);
}

TEST_F(MultiExtendTest, BlockRoundTripsAndRefusesUnknownWhiteForms)
{
    // With the tristimulus form the target white is written as given, while the source white line
    // still carries the kD65xy triple.
    item->whiteForm = WhiteForm::Tristimulus;
    item->targetWhite = {0.96, 1, 0.82};
    std::string out;
    item->WriteText(out);
    EXPECT_EQ(out, " 3\n CHROMATIC_ADAPTATION\n 3\n"
                   " 0.31269999999999998 0.32900000000000001 0.35830000000000001\n"
                   " 0.95999999999999996 1 0.81999999999999995\n END_EXTEND_ITEM\n");
    std::string tag;
    item->WriteTag(tag);
    EXPECT_EQ(tag, "MULTI_EXT\n");

    std::string body;
    // The WriteBody output must read back and then write again byte for byte.
    item->WriteBody(body);
    Multi_ExtendData back;
    QoTextFile file(body, QoTextFile::kMemoryText);
    ASSERT_TRUE(back.ReadBody(file));
    std::string again;
    back.WriteBody(again);
    EXPECT_EQ(again, body);

    Multi_ExtendData bad;
    // The value 5 in the white-form position is refused, and the file counts one error.
    QoTextFile badFile(" 3 CHROMATIC_ADAPTATION 5 0 0 0 0 0 0 END_EXTEND_ITEM", QoTextFile::kMemoryText);
    EXPECT_FALSE(bad.ReadText(badFile));
    EXPECT_EQ(badFile.ErrorCount(), 1);
}

TEST_F(MultiExtendTest, SummaryHasTheSourceAndTheTransformBeforeTheMultipointLines)
{
    ASSERT_TRUE(item->Prepare(renderer, diagram, 0, true)) << item->errorText;
    ChromaDataSummaryConv summary;
    summary.diagram = &diagram;
    std::string text;
    item->WriteSummary(summary, renderer, text);
    // rfind from position 0 checks that the text starts with the source line followed by the
    // transform line.
    EXPECT_EQ(text.rfind("\t\tSource Data :\tNo.3\tpoints\n"
                         "\t\tBradford Transform\t0.3127\t0.329\t--->\t0.3457\t0.3585\n",
                         0),
              0U)
        << text;
    std::vector<std::string> names;
    // The call returns -1 here and still fills in two names.
    EXPECT_EQ(item->GetSummaryItemNames(names), -1);
    EXPECT_EQ(names, (std::vector<std::string>{" Multipoint S1 ", " Multipoint S2 "}));
}

}  // namespace
}  // namespace Brisol
