// The Item Bundler page: which items it lists, members ticked and every other row clear, the
// members rebuilt in list order on OK, Select All and Non, and the flags and texts it edits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/MultiBundleDlgLogic.h"
#include "items/OverlapPlotData.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

using L = MultiBundleDlgLogic;

const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

// The example (sRGB 1, DCI-P3 2, Measured patches 3, all plotted) with an Overlap item 4 and a
// second Multipoint item 5.
class ItemBundlerPageTest : public testing::Test {
protected:
    ItemBundlerPageTest()
    {
        EXPECT_TRUE(diagram.LoadText(kExample, true));
        EXPECT_TRUE(diagram.AppendItem(std::make_unique<Overlap_PlotData>(), true));
        EXPECT_TRUE(diagram.AppendItem(std::make_unique<Multipoint_PlotData>(), true));
        EXPECT_TRUE(diagram.AppendItem(std::make_unique<MultipointBundle>(), true));
        shared.diagram = &diagram;
    }

    std::vector<int> RowIds(const L& page) const
    {
        std::vector<int> ids;
        for (const ItemListRow& row : page.Rows()) {
            ids.push_back(row.staticId);
        }
        return ids;
    }

    ChromaticityFigure diagram;
    ItemSheetShared shared;
};

TEST_F(ItemBundlerPageTest, PlottedNonMembersOpenClearAndOkKeepsListOrderWithoutGoneIds)
{
    MultipointBundle bundle;
    bundle.memberIds = {5, 42, 3};  // 42: deleted
    L page(bundle, shared);
    // No RGBW items and no bundler.
    ASSERT_EQ(RowIds(page), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(page.Rows()[1].checked);  // the item table ticks plotted items
    EXPECT_TRUE(page.RowChecked(0));
    EXPECT_FALSE(page.RowChecked(1));
    EXPECT_TRUE(page.RowChecked(2));
    page.OkStep();
    EXPECT_EQ(page.Item().memberIds, (std::vector<int>{3, 5}));

    page.OnSelectNone();
    page.OnRowCheck(1, true);
    page.OkStep();
    EXPECT_EQ(page.Item().memberIds, std::vector<int>{4});
    page.OnSelectAll();
    page.OkStep();
    EXPECT_EQ(page.Item().memberIds, (std::vector<int>{3, 4, 5}));

    MultipointBundle written;
    ItemSheetShared unused;
    page.WriteBack(written, unused);
    EXPECT_EQ(written.memberIds, (std::vector<int>{3, 4, 5}));
}

TEST_F(ItemBundlerPageTest, FlagsAndTextsGoIntoTheBundleAtOnce)
{
    MultipointBundle bundle;
    bundle.nameAsLegend = false;
    bundle.name = "bundle";
    L page(bundle, shared);
    EXPECT_TRUE(page.State(L::kExecute).checked);
    EXPECT_EQ(page.State(L::kExecute).text, LoadResString(472));
    EXPECT_TRUE(page.State(L::kHideMembers).checked);
    EXPECT_TRUE(page.State(L::kLegendText).enabled);
    page.OnLegendTextEdited("l");
    page.OnLegendTextEdited("le");
    EXPECT_EQ(page.Item().legendText, "le");
    EXPECT_EQ(page.Item().name, "bundle");
    page.OnCheck(L::kNameAsLegend, true);
    EXPECT_FALSE(page.State(L::kLegendText).enabled);
    EXPECT_FALSE(page.State(L::kLegendCaption).enabled);
    page.OnExecute(false);
    EXPECT_TRUE(page.State(L::kNoExecute).checked);
    for (const int id : {L::kHideMembers, L::kMemberLegend, L::kMemberNameAsLegend, L::kClosed, L::kCurved, L::kSplit}) {
        const bool before = page.State(id).checked;
        page.OnCheck(id, !before);
        EXPECT_EQ(page.State(id).checked, !before) << id;
    }
}

}  // namespace
}  // namespace Brisol
