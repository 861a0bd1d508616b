/*
 * Checks that GraphFontStyle::FillLogFont writes only the face name, the weight from the bold
 * flag, and the italic flag into a CanvasFont, leaving the cell height and escapement as they
 * were. It also checks that long face names are cut to 31 characters, counted as UTF-8 characters.
 */
#include "model/GraphFontStyle.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"

namespace Brisol {
namespace {

TEST(GraphFontStyleTest, FillLogFontSetsFaceWeightAndItalicOnly)
{
    GraphFontStyle style;
    style.faceName = "Liberation Sans";
    style.bold = true;
    style.italic = true;
    CanvasFont font;
    font.cellHeight = 23;
    font.escapement = 450;
    style.FillLogFont(font);
    EXPECT_EQ(font.face, "Liberation Sans");
    // Bold gives weight 700 and not bold gives 400.
    EXPECT_EQ(font.weight, 700);
    EXPECT_TRUE(font.italic);
    EXPECT_EQ(font.cellHeight, 23);
    EXPECT_EQ(font.escapement, 450);
    style.bold = false;
    style.italic = false;
    style.FillLogFont(font);
    EXPECT_EQ(font.weight, 400);
    EXPECT_FALSE(font.italic);
}

TEST(GraphFontStyleTest, LongFaceNamesAreCutTo31Characters)
{
    GraphFontStyle style;
    style.faceName = std::string(40, 'F');
    CanvasFont font;
    style.FillLogFont(font);
    EXPECT_EQ(font.face, std::string(31, 'F'));
    // Characters, not bytes: a multi-byte character is never split.
    style.faceName = "";
    for (int i = 0; i < 40; ++i) {
        style.faceName += "\xE3\x83\xA1";  // U+30E1
    }
    style.FillLogFont(font);
    // Forty three-byte characters are cut to 31 whole characters, which is 93 bytes.
    EXPECT_EQ(font.face.size(), 31u * 3u);
    style.faceName = "Arial";
    style.FillLogFont(font);
    // A shorter name replaces the earlier cut name completely.
    EXPECT_EQ(font.face, "Arial");
}

}  // namespace
}  // namespace Brisol
