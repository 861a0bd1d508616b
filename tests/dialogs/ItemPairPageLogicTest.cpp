// The item-pair page of the Overlap and Color Difference sheets: which items it lists, the
// selection labels by numbering form, the stack layout and the buttons, on the example diagram
// (sRGB 1, DCI-P3 2, Measured patches 3) with two Overlap items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/OverlapAreaEditLogic.h"
#include "items/DifferencePlotData.h"
#include "items/OverlapPlotData.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

using L = OverlapAreaEditLogic;

// Path of the example diagram in the test data directory; the fixture loads it and then adds two
// Overlap items after its three items.
const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

class ItemPairPageTest : public testing::Test {
protected:
    // After construction the list holds five items: the three loaded ones at positions 0 to 2, the
    // first appended Overlap at position 3 and the second at position 4.
    ItemPairPageTest()
    {
        EXPECT_TRUE(diagram.LoadText(kExample, true));
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(diagram.AppendItem(std::make_unique<Overlap_PlotData>(), true));
        }
        // Pages built from `shared` reach the item list through this pointer, so the fixture's
        // diagram must outlive every page a test builds.
        shared.diagram = &diagram;
    }

    // Turns a list position into the item stored there; there is no bounds check, so a position
    // must lie in 0 to 4 here.
    const ColorPlotData& At(int position) const { return *diagram.items[static_cast<std::size_t>(position)]; }

    // The static ids of the listed rows.
    static std::vector<int> ListedIds(const L& page, const ChromaticityFigure& diagram)
    {
        // Each row names its item by list position (itemIndex); mapping that to the item's
        // staticId lets the expectations be written in static ids.
        std::vector<int> ids;
        for (const ItemSelectRow& row : page.Rows()) {
            ids.push_back(diagram.items[static_cast<std::size_t>(row.itemIndex)]->staticId);
        }
        return ids;
    }

    ChromaticityFigure diagram;
    ItemSheetShared shared;
};

TEST_F(ItemPairPageTest, AnOverlapPageListsTheOtherOverlapButNeverItselfAndColorDifferenceNone)
{
    // Three loaded items plus two appended Overlaps.
    ASSERT_EQ(diagram.items.size(), 5U);
    // Position 3 holds the first appended Overlap, so the downcast is valid.
    const auto& first = static_cast<const Overlap_PlotData&>(At(3));
    const L overlap(first, shared);
    EXPECT_FALSE(overlap.DifferenceMode());
    // The list holds ids 1, 2 and 3, then the second Overlap's id, read from position 4 rather
    // than written out. The first Overlap, which is the page's own item, is absent.
    ASSERT_EQ(ListedIds(overlap, diagram), (std::vector<int>{1, 2, 3, At(4).staticId}));
    EXPECT_EQ(overlap.Rows()[0].cells[1], " O : sRGB");
    EXPECT_EQ(overlap.Columns()[1].header, "O/X: Name");

    // A page built on a Color Difference item switches to difference mode and lists only the three
    // loaded items, with neither Overlap among them.
    const L difference(Difference_PlotData(), shared);
    EXPECT_TRUE(difference.DifferenceMode());
    EXPECT_EQ(ListedIds(difference, diagram), (std::vector<int>{1, 2, 3}));

    // Over an empty diagram the page has no rows. Row 0 and row -1 both fall outside that empty
    // list, so neither button press changes the item's base or target id.
    ChromaticityFigure empty;
    ItemSheetShared none;
    none.diagram = &empty;
    L lonely(first, none);
    EXPECT_TRUE(lonely.Rows().empty());
    lonely.OnBaseButton(0);
    lonely.OnTargetButton(-1);
    EXPECT_EQ(lonely.OverlapItem()->baseId, first.baseId);
    EXPECT_EQ(lonely.OverlapItem()->targetId, first.targetId);
}

TEST_F(ItemPairPageTest, SelectionLabelsFollowTheNumberingForm)
{
    struct Case {
        bool byStaticId;
        int baseId;
        std::string label;
    };
    // Item 3 (Measured patches) stands at position 2.
    const Case cases[] = {
        {false, -1, "base= "}, {true, -1, "base= "},  {true, 12, "base= 12"},
        {false, 12, "base= "}, {false, 3, "base= 2"}, {true, 3, "base= 3"},
    };
    // Each case builds a fresh Overlap item with only baseId set. The static-id form prints the id
    // as it stands, even 12, which matches no item. The position form prints the matching item's
    // list position: id 3 gives 2, and id 12 gives nothing because no item has that id. An id of
    // -1 gives an empty label in both forms.
    for (const Case& c : cases) {
        Overlap_PlotData item;
        item.baseId = c.baseId;
        // The numbering form is set in `shared` before the page is built on it.
        shared.numberByStaticId = c.byStaticId;
        const L page(item, shared);
        EXPECT_EQ(page.State(L::kBaseLabel).text, c.label) << c.byStaticId << " " << c.baseId;
        // The target id is never set in these cases, and its label stays empty in every one.
        EXPECT_EQ(page.State(L::kTargetLabel).text, "target= ");
    }
}

