/*
 * Tests MultipointBundle, an item that lists other items by static id and, through
 * ApplyItemBundlers, pushes its own style onto the listed items that are Multipoint items. The
 * fixture's Add gives each item an id equal to its list position plus one, so ids follow the order
 * of the Add calls. MarkBundlerMembers returns one flag per item in list order, and the block test
 * reads the written text back into a new bundle.
 */
#include "items/MultipointBundling.h"

#include "MultipointTestSupport.h"
#include "items/RGBW_Item.h"

namespace Brisol::testing_multipoint {
namespace {

class BundleTest : public MultipointFixture {
protected:
    template <typename Item>
    Item& Add(std::unique_ptr<Item> item)
    {
        // The reference is taken before the move, because item is empty afterwards.
        Item& added = *item;
        item->staticId = static_cast<int>(diagram.items.size()) + 1;
        diagram.items.push_back(std::move(item));
        return added;
    }
};

TEST_F(BundleTest, PreparationRemovesRepeatedIds)
{
    MultipointBundle bundle;
    bundle.memberIds = {3, 5, 3, 7, 5};
    EXPECT_TRUE(bundle.Prepare(renderer, diagram, 0, true));
    // Repeated ids are dropped and the first-seen order is kept.
    EXPECT_EQ(bundle.memberIds, (std::vector<int>{3, 5, 7}));
    EXPECT_TRUE(bundle.canDrawMarks);
}

TEST_F(BundleTest, ActiveBundlerStylesItsMultipointMembersOnly)
{
    Multipoint_PlotData& member = Add(MakeItem(0, {{0.3, 0.3}}));
    RGBW_PlotData& notMember = Add(std::make_unique<RGBW_PlotData>());
    auto made = std::make_unique<MultipointBundle>();
    // Id 999 names no item.
    made->memberIds = {member.staticId, notMember.staticId, 999};
    made->lineColour = 0x123456;
    made->closed = true;
    made->memberLegend = true;
    MultipointBundle& bundle = Add(std::move(made));

    // An inactive bundle changes nothing.
    bundle.active = false;
    ApplyItemBundlers(diagram);
    EXPECT_NE(member.lineColour, 0x123456);
    EXPECT_FALSE(member.closed);

    bundle.active = true;
    ApplyItemBundlers(diagram);
    EXPECT_EQ(member.lineColour, 0x123456);
    EXPECT_TRUE(member.closed);
    // memberLegend turns on the member's legend flag.
    EXPECT_TRUE(member.legend);
    EXPECT_NE(notMember.lineColour, 0x123456);  // an RGBW item is never a member
}

TEST_F(BundleTest, MembersAreMarkedByListPosition)
{
    EXPECT_TRUE(diagram.MarkBundlerMembers(false).empty());

    Add(MakeItem(0, {{0.3, 0.3}}));          // id 1
    Add(MakeItem(0, {{0.4, 0.4}}));          // id 2
    Add(std::make_unique<RGBW_PlotData>());  // id 3
    auto hiding = std::make_unique<MultipointBundle>();
    hiding->memberIds = {1, 99};
    hiding->active = false;  // the marks do not depend on the active flag
    Add(std::move(hiding));  // id 4
    auto showing = std::make_unique<MultipointBundle>();
    showing->memberIds = {3, 2};
    showing->hideMembers = false;
    Add(std::move(showing));  // id 5

    // Flag i belongs to item id i + 1. With false, every bundle's members are marked, including
    // RGBW item 3; with true, only the members of the bundle left with hideMembers at its default
    // are marked, which is item 1 alone.
    EXPECT_EQ(diagram.MarkBundlerMembers(false), (std::vector<std::uint8_t>{1, 1, 1, 0, 0}));
    EXPECT_EQ(diagram.MarkBundlerMembers(true), (std::vector<std::uint8_t>{1, 0, 0, 0, 0}));
}

TEST_F(BundleTest, BlockReadsBack)
{
    MultipointBundle bundle;
    bundle.memberIds = {4, 2};
    bundle.hideMembers = false;
    bundle.split = true;
    std::string out;
    bundle.WriteBody(out);
    // The body starts with two flag lines, then the member count 2, then the ids in their stored
    // order.
    EXPECT_EQ(out.rfind(" 0 1 1 0\n  0 0 1\n 2\n 4 2\n", 0), 0U) << out;
    QoTextFile file(out, QoTextFile::kMemoryText);
    MultipointBundle read;
    ASSERT_TRUE(read.ReadBody(file));
    EXPECT_EQ(read.memberIds, bundle.memberIds);
    EXPECT_FALSE(read.hideMembers);
    EXPECT_TRUE(read.split);
}

}  // namespace
}  // namespace Brisol::testing_multipoint
