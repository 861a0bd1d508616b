// The font dialog of the diagram font: its starting selection and what it gives back.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "dialogs/option/StyleFontDlgLogic.h"

namespace Brisol {
namespace {

TEST(StyleFontDlg, OnlyAWeightOfExactly700ComesBackBold)
{
    const std::pair<int, bool> cases[] = {{400, false}, {600, false}, {700, true}, {800, false}};
    for (const auto& [weight, bold] : cases) {
        StyleFontDlgLogic logic({"Arial", !bold, true});
        logic.OnChosen("Liberation Serif", weight, false);
        EXPECT_EQ(logic.Answer().bold, bold) << weight;
        EXPECT_EQ(logic.Answer().faceName, "Liberation Serif");
        EXPECT_FALSE(logic.Answer().italic);
    }
}

TEST(StyleFontDlg, OpensOnTheFirst31CharactersAndAWeightOfTheBoldFlag)
{
    const std::string face(40, 'F');
    const StyleFontDlgLogic bold({face, true, true});
    EXPECT_EQ(bold.Start().face, std::string(31, 'F'));
    EXPECT_EQ(bold.Start().weight, 700);
    EXPECT_TRUE(bold.Start().italic);
    // Characters, not bytes: a face of two-byte characters keeps 31 of them.
    std::string wide;
    for (int i = 0; i < 40; ++i) {
        wide += "\xC3\xA9";
    }
    const StyleFontDlgLogic plain({wide, false, false});
    EXPECT_EQ(plain.Start().face.size(), 62U);
    EXPECT_EQ(plain.Start().weight, 400);
}

}  // namespace
}  // namespace Brisol
