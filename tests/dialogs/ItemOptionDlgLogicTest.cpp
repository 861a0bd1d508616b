// The item option page: one check box per optional summary column (at most ten), the white button
// beside the dominant-wavelength column, the paste button of RGBW and Multipoint items, and OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/ItemOptionDlgLogic.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using O = ItemOptionDlgLogic;

// An RGBW item with `count` optional summary columns, the last one needing a white.
class ColumnsItem final : public RGBW_PlotData {
public:
    explicit ColumnsItem(int count) : count_(count) {}
    int GetSummaryItemNames(std::vector<std::string>& names) const override
    {
        for (int i = 0; i < count_; ++i) {
            names.push_back("column " + std::to_string(i));
        }
        return count_ - 1;
    }

private:
    int count_;
};

std::vector<int> ButtonIds(const O& page)
{
    std::vector<int> ids;
    for (const O::Button& button : page.Buttons()) {
        ids.push_back(button.id);
    }
    return ids;
}

TEST(ItemOptionPage, ChecksFollowTheItemsColumnsUpToTen)
{
    FakeNestedDialogs nested;
    ItemSheetShared shared;
    const O none(ColumnsItem(0), ItemKind::Rgbw, shared, nested);
    EXPECT_TRUE(none.Checks().empty());
    EXPECT_EQ(ButtonIds(none), std::vector<int>{O::kPasteButton});
    EXPECT_EQ(none.ExplanationText(), LoadResString(530));
    EXPECT_EQ(none.ExplanationRect(), (ControlRect{20, 30, 300, 60}));

    ColumnsItem twelve(12);
    twelve.summaryFlags.Resize(12);
    twelve.summaryFlags.SetFlag(1, 1);
    const O page(twelve, ItemKind::Rgbw, shared, nested);
    ASSERT_EQ(page.Checks().size(), 10U);
    EXPECT_EQ(page.Checks()[1].caption, "2 : column 1");
    EXPECT_TRUE(page.Checks()[1].checked);
    EXPECT_FALSE(page.Checks()[0].checked);
    EXPECT_EQ(page.Checks()[9].id, 19);
    EXPECT_EQ(page.Checks()[9].rect, (ControlRect{30, 350, 230, 380}));
    // The white column (11) has no box, so no white button either.
    EXPECT_EQ(ButtonIds(page), std::vector<int>{O::kPasteButton});
}

TEST(ItemOptionPage, WhiteButtonAndPasteButtonByKind)
{
    FakeNestedDialogs nested;
    ItemSheetShared shared;
    const O rgbw(ColumnsItem(4), ItemKind::Rgbw, shared, nested);
    const std::vector<O::Button> buttons = rgbw.Buttons();
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons[0].id, O::kWhiteButton);
    EXPECT_EQ(buttons[0].rect, (ControlRect{280, 170, 430, 200}));
    EXPECT_EQ(buttons[1].caption, LoadResString(136));
    EXPECT_EQ(buttons[1].rect, (ControlRect{350, 25, 630, 75}));

    const O overlap(Overlap_PlotData(), ItemKind::Overlap, shared, nested);
    for (const O::Button& button : overlap.Buttons()) {
        EXPECT_NE(button.id, O::kPasteButton);
    }
    // Greyed while their dialogs are missing.
    nested.missing = {NestedDialog::DominantWlWhite, NestedDialog::RgbwMultiPaste};
    for (const O::Button& button : rgbw.Buttons()) {
        EXPECT_FALSE(button.enabled) << button.id;
    }
}

TEST(ItemOptionPage, OkStoresTheChecksAndTheWhiteComesFromItsDialog)
{
    FakeNestedDialogs nested;
    ItemSheetShared shared;
    ColumnsItem item(3);
    item.summaryFlags.Resize(3);
    item.summaryFlags.SetFlag(0, 1);
    O page(item, ItemKind::Rgbw, shared, nested);
    page.OnCheck(0, false);
    page.OnCheck(2, true);
    nested.white = {0.3127, 0.329};
    page.OnWhiteButton();
    EXPECT_EQ(nested.whites.size(), 1U);

    RGBW_PlotData target;
    // Without OK the boxes are not read: the flags go back as they came.
    page.WriteBack(target, shared);
    EXPECT_TRUE(target.summaryFlags.IsSelected(0));
    page.OkStep();
    page.WriteBack(target, shared);
    EXPECT_FALSE(target.summaryFlags.IsSelected(0));
    EXPECT_TRUE(target.summaryFlags.IsSelected(2));
    EXPECT_EQ(target.dominantWhiteX, 0.3127);
    EXPECT_EQ(target.dominantWhiteY, 0.329);

    nested.ok = false;
    nested.white = {0.5, 0.5};
    page.OnWhiteButton();
    page.WriteBack(target, shared);
    EXPECT_EQ(target.dominantWhiteX, 0.3127);
}

}  // namespace
}  // namespace Brisol
