// The default-luminance dialog and the MacAdam set dialog: what they open on and what OK answers.
#include <gtest/gtest.h>

#include "core/StringTable.h"
#include "dialogs/item/ChromaticityCalcDlgLogic.h"
#include "dialogs/item/MacAdamGenLogic.h"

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
        EXPECT_EQ(dialog.Changed(), c.changed) << c.initial << " " << c.radio;
    }
    EXPECT_TRUE(C(1.0).Checked(C::kOne));
    EXPECT_TRUE(C(100.0).Checked(C::kHundred));
    EXPECT_EQ(C::ControlText(C::kExplanation), LoadResString(178));
}

TEST(MacAdamGen, OpensOnItsMagnificationAndOkTakesTheCheckedOne)
{
    EXPECT_EQ(M(7.0, 5.3, false).CheckedMagnification(), 1343);
    EXPECT_EQ(M(5.3, 5.3, false).CheckedMagnification(), M::kFreeSize);

    M free(5.3, 5.3, false);
    free.FreeMagnification() = 8.5;  // typed into the free box
    EXPECT_EQ(free.Magnification(), 8.5);

    M fixed(7.0, 5.3, false);
    fixed.OnMagnification(1338);     // "  x 2"
    fixed.FreeMagnification() = 9.0;  // ignored beside another radio
    EXPECT_EQ(fixed.Magnification(), 2.0);
    EXPECT_FALSE(fixed.IecSource());
    fixed.OnSource(M::kIec);
    EXPECT_TRUE(fixed.IecSource());
    fixed.OnMagnification(M::kFreeSize);
    EXPECT_EQ(fixed.Magnification(), 9.0);
}

}  // namespace
}  // namespace Brisol
