// The default-luminance dialog and the MacAdam dialogs: what they open on and what OK answers.
#include <gtest/gtest.h>

#include "core/StringTable.h"
#include "dialogs/item/ChromaticityCalcDlgLogic.h"
#include "dialogs/item/MacAdamGenLogic.h"
#include "dialogs/item/MacAdamListEditLogic.h"
#include "dialogs/item/MacadamDivGenLogic.h"
#include "items/MacAdamEllipse.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using C = ChromaticityCalcDlgLogic;
using M = MacAdamGenLogic;

TEST(ChromaticityCalcDlg, OpensOnTheProgramsValueAndOkSaysWhetherItChanged)
{
    const struct {
        double initial;
        int radio;
        double choice;
        bool changed;
    } cases[] = {
        {100.0, 0, 100.0, false},        // opened and OK
        {100.0, C::kOne, 1.0, true},
        {1.0, C::kHundred, 100.0, true},
        {49.0, 0, 1.0, true},            // a value between snaps at OK
        {1.0, C::kOne, 1.0, false},
    };
    for (const auto& c : cases) {
        C dialog(c.initial);
        if (c.radio != 0) {
            dialog.OnRadio(c.radio);
        }
        EXPECT_EQ(dialog.Choice(), c.choice) << c.initial;
        // Choosing the radio that matches the opening value is not a change.
        EXPECT_EQ(dialog.Changed(), c.changed) << c.initial << " " << c.radio;
    }
    EXPECT_TRUE(C(1.0).Checked(C::kOne));
    EXPECT_TRUE(C(100.0).Checked(C::kHundred));
    EXPECT_EQ(C::ControlText(C::kExplanation), LoadResString(178));
}

TEST(MacAdamGen, OpensOnItsMagnificationAndOkTakesTheCheckedOne)
{
    // An opening value of 7.0 checks radio 1343, while 5.3 with the same second value opens on the
    // free-size radio.
    EXPECT_EQ(M(7.0, 5.3, false).CheckedMagnification(), 1343);
    EXPECT_EQ(M(5.3, 5.3, false).CheckedMagnification(), M::kFreeSize);

    M free(5.3, 5.3, false);
    free.FreeMagnification() = 8.5;  // typed into the free box
    EXPECT_EQ(free.Magnification(), 8.5);

    M fixed(7.0, 5.3, false);
    fixed.OnMagnification(1338);     // "  x 2"
    // The free box is read only while the free-size radio is checked. Switching to it later
    // answers the 9.0 typed earlier.
    fixed.FreeMagnification() = 9.0;  // ignored beside another radio
    EXPECT_EQ(fixed.Magnification(), 2.0);
    EXPECT_FALSE(fixed.IecSource());
    fixed.OnSource(M::kIec);
    EXPECT_TRUE(fixed.IecSource());
    fixed.OnMagnification(M::kFreeSize);
    EXPECT_EQ(fixed.Magnification(), 9.0);
}

TEST(MacadamDivGen, FourGridStepsWithTheirMagnifications)
{
    MacadamDivGenLogic grid;
    EXPECT_TRUE(grid.Checked(1366));
    // The default radio 1366 gives 4 divisions at step 4, and radio 1369 gives 8 at step 2.
    EXPECT_EQ(grid.Answer().divisions, 4);
    EXPECT_EQ(grid.Answer().step, 4);
    grid.OnChoice(1369);
    EXPECT_TRUE(grid.Checked(1369));
    EXPECT_EQ(grid.Answer().divisions, 8);
    EXPECT_EQ(grid.Answer().step, 2);
}

TEST(MacAdamListEdit, AutoFillGivesTheGridOfTheChosenStep)
{
    FakeNestedDialogs nested;
    MacAdamListEditLogic list(S2d_fmap(4, 1), false, nested);
    // The fake grid dialog answers 4 and 4, and the table is replaced with MacAdamGridPoints(4, 4)
    // cell by cell.
    nested.divGen = {4, 4};
    ASSERT_TRUE(list.OnAutoFill());
    const S2d_fmap expected = MacAdamGridPoints(4, 4);
    ASSERT_EQ(list.Table().Rows(), expected.Rows());
    for (int row = 0; row < expected.Rows(); ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(list.Table().Cell(row, column), expected.Cell(row, column)) << row << " " << column;
        }
    }
    // Cancel in the grid dialog leaves the table.
    nested.ok = false;
    nested.divGen = {8, 2};
    // The grid dialog's Cancel makes OnAutoFill return false, and the 8 and 2 are not used.
    EXPECT_FALSE(list.OnAutoFill());
    EXPECT_EQ(list.Table().Rows(), expected.Rows());
}

TEST(MacAdamListEdit, ButtonsOfMissingDialogsAreGreyed)
{
    FakeNestedDialogs nested;
    const MacAdamListEditLogic list(S2d_fmap(4, 1), true, nested);
    EXPECT_TRUE(list.PasteEnabled());
    EXPECT_TRUE(list.AutoFillEnabled());
    // Button states are checked again after the change, so making the fake's dialogs missing greys
    // both buttons.
    nested.missing = {NestedDialog::MultipointPasteForm, NestedDialog::MacadamDivGen};
    EXPECT_FALSE(list.PasteEnabled());
    EXPECT_FALSE(list.AutoFillEnabled());
    EXPECT_EQ(MacAdamListEditLogic::MenuTexts().size(), 10U);
    EXPECT_EQ(MacAdamListEditLogic::MenuTexts()[2], "Copy");
}

TEST(MacAdamListEdit, PasteFollowsTheFormChosen)
{
    FakeNestedDialogs nested;
    MacAdamListEditLogic list(S2d_fmap(4, 1), false, nested);
    nested.pasteLayout.form = 1;
    // Form 1 answers ByRows and form 0 ByColumns.
    EXPECT_EQ(list.OnPaste(), MacAdamListEditLogic::PasteOrder::ByRows);
    nested.pasteLayout.form = 0;
    EXPECT_EQ(list.OnPaste(), MacAdamListEditLogic::PasteOrder::ByColumns);
    ASSERT_EQ(nested.pasteLayouts.size(), 2U);
    // The request from this list carries no layout1.
    EXPECT_FALSE(nested.pasteLayouts[0].layout1.has_value());
    nested.ok = false;
    // Cancel in the paste form dialog answers None.
    EXPECT_EQ(list.OnPaste(), MacAdamListEditLogic::PasteOrder::None);
}

}  // namespace
}  // namespace Brisol
