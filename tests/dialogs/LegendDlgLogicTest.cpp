// The legend format dialog: the spacing check, the background choice, the shadow radios and the
// corner marks around them.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/option/LegendDlgLogic.h"

namespace Brisol {
namespace {

using L = LegendDlgLogic;

TEST(LegendDlg, SpacingIsZeroOrThreeTenths)
{
    LegendFormat format;
    format.spacing = 0.5;
    L logic("Legned list form", 15.0, format);
    // A spacing of 0.5 opens with the box checked, because any non-zero spacing counts as checked.
    // Toggling the box answers only 0.0 or 0.3, so the original 0.5 does not come back.
    EXPECT_TRUE(logic.Checked(L::kSpacing));
    logic.OnCheck(L::kSpacing, false);
    EXPECT_EQ(logic.Answer().spacing, 0.0);
    logic.OnCheck(L::kSpacing, true);
    EXPECT_EQ(logic.Answer().spacing, 0.3);
    format.spacing = 0.0;
    EXPECT_FALSE(L("", 15.0, format).Checked(L::kSpacing));
}

TEST(LegendDlg, ShadowRadiosFollowTheDirection)
{
    LegendFormat format;
    // Directions 0 to 4 are cast straight to LegendShadow. For each one, only the radio at the
    // same index in kShadowRadios is checked, so the array follows the enum's order.
    for (int direction = 0; direction < 5; ++direction) {
        format.shadow = static_cast<LegendShadow>(direction);
        const L logic("", 15.0, format);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(logic.Checked(L::kShadowRadios[i]), i == direction) << direction;
        }
    }
    format.shadow = LegendShadow::RightBottom;
    // The raw ids fix the mapping: 1626 is checked for RightBottom, choosing 1627 answers None,
    // and choosing 1623 answers LeftTop.
    EXPECT_TRUE(L("", 15.0, format).Checked(1626));
    L logic("", 15.0, format);
    logic.OnRadio(1627);
    EXPECT_EQ(logic.Answer().shadow, LegendShadow::None);
    logic.OnRadio(1623);
    EXPECT_EQ(logic.Answer().shadow, LegendShadow::LeftTop);
}

TEST(LegendDlg, TheSameBackgroundGreysTheColourRowAndKeepsTheColour)
{
    LegendFormat format;
    format.backgroundAsGraph = false;
    format.backgroundColour = 0x123456;
    L logic("", 15.0, format);
    EXPECT_TRUE(logic.BackgroundRowEnabled());
    // Choosing the same-as-graph background greys the colour row, but the answer still carries
    // 0x123456 rather than clearing it.
    logic.OnRadio(L::kSameBackground);
    EXPECT_FALSE(logic.BackgroundRowEnabled());
    EXPECT_TRUE(logic.Answer().backgroundAsGraph);
    EXPECT_EQ(logic.Answer().backgroundColour, 0x123456);
}

TEST(LegendDlg, RowsAndColoursOfTheFormat)
{
    LegendFormat format;
    format.textColour = 0x0000FF;
    L logic("", 15.0, format);
    // The third row's base is the 15.0 passed to the constructor. RowValues gives pointers into
    // the working format, so writing 20.0 through the third one becomes textSize in Answer, just
    // as the public textColour field does.
    EXPECT_EQ(logic.RowBases(), (std::vector<double>{1.0, 1.0, 15.0}));
    *logic.RowValues()[2] = 20.0;
    logic.textColour = 0x00FF00;
    const LegendFormat answer = logic.Answer();
    EXPECT_EQ(answer.textSize, 20.0);
    EXPECT_EQ(answer.textColour, 0x00FF00);
}

TEST(LegendDlg, CornerMarksSpanThirtyPerCentOfEachSide)
{
    // The rectangle is 200 wide and 100 high, so 30% gives 60 along x and 30 along y. Each corner
    // polyline runs 30 along the side, turns at the corner and runs 60 along the edge, for example
    // (100,80) to (100,50) to (160,50), drawn 2 wide in colour 0.
    const DialogPicture marks = L::CornerMarks({100, 50, 300, 150});
    const std::vector<std::vector<PicturePoint>> expected = {{{100, 80}, {100, 50}, {160, 50}},
                                                             {{240, 50}, {300, 50}, {300, 80}},
                                                             {{300, 120}, {300, 150}, {240, 150}},
                                                             {{160, 150}, {100, 150}, {100, 120}}};
    ASSERT_EQ(marks.polylines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(marks.polylines[i].points, expected[i]) << i;
        EXPECT_EQ(marks.polylines[i].width, 2);
        EXPECT_EQ(marks.polylines[i].colour, 0U);
    }
    // Halves round away from zero.
    const DialogPicture odd = L::CornerMarks({0, 0, 5, 5});
    ASSERT_EQ(odd.polylines.size(), expected.size());
    EXPECT_EQ(odd.polylines[0].points[2], (PicturePoint{2, 0}));  // 1.5 -> 2
    EXPECT_EQ(odd.polylines[1].points[0], (PicturePoint{4, 0}));  // 3.5 -> 4
}

}  // namespace
}  // namespace Brisol
