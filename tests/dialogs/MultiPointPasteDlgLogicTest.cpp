// The paste format dialog: the examples of forms A and B drawn from the component names, where the
// subscripts stand, the paste mode and the form each button answers.
#include <gtest/gtest.h>

#include <string>

#include "core/StringTable.h"
#include "dialogs/item/MultiPointPasteDlgLogic.h"

namespace Brisol {
namespace {

using P = MultiPointPasteDlgLogic;

const PictureText* Find(const DialogPicture& picture, const std::string& text, int x, int y)
{
    for (const PictureText& entry : picture.texts) {
        if (entry.text == text && entry.x == x && entry.y == y) {
            return &entry;
        }
    }
    return nullptr;
}

MultipointPasteFormRequest WithNames(int components, int chars, const std::string& names)
{
    MultipointPasteFormRequest request;
    request.layout1 = PasteLayout{components, chars, names};
    return request;
}

TEST(MultiPointPasteDlg, ExamplesShowThreePointsAndDotsInBothForms)
{
    const P dialog(WithNames(2, 2, " x y"));
    const DialogPicture picture = dialog.Pictures();
    // A: x1 y1 on the first line, x2 y2 on the second; B: x1 x2 x3 on the first line.
    EXPECT_NE(Find(picture, " x", 50, 250), nullptr);
    EXPECT_NE(Find(picture, " y", 85, 250), nullptr);
    EXPECT_NE(Find(picture, " x", 50, 275), nullptr);
    EXPECT_NE(Find(picture, "1", 50 + 17, 258), nullptr);  // a blank first: 1.3 name units
    EXPECT_NE(Find(picture, " x", 270 + 70, 250), nullptr);
    EXPECT_NE(Find(picture, " y", 270, 275), nullptr);
    // Three points as text, three as dots, per component and form.
    EXPECT_EQ(picture.texts.size(), 2U * 2 * 3 * 2);
    EXPECT_EQ(picture.discs.size(), 2U * 2 * 3);
    EXPECT_FALSE(dialog.LayoutRadiosShown());
}

TEST(MultiPointPasteDlg, SubscriptsMoveWithTheNames)
{
    EXPECT_NE(Find(P(WithNames(3, 2, "L*a*b*")).Pictures(), "1", 50 + 17, 258), nullptr);
    EXPECT_NE(Find(P(WithNames(2, 2, "CCdu")).Pictures(), "1", 50 + 21, 258), nullptr);
    EXPECT_NE(Find(P(WithNames(2, 1, "xy")).Pictures(), "1", 50 + 13, 258), nullptr);
    // Without names (the MacAdam list) the examples are empty.
    EXPECT_TRUE(P(MultipointPasteFormRequest{}).Pictures().texts.empty());
}

TEST(MultiPointPasteDlg, ButtonsAnswerTheirFormWithTheMode)
{
    P dialog(WithNames(2, 2, " x y"));
    EXPECT_TRUE(dialog.Checked(P::kReplace));
    dialog.OnRadio(P::kDelimiter);
    dialog.OnButton(P::kButtonB);
    EXPECT_EQ(dialog.Answer().form, 0);
    EXPECT_EQ(dialog.Answer().mode, 2);
    dialog.OnButton(P::kButtonA);
    EXPECT_EQ(dialog.Answer().form, 1);
    EXPECT_EQ(dialog.ButtonRect(P::kButtonA), (ControlRect{37, 223, 77, 248}));
    EXPECT_EQ(dialog.ButtonRect(P::kButtonB), (ControlRect{257, 223, 297, 248}));
}

TEST(MultiPointPasteDlg, CancelFollowsTheInterfaceLanguage)
{
    SetUiLanguageOverride(UiLanguage::Japanese);
    EXPECT_EQ(P::ControlText(P::kCancel), "キャンセル");
    SetUiLanguageOverride(UiLanguage::English);
    EXPECT_EQ(P::ControlText(P::kCancel), "Cancel");
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
