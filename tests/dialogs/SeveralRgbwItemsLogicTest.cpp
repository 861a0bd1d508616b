// The two dialogs on the road to several RGBW items from clipboard text: the layout of the text with
// its pictures, and how the new items' marks and lines are chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/item/MultiRGBWgenLogic.h"
#include "dialogs/item/RGBW_MultiPasteLogic.h"

namespace Brisol {
namespace {

using M = RGBW_MultiPasteLogic;
using G = MultiRGBWgenLogic;

const PictureText* Find(const DialogPicture& picture, const std::string& text)
{
    for (const PictureText& entry : picture.texts) {
        if (entry.text == text) {
            return &entry;
        }
    }
    return nullptr;
}

TEST(RgbwMultiPaste, PicturesStandBelowTheirFormRadios)
{
    const M layout({false});
    const std::vector<M::Radio> radios = layout.Radios();
    ASSERT_EQ(radios.size(), 4U);
    EXPECT_EQ(radios[0].id, M::kForm1);
    EXPECT_EQ(radios[0].rect, (ControlRect{70, 80, 170, 110}));
    EXPECT_EQ(radios[3].rect, (ControlRect{300, 340, 400, 370}));
    EXPECT_TRUE(radios[0].checked);
    const DialogPicture picture = layout.Pictures();
    // Form 1: the first item's name where its picture starts, then R x first.
    const PictureText* name = Find(picture, "name1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 70);
    EXPECT_EQ(name->y, 110);
    EXPECT_EQ(Find(picture, "Rx1")->x, 145);
    // Forms 2 and 4 put the white first; the dots stand for further items.
    EXPECT_EQ(picture.discs.size(), 12U);
    EXPECT_EQ(Find(picture, "Rz1"), nullptr);
    EXPECT_NE(Find(M({true}).Pictures(), "Rz1"), nullptr);
}

TEST(RgbwMultiPaste, WithoutWhiteTheFormsWithWhiteFirstGo)
{
    M layout({false});
    layout.OnForm(4);
    EXPECT_EQ(layout.Answer().form.form, 4);
    layout.OnWhite(false);
    EXPECT_EQ(layout.Answer().form.form, 3);
    EXPECT_FALSE(layout.Answer().whitePresent);
    const std::vector<M::Radio> radios = layout.Radios();
    EXPECT_FALSE(radios[1].shown);
    EXPECT_FALSE(radios[3].shown);
    EXPECT_TRUE(radios[2].checked);
    layout.OnForm(2);
    EXPECT_EQ(layout.Answer().form.form, 3);
    EXPECT_EQ(Find(layout.Pictures(), "Wx1"), nullptr);
    layout.OnNameColumn(false);
    EXPECT_FALSE(layout.Answer().form.nameColumn);
    EXPECT_EQ(Find(layout.Pictures(), "name1"), nullptr);
}

TEST(MultiRgbwGen, FixedMarksAndLinesWithoutFill)
{
    G generation({});
    EXPECT_TRUE(generation.Checked(G::kMarksRandom));
    EXPECT_TRUE(generation.Checked(G::kLinesRandom));
    EXPECT_TRUE(generation.Checked(G::kFill));
    generation.OnRadio(G::kMarksFixed);
    generation.OnRadio(G::kLinesFixed);
    generation.OnFill(false);
    const MultiRgbwGenRecord& answer = generation.Answer();
    EXPECT_FALSE(answer.fillAllowed);
    EXPECT_FALSE(answer.randomMarks);
    EXPECT_FALSE(answer.randomLines);
    EXPECT_EQ(G::ControlText(G::kFill), "Fill");
}

}  // namespace
}  // namespace Brisol
