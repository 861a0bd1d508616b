// The dominant-wavelength white: which pairs count as the common white, what OK gives back after
// each radio, and the button that needs the white position dialog.
#include <gtest/gtest.h>

#include "dialogs/option/DominantWL_WhiteLogic.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using W = DominantWL_WhiteLogic;
// An exact third, so only a value equal to 1.0 / 3.0 counts; 0.3333 does not.
constexpr double kThird = 1.0 / 3.0;

TEST(DominantWL_White, PairsOfZeroOrAThirdOpenAsTheCommonWhite)
{
    FakeNestedDialogs nested;
    struct Case {
        double x, y;
        bool common;
    };
    // A pair is the common white only when x and y are each exactly 0 or a third; a mixed pair
    // such as (0, 0.3290) is specified.
    for (const Case c : {Case{0, 0, true}, Case{kThird, 0, true}, Case{0, kThird, true}, Case{kThird, kThird, true},
                         Case{0.3127, 0.3290, false}, Case{0.3333, 0.3333, false}, Case{0, 0.3290, false}}) {
        W logic({c.x, c.y}, nested);
        EXPECT_EQ(logic.Checked(W::kCommon), c.common) << c.x << " " << c.y;
        EXPECT_EQ(logic.Checked(W::kSpecified), !c.common);
        EXPECT_EQ(logic.Enabled(W::kSetWhite), !c.common);
        const DominantWlWhiteAnswer answer = logic.Answer();
        // For the common white, OK gives (1/3, 1/3) even when the pair opened as zeros.
        EXPECT_EQ(answer.x, c.common ? kThird : c.x);
        EXPECT_EQ(answer.y, c.common ? kThird : c.y);
    }
}

TEST(DominantWL_White, ASpecifiedWhiteShowsFourDecimalsAndTheCommonRadioReplacesIt)
{
    FakeNestedDialogs nested;
    W logic({0.3127, 0.3290}, nested);
    EXPECT_EQ(logic.WhiteText(), " 0.3127 , 0.3290");
    logic.OnCommon();
    EXPECT_FALSE(logic.Enabled(W::kSetWhite));
    EXPECT_EQ(logic.WhiteText(), " 0.3127 , 0.3290");  // the text stays; the answer does not
    EXPECT_EQ(logic.Answer().x, kThird);
    EXPECT_EQ(logic.Answer().y, kThird);
}

TEST(DominantWL_White, TheWhitePositionDialogEditsThePair)
{
    FakeNestedDialogs nested;
    nested.whitePosition.values = {0.31, 0.32, 0};
    // Opened on the common white, so the request starts from a third, not the stored zero.
    W logic({0, 0}, nested);
    logic.OnSpecified();
    ASSERT_TRUE(logic.Enabled(W::kSetWhite));
    ASSERT_TRUE(logic.OnSetWhite());
    ASSERT_EQ(nested.whitePositions.size(), 1U);
    const WhitePositionRequest& request = nested.whitePositions[0];
    EXPECT_EQ(request.values[0], kThird);
    EXPECT_EQ(request.count, 2);
    EXPECT_EQ(request.captions[0], "x");
    EXPECT_EQ(request.captions[1], "y");
    EXPECT_TRUE(request.illuminantList);
    EXPECT_EQ(logic.WhiteText(), " 0.3100 , 0.3200");
    EXPECT_EQ(logic.Answer().x, 0.31);

    // When the dialog is cancelled, the call returns false and the pair stays at 0.31.
    nested.ok = false;
    nested.whitePosition.values = {0.5, 0.5, 0};
    EXPECT_FALSE(logic.OnSetWhite());
    EXPECT_EQ(logic.Answer().x, 0.31);
}

TEST(DominantWL_White, WithoutTheWhitePositionDialogItsButtonIsGreyed)
{
    FakeNestedDialogs nested;
    nested.missing.insert(NestedDialog::WhitePosition);
    // A specified white still greys the button when the dialog is missing.
    W logic({0.3127, 0.3290}, nested);
    EXPECT_TRUE(logic.Checked(W::kSpecified));
    EXPECT_FALSE(logic.Enabled(W::kSetWhite));
}

}  // namespace
}  // namespace Brisol
