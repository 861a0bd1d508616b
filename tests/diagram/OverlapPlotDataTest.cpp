/*
 * Tests the Overlap item, which refers to two closed, painted Multipoint items by static id and
 * prepares the outline they share. The fixture draws squares of L*a*b* points on the a*, b* plane,
 * gives each added item a static id from its place in the list, and turns an item's summary into
 * text. The tests check the overlap's area and the summary lines, the failures from a
 * self-reference, a missing item and disjoint squares, and how the body is written and read under
 * data versions 21 and 22.
 */
#include "items/OverlapPlotData.h"

#include "MultipointTestSupport.h"
#include "model/ChromaDataSummaryConv.h"

namespace Brisol::testing_multipoint {
namespace {

class OverlapTest : public MultipointFixture {
protected:
    // The range -1 to 3 across the 400-pixel box gives 100 pixels per unit, so a unit square
    // covers 100 × 100 pixels with room around it.
    void SetUp() override
    {
        MultipointFixture::SetUp();
        diagram.significantDigits = 10;
        SetArea(5);  // squares on the a*, b* plane
        SetPlaneRange(-1.0, 3.0);
    }

    // The static id is the item's list position plus one, so the first item added gets 1 and the
    // second gets 2. The reference is taken before the move, because `item` is empty afterwards.
    template <typename Item>
    Item& Add(std::unique_ptr<Item> item)
    {
        Item& added = *item;
        item->staticId = static_cast<int>(diagram.items.size()) + 1;
        diagram.items.push_back(std::move(item));
        return added;
    }

    // A closed, painted square of L*a*b* points (L* 50) with its corner of least a*, b* at (a, b).
    int AddSquare(double a, double b, double side = 1.0)
    {
        // Type 5 points hold L*, a*, b* from slot 0. The corners run counterclockwise from (a, b).
        auto item = MakeItem(5, {{50, a, b}, {50, a + side, b}, {50, a + side, b + side}, {50, a, b + side}});
        item->relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
        item->closed = true;
        item->areaPainted = true;
        return Add(std::move(item)).staticId;
    }

    // The overlap is added after its squares, so its own static id comes after theirs.
    Overlap_PlotData& AddOverlap(int base, int target)
    {
        auto item = std::make_unique<Overlap_PlotData>();
        item->baseId = base;
        item->targetId = target;
        return Add(std::move(item));
    }

