// The RGBW paste form: where the form buttons and the letters of the pictures stand, what a white
// point and the Lxy order change, and what each form answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/item/RGBW_PasteFormLogic.h"

namespace Brisol {
namespace {

using F = RGBW_PasteFormLogic;

// Returns the first text whose string and both coordinates match exactly, or nullptr if none does.
const PictureText* Find(const DialogPicture& picture, const std::string& text, int x, int y)
{
    for (const PictureText& entry : picture.texts) {
        if (entry.text == text && entry.x == x && entry.y == y) {
            return &entry;
        }
    }
    return nullptr;
}

TEST(RgbwPasteForm, ButtonsAndLettersStandWhereTheFormDrawsThem)
{
    // Form buttons are 55 by 25 rectangles; Form1 starts at 52,113 and Form4 at 252,283.
    const F form({0, true});
    const std::vector<F::FormButton> buttons = form.FormButtons();
    ASSERT_EQ(buttons.size(), 4U);
    EXPECT_EQ(buttons[0].id, F::kForm1);
    EXPECT_EQ(buttons[0].rect, (ControlRect{52, 113, 107, 138}));
    EXPECT_EQ(buttons[3].id, F::kForm4);
    EXPECT_EQ(buttons[3].rect, (ControlRect{252, 283, 307, 308}));

    const DialogPicture picture = form.Pictures();
    // The big letter sits at the form's corner. Its subscript sits 15 right and 10 down at height
    // 14 instead of 22.
    const PictureText* white = Find(picture, "W", 70, 140);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->colour, 0x000000U);
    EXPECT_EQ(white->height, 22);
    EXPECT_EQ(white->face, "Arial");
    const PictureText* x = Find(picture, "x", 85, 150);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->height, 14);
    const PictureText* red = Find(picture, "R", 70, 170);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->colour, 0x0000FFU);
    // Form3: coordinate by coordinate, white first.
    EXPECT_NE(Find(picture, "W", 270, 140), nullptr);
    // Form3's white and red stand on one row, 40 apart.
    EXPECT_NE(Find(picture, "R", 310, 140), nullptr);
}

TEST(RgbwPasteForm, WithoutAWhitePointOnlyTheFirstAndThirdFormsRemain)
{
    F form({0, true});
    // kNoWhite enables only Form1 and Form3. With two pictures of three letters, each with a name,
    // the total is 24 texts, and no W is drawn.
    form.OnRadio(F::kNoWhite);
    const std::vector<F::FormButton> buttons = form.FormButtons();
    EXPECT_TRUE(buttons[0].enabled);
    EXPECT_FALSE(buttons[1].enabled);
    EXPECT_TRUE(buttons[2].enabled);
    EXPECT_FALSE(buttons[3].enabled);
    // Two pictures of three letters and two names each.
    EXPECT_EQ(form.Pictures().texts.size(), 2U * 3 * 2 * 2);
    EXPECT_EQ(Find(form.Pictures(), "W", 70, 140), nullptr);
    // Without a white point Form1 answers whiteMode 0, where the same form answers 1 when white is
    // present.
    form.OnForm(F::kForm1);
    EXPECT_EQ(form.Answer().whiteMode, 0);
    EXPECT_TRUE(form.Answer().orderByColour);
    EXPECT_FALSE(form.Answer().whitePresent);
}

TEST(RgbwPasteForm, EachFormAnswersItsOrder)
{
    // Forms 1 and 2 order by colour, and forms 3 and 4 by coordinate. Odd forms answer whiteMode 1
    // and even forms answer 2.
    const struct {
        int id;
        bool byColour;
        int whiteMode;
    } cases[] = {{F::kForm1, true, 1}, {F::kForm2, true, 2}, {F::kForm3, false, 1}, {F::kForm4, false, 2}};
    for (const auto& c : cases) {
        F form({0, true});
        form.OnForm(c.id);
        EXPECT_EQ(form.Answer().orderByColour, c.byColour) << c.id;
        EXPECT_EQ(form.Answer().whiteMode, c.whiteMode) << c.id;
    }
}

TEST(RgbwPasteForm, NamesFollowTheSystem)
{
    // System 4 shows the Lxy radios and starts with L first. kXyL moves x to 85 and L two places
    // on to 165.
    F lxy({4, true});
    EXPECT_TRUE(lxy.LxyRadiosShown());
    EXPECT_NE(Find(lxy.Pictures(), "L", 85, 150), nullptr);
    lxy.OnRadio(F::kXyL);
    EXPECT_FALSE(lxy.Answer().lFirst);
    EXPECT_NE(Find(lxy.Pictures(), "x", 85, 150), nullptr);
    EXPECT_NE(Find(lxy.Pictures(), "L", 165, 150), nullptr);

    const F uv({2, true});
    EXPECT_FALSE(uv.LxyRadiosShown());
    // Two-character names stand a little further right.
    EXPECT_NE(Find(uv.Pictures(), "u'", 87, 150), nullptr);
    // Systems 7, 24 and 13 all name the first coordinate x.
    for (const int type : {7, 24, 13}) {
        EXPECT_NE(Find(F({type, true}).Pictures(), "x", 85, 150), nullptr) << type;
    }
}

TEST(RgbwPasteForm, TheWordedControlsFollowTheInterfaceLanguage)
{
    using F = RGBW_PasteFormLogic;
    const struct {
        UiLanguage language;
        std::vector<std::string> texts;  // the group, the two white radios, Cancel
    } cases[] = {
        {UiLanguage::English, {"source data form", "There is White Point", "There is no White Point", "Cancel"}},
        {UiLanguage::Japanese, {"元データの形式", "白色点あり", "白色点なし", "キャンセル"}},
    };
    for (const auto& c : cases) {
        // The override switches the worded controls between English and Japanese, while the Lxy
        // radio reads the same in both.
        SetUiLanguageOverride(c.language);
        EXPECT_EQ((std::vector<std::string>{F::ControlText(F::kGroup), F::ControlText(F::kWhitePresent),
                                            F::ControlText(F::kNoWhite), F::ControlText(F::kCancel)}),
                  c.texts);
        EXPECT_EQ(F::ControlText(F::kLxy), "Lxy");
    }
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
