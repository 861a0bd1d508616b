// The item selection dialog on the example diagram: rows and clear checks, Select All and Select
// Non of both lists, flags by the item or area a row shows, the auto-import check, and the "!" mark of
// plotted items the last drawing left out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/ItemSelectDlgLogic.h"
#include "items/MultipointBundling.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

using L = ItemSelectDlgLogic;

// Each test loads the example file afresh in SetUp.
class ItemSelectDlgLogicTest : public testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT is usable here because SetUp returns void, and a failed load stops the test
        // before its body runs.
        ASSERT_TRUE(diagram.LoadText(std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd", true));
        ASSERT_EQ(diagram.items.size(), 5U);
        ASSERT_EQ(diagram.AreaCount(), 5);  // two user areas, three default ones
    }

    // Builds a request for import mode or delete mode over the fixture's diagram. The title
    // differs by mode and comes back through Caption().
    ItemSelectRequest Request(bool importMode) const
    {
        ItemSelectRequest request;
        request.diagram = &diagram;
        request.importMode = importMode;
        request.title = importMode ? "Import Item Selection" : "Delete Item Selection";
        return request;
    }

    ChromaticityFigure diagram;
};

TEST_F(ItemSelectDlgLogicTest, RowsOpenClearAndTheAreaButtonsTouchTheUserAreasOnly)
{
    // Import mode shows the auto-import check and starts with it ticked.
    L logic(Request(true));
    EXPECT_EQ(logic.Caption(), "Import Item Selection");
    EXPECT_TRUE(logic.AutoOverlapShown());
    EXPECT_TRUE(logic.Answer().autoImportOverlapSources);
    // There is one item row per item (five), but only two area rows, one for each user area; the
    // three default areas get no row.
    ASSERT_EQ(logic.ItemRows().size(), 5U);
    ASSERT_EQ(logic.AreaRows().size(), 2U);
    for (const ItemListRow& row : logic.ItemRows()) {
        EXPECT_FALSE(row.checked);
    }
    // The answer's item flags match the five items, and its area flags cover all five areas,
    // default ones included; all start false.
    ASSERT_EQ(logic.Answer().items, std::vector<bool>(5, false));
    EXPECT_EQ(logic.Answer().areas, std::vector<bool>(5, false));

    // Select All sets only the first two area flags, the user areas; the three default areas stay
    // false.
    logic.OnAllAreas();
    EXPECT_EQ(logic.Answer().areas, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(logic.AreaRows()[1].checked);
    // The area check is indexed by area row, so row 0 clears flag 0 only.
    logic.OnAreaCheck(0, false);
    EXPECT_EQ(logic.Answer().areas, (std::vector<bool>{false, true, false, false, false}));
    logic.OnNoAreas();
    EXPECT_EQ(logic.Answer().areas, std::vector<bool>(5, false));
    EXPECT_FALSE(logic.AreaRows()[1].checked);

    // After Select None every item flag is false, and after Select All every one is true.
    logic.OnItemCheck(3, true);
    EXPECT_TRUE(logic.Answer().items[3]);
    logic.OnNoItems();
    EXPECT_EQ(logic.Answer().items, std::vector<bool>(5, false));
    logic.OnAllItems();
    EXPECT_EQ(logic.Answer().items, std::vector<bool>(5, true));
    logic.OnItemCheck(99, false);  // beyond the rows: nothing
    EXPECT_EQ(logic.Answer().items, std::vector<bool>(5, true));

    // Unticking the auto-import check turns the flag off in the answer.
    logic.OnAutoOverlap(false);
    EXPECT_FALSE(logic.Answer().autoImportOverlapSources);
}

TEST_F(ItemSelectDlgLogicTest, AHiddenBundleMemberKeepsItsRowSoFlagsGoToTheRightItem)
{
    // A bundle whose only member is item 1, with its members hidden, appended at position 5.
    auto bundle = std::make_unique<MultipointBundle>();
    bundle->memberIds = {diagram.items[1]->staticId};
    bundle->hideMembers = true;
    ASSERT_TRUE(diagram.AppendItem(std::move(bundle), true));
    L logic(Request(false));
    // All six items keep a row, the hidden member included, so rows still map one to one onto
    // items.
    ASSERT_EQ(logic.ItemRows().size(), 6U);
    // The test finds the row that shows item 2 instead of assuming its row number, then checks
    // that ticking it sets flag 2 and no other.
    int rowOfItem2 = -1;
    for (std::size_t r = 0; r < logic.ItemRows().size(); ++r) {
        if (logic.ItemRows()[r].itemIndex == 2) {
            rowOfItem2 = static_cast<int>(r);
        }
    }
    ASSERT_GE(rowOfItem2, 0);
    logic.OnItemCheck(rowOfItem2, true);
    EXPECT_EQ(logic.Answer().items, (std::vector<bool>{false, false, true, false, false, false}));
}

TEST_F(ItemSelectDlgLogicTest, TheDeleteModeHasNoAutoImportCheck)
{
    // Delete mode has no auto-import check, and the flag stays false.
    const L logic(Request(false));
    EXPECT_EQ(logic.Caption(), "Delete Item Selection");
    EXPECT_FALSE(logic.AutoOverlapShown());
    EXPECT_FALSE(logic.Answer().autoImportOverlapSources);
    // The control texts are static. Select All and Select None of the areas come from resource
    // strings 467 and 468, while the auto-import text is a literal.
    EXPECT_EQ(L::ControlText(L::kAllItems), LoadResString(467));
    EXPECT_EQ(L::ControlText(L::kNoAreas), LoadResString(468));
    EXPECT_EQ(L::ControlText(L::kAutoOverlap), "Auto Import - Overlap Item Object");
}

TEST_F(ItemSelectDlgLogicTest, OnlyADrawnDiagramMarksItsLeftOutItems)
{
    // The file was read, never drawn: no plotted item was drawn yet.
    for (const bool importMode : {true, false}) {
        const L logic(Request(importMode));
        ASSERT_EQ(logic.ItemRows().size(), 5U);
        for (const ItemListRow& row : logic.ItemRows()) {
            // The rfind(…, 0) == 0 test checks that the first cell starts with "!". Nothing has
            // been drawn yet, so every plotted item counts as left out. Delete mode marks each of
            // them, and import mode marks none. The failure message prints the row's fourth cell
            // to name the item.
            const bool plotted = diagram.items[static_cast<std::size_t>(row.itemIndex)]->plot;
            EXPECT_EQ(row.cells[1].rfind('!', 0) == 0, plotted && !importMode) << importMode << " " << row.cells[3];
        }
    }
}

}  // namespace
}  // namespace Brisol