    // `numberByStaticId` makes the summary name the squares "No.1" and "No.2" by their static ids.
    // `percent` selects the ratio line in percent.
    std::string Summary(Overlap_PlotData& item, bool percent = true)
    {
        ChromaDataSummaryConv context;
        context.diagram = &diagram;
        context.numberByStaticId = true;
        context.componentNames[0] = "L*";
        context.componentNames[1] = "a*";
        context.componentNames[2] = "b*";
        context.areaPercent = percent;
        std::string text;
        EXPECT_TRUE(item.WriteSummary(context, renderer, text));
        return text;
    }
};

// The squares [0,1]×[0,1] and [0.5,1.5]×[0,1] share [0.5,1]×[0,1], whose area is 0.5. Both squares
// have area 1, so the ratios are 100% and 50%.
TEST_F(OverlapTest, SquaresOffsetByHalfASide)
{
    const int base = AddSquare(0, 0);
    const int target = AddSquare(0.5, 0);
    Overlap_PlotData& item = AddOverlap(base, target);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true)) << item.errorText << item.objectErrorText;
    bool valid = false;
    EXPECT_NEAR(item.GetTotalArea(valid), 0.5, 1e-9);
    EXPECT_TRUE(valid);
    const std::string summary = Summary(item);
    EXPECT_NE(summary.find(" \tArea\tBase=\t1\tTarget=\t1\tOverlap=\t0.5\n\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find(" \tratio\tTarget/Base=\t100%\tOverlap/Base=\t50%\n\n"), std::string::npos) << summary;
    EXPECT_EQ(summary.rfind("\t\tBase :\tNo.1\t-\n\t\tTarget :\tNo.2\t-\n\n", 0), 0U) << summary;
    EXPECT_NE(summary.find(" \tpoint_No.\ta*\tb*\n"), std::string::npos) << summary;
    EXPECT_EQ(item.workingScaleType, 21);
}

TEST_F(OverlapTest, BaseEqualToTargetGivesItsOwnOutline)
{
    const int square = AddSquare(0, 0);
    Overlap_PlotData& item = AddOverlap(square, square);
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    bool valid = false;
    EXPECT_NEAR(item.GetTotalArea(valid), 1.0, 1e-9);
    EXPECT_TRUE(item.objectErrorText.empty());
    EXPECT_EQ(item.StoredCount(), 5);  // the corner at the origin is a vertex, not a separator
}

// The target is set to the overlap's own id only after it is added, which makes the reference loop
// back on itself. The last check requires that the busy mark is clear again after the failed
// `Prepare`.
TEST_F(OverlapTest, SelfReferenceFailsOnTheBusyMark)
{
    Overlap_PlotData& item = AddOverlap(AddSquare(0, 0), 0);
    item.targetId = item.staticId;
    EXPECT_FALSE(item.Prepare(renderer, diagram, 0, true));
    std::vector<int> visited;
    EXPECT_FALSE(item.CheckReferences(diagram, visited));
    EXPECT_FALSE(item.busy.IsBusy());
}

TEST_F(OverlapTest, DisjointSquaresGiveNoPointsButTheSummaryShowsBothAreas)
{
    const int base = AddSquare(0, 0);
    // The target is [2,2.5]×[0,0.5], with area 0.25, and it shares no point with [0,1]×[0,1].
    // `Prepare` fails, yet the summary still reports 0.25 and 0, and the ratios 25% and 0%.
    const int target = AddSquare(2, 0, 0.5);
    Overlap_PlotData& item = AddOverlap(base, target);
    EXPECT_FALSE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item.StoredCount(), 0);
    EXPECT_TRUE(item.polylines.empty());
    const std::string summary = Summary(item);
    EXPECT_NE(summary.find(" \tArea\tBase=\t1\tTarget=\t0.25\tOverlap=\t0\n\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find(" \tratio\tTarget/Base=\t25%\tOverlap/Base=\t0%\n\n"), std::string::npos) << summary;
}

TEST_F(OverlapTest, MissingItemIsAnObjectError)
{
    // No item has static id 99; the only ids here are 1 (the square) and 2 (the overlap).
    Overlap_PlotData& item = AddOverlap(AddSquare(0, 0), 99);
    EXPECT_FALSE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item.objectErrorText, "Overlap Object Error");
}

// The body starts with both ids on one line and then the target fill as 1. Reading that text back
// restores all three fields.
TEST_F(OverlapTest, BlockAndOlderVersions)
{
    Overlap_PlotData item;
    item.baseId = 3;
    item.targetId = 8;
    item.targetFill = true;
    std::string out;
    item.WriteBody(out);
    EXPECT_EQ(out.rfind(" 3  8\n 1\n", 0), 0U) << out;
    {
        QoTextFile file(out, QoTextFile::kMemoryText);
        Overlap_PlotData read;
        ASSERT_TRUE(read.ReadBody(file));
        EXPECT_EQ(read.baseId, 3);
        EXPECT_EQ(read.targetId, 8);
        EXPECT_TRUE(read.targetFill);
    }
    // Version 21 files have no target fill number; from version 22 it is required.
    DataVersion.Set(21);
    // Under version 21, the line after the ids is not read as a target fill number. `POINT_END`
    // ends the body, and the preset `true` is reset to false.
    QoTextFile older(" 3  8\n POINT_END\n", QoTextFile::kMemoryText);
    Overlap_PlotData read;
    read.targetFill = true;
    ASSERT_TRUE(read.ReadBody(older));
    EXPECT_FALSE(read.targetFill);
    EXPECT_EQ(read.targetId, 8);
    DataVersion.Set(22);
    // Under version 22 the same text lacks the required number, so `ReadBody` fails with exactly
    // one error. The fixture's `TearDown` restores the current version for later tests.
    QoTextFile missing(" 3  8\n POINT_END\n", QoTextFile::kMemoryText);
    EXPECT_FALSE(read.ReadBody(missing));
    EXPECT_EQ(missing.ErrorCount(), 1);
}

}  // namespace
}  // namespace Brisol::testing_multipoint