TEST_F(ItemPairPageTest, ButtonsStoreTheSelectedRowsStaticIdAndOverlapModeHidesTheStackControls)
{
    const auto& first = static_cast<const Overlap_PlotData&>(At(3));
    L page(first, shared);
    // The rows are ids 1, 2, 3 and the other Overlap, so row 1 is DCI-P3 (id 2) and row 0 is sRGB
    // (id 1).
    page.OnBaseButton(1);    // DCI-P3
    page.OnTargetButton(0);  // sRGB
    page.OnTargetButton(9);  // outside the list: nothing
    // The buttons store the static id of the chosen row's item, not the row number.
    EXPECT_EQ(page.OverlapItem()->baseId, 2);
    EXPECT_EQ(page.OverlapItem()->targetId, 1);
    EXPECT_EQ(page.State(L::kBaseLabel).text, "base= 2");
    EXPECT_EQ(page.State(L::kTargetLabel).text, "target= 1");
    // In Overlap mode the base button and the instruction take resource strings 195 and 194.
    EXPECT_EQ(page.State(L::kBaseButton).text, LoadResString(195));
    EXPECT_EQ(page.State(L::kInstruction).text, LoadResString(194));
    // Every stack-related control is both hidden and disabled while the page is in Overlap mode.
    for (const int id : {L::kStack, L::kReferenceFirst, L::kSampleFirst, L::kOrderCaption, L::kHint}) {
        EXPECT_FALSE(page.State(id).visible) << id;
        EXPECT_FALSE(page.State(id).enabled) << id;
    }

    // WriteBack copies the chosen ids into a fresh item. The staticId check shows the written item
    // also carries the edited item's static id. The second argument is a shared block that is
    // never read afterwards.
    Overlap_PlotData written;
    ItemSheetShared unused;
    page.WriteBack(written, unused);
    EXPECT_EQ(written.baseId, 2);
    EXPECT_EQ(written.targetId, 1);
    EXPECT_EQ(written.staticId, first.staticId);
}

TEST_F(ItemPairPageTest, StackModeHidesTheSampleControlsAndKeepsTheSampleId)
{
    Difference_PlotData item;
    item.referenceId = 1;
    item.sampleId = 2;
    L page(item, shared);
    // In difference mode without stack, the base side reads "ref.=", the target side keeps
    // "target=", and the base button takes string 198.
    EXPECT_EQ(page.State(L::kBaseLabel).text, "ref.= 1");
    EXPECT_EQ(page.State(L::kTargetLabel).text, "target= 2");
    EXPECT_EQ(page.State(L::kBaseButton).text, LoadResString(198));
    EXPECT_FALSE(page.State(L::kReferenceFirst).visible);

    // Turning stack on gives both labels the "Item=" prefix. It hides and disables the target
    // label's button and puts string 203 on the base button. It also shows and enables the three
    // order controls, with reference-first checked at first.
    page.OnStack(true);
    EXPECT_EQ(page.State(L::kBaseLabel).text, "Item= 1");
    EXPECT_EQ(page.State(L::kTargetLabel).text, "Item= 2");
    EXPECT_FALSE(page.State(L::kTargetLabel).visible);
    EXPECT_FALSE(page.State(L::kTargetButton).visible);
    EXPECT_FALSE(page.State(L::kTargetButton).enabled);
    EXPECT_EQ(page.State(L::kBaseButton).text, LoadResString(203));
    for (const int id : {L::kReferenceFirst, L::kSampleFirst, L::kOrderCaption}) {
        EXPECT_TRUE(page.State(id).visible) << id;
        EXPECT_TRUE(page.State(id).enabled) << id;
    }
    EXPECT_TRUE(page.State(L::kReferenceFirst).checked);
    // OnOrder(false) moves the check from reference-first to sample-first.
    page.OnOrder(false);
    EXPECT_TRUE(page.State(L::kSampleFirst).checked);
    EXPECT_FALSE(page.State(L::kReferenceFirst).checked);

    // Turning stack off keeps sampleId 2 and brings back the "target=" label and its button. The
    // referenceFirst flag stays false, as OnOrder set it.
    page.OnStack(false);
    EXPECT_EQ(page.DifferenceItem()->sampleId, 2);
    EXPECT_EQ(page.State(L::kTargetLabel).text, "target= 2");
    EXPECT_TRUE(page.State(L::kTargetButton).visible);
    EXPECT_FALSE(page.DifferenceItem()->referenceFirst);
}

TEST_F(ItemPairPageTest, NameAsLegendGreysTheLegendTextAtOnce)
{
    // The item starts with nameAsLegend off, so the legend text starts enabled.
    Overlap_PlotData item;
    item.nameAsLegend = false;
    L page(item, shared);
    EXPECT_TRUE(page.State(L::kLegendText).enabled);
    // Each toggle greys or restores the legend text and its caption straight away, without a
    // WriteBack.
    page.OnNameAsLegend(true);
    EXPECT_FALSE(page.State(L::kLegendText).enabled);
    EXPECT_FALSE(page.State(L::kLegendCaption).enabled);
    page.OnNameAsLegend(false);
    EXPECT_TRUE(page.State(L::kLegendText).enabled);
}

}  // namespace
}  // namespace Brisol
