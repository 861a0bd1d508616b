// The item list's drawing decisions: the cell colour table with its ratio cells and marked rows,
// the current row, text fitting through a measure of 10 pixels a character, and the click in the
// check column.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dialogs/item/ItemListCtrlLogic.h"
#include "model/ItemListTable.h"

namespace Brisol {
namespace {

// The number text in cells[1] marks the row when it begins with "!", and cells[3] holds a plain
// label.
ItemListRow Row(const char* number, bool checked)
{
    ItemListRow row;
    row.checked = checked;
    row.cells[1] = number;
    row.cells[3] = "sRGB";
    return row;
}

TEST(ItemListCtrlLogic, CellColoursByCheckMarkAndCurrentRow)
{
    ItemListCtrlLogic logic;
    // This select also makes row 2 current, so the cases below drawn at row 2 get the current-row
    // colours.
    ASSERT_FALSE(logic.OnSelect(2));  // no former row to draw again
    const struct {
        const char* number;
        bool checked;
        bool invertedCheck;
        int row;
        std::uint32_t text;
        std::uint32_t background;
    } cases[] = {
        // normal: clear with the inverted check, set without it
        {"    1", false, true, 2, 0xFFFFFF, 0xFF9933},
        {"    1", false, true, 0, 0x000000, 0xFFFFFF},
        {"    1", true, false, 0, 0x000000, 0xFFFFFF},
        // dimmed
        {"    1", true, true, 2, 0xFFFFFF, 0xF09696},
        {"    1", true, true, 0, 0x5E5E5E, 0xD2D2D2},
        {"    1", false, false, 0, 0x5E5E5E, 0xD2D2D2},
        // marked, whether checked or not
        {"!   1", true, true, 2, 0xC8C8FF, 0xF09696},
        {"!   1", false, true, 2, 0xC8C8FF, 0xF09696},
        {"!   1", true, true, 0, 0x0040A8, 0xD2D2D2},
        {"!   1", false, true, 0, 0x0040A8, 0xD2D2D2},
    };
    for (const auto& c : cases) {
        // invertedCheck decides which check state is normal: clear is normal when it is set, and
        // checked is normal when it is not. The other state is dimmed, and a leading "!" marks the
        // row whatever its check.
        logic.invertedCheck = c.invertedCheck;
        const ItemListCellColors colors = logic.CellColors(Row(c.number, c.checked), c.row, 3);
        EXPECT_EQ(colors, (ItemListCellColors{c.text, c.background}))
            << c.number << " checked " << c.checked << " inverted " << c.invertedCheck << " row " << c.row;
    }
}

TEST(ItemListCtrlLogic, RatioCellsFromColumnFourOn)
{
    ItemListCtrlLogic logic;
    ItemListRow row = Row("    1", false);
    row.cells[3] = "area/B=";
    row.cells[4] = " 50.0%";
    row.cells[8] = "area/B=";
    row.cells[10] = "tgt/B =";
    row.cells[2] = "tgt/B =";
    // A cell in column n of 4 or more takes its colours from the label in cells[n-1]: "area/B="
    // gives white on black, and "tgt/B =" in cells[10] gives red text on white for column 11.
    EXPECT_EQ(logic.CellColors(row, 0, 4), (ItemListCellColors{0xFFFFFF, 0x000000}));
    EXPECT_EQ(logic.CellColors(row, 0, 9), (ItemListCellColors{0xFFFFFF, 0x000000}));
    EXPECT_EQ(logic.CellColors(row, 0, 11), (ItemListCellColors{0xFF0000, 0xFFFFFF}));
    // Column 3 follows a label too, but takes the row's colours.
    EXPECT_EQ(logic.CellColors(row, 0, 3), (ItemListCellColors{0x000000, 0xFFFFFF}));
    // Column 5 follows a ratio value, not a label, so it takes the plain row colours.
    EXPECT_EQ(logic.CellColors(row, 0, 5), (ItemListCellColors{0x000000, 0xFFFFFF}));
}

TEST(ItemListCtrlLogic, ASelectionMovesTheCurrentRowAndRedrawsTheFormerOne)
{
    ItemListCtrlLogic logic;
    EXPECT_EQ(logic.CurrentRow(), -1);
    EXPECT_EQ(logic.OnSelect(3), std::nullopt);
    // Selecting the row that is already current returns nullopt, because there is no other row to
    // draw again.
    EXPECT_EQ(logic.OnSelect(3), std::nullopt);
    EXPECT_EQ(logic.OnSelect(5), 3);
    EXPECT_EQ(logic.CurrentRow(), 5);
    EXPECT_EQ(logic.CellColors(Row("    1", false), 5, 3).background, 0xFF9933U);
    EXPECT_EQ(logic.CellColors(Row("    1", false), 3, 3).background, 0xFFFFFFU);
    // Selecting -1 clears the current row and reports 5 as the row to draw again.
    EXPECT_EQ(logic.OnSelect(-1), 5);
    EXPECT_EQ(logic.CurrentRow(), -1);
}

TEST(ItemListCtrlLogic, FittingKeepsWhatFitsTwiceTheCellLessTheMargin)
{
    int measured = 0;
    // The measure gives 10 pixels per byte and counts how often it is called.
    const ItemListCtrlLogic::TextMeasure tenEach = [&measured](std::string_view text) {
        ++measured;
        return 10 * static_cast<int>(text.size());
    };
    const std::string fifteen(15, 'a');
    EXPECT_EQ(ItemListCtrlLogic::FitText(fifteen, 100, tenEach).text, fifteen);
    EXPECT_FALSE(ItemListCtrlLogic::FitText(fifteen, 100, tenEach).cut);
    const std::string sixteen(16, 'b');
    EXPECT_EQ(ItemListCtrlLogic::FitText(sixteen, 100, tenEach).text, sixteen);  // 160 + 36 <= 200

    // Twenty-five characters make 250 pixels, which is too wide; 16 characters (160 pixels) is the
    // longest prefix that passes the same 36-pixel margin against twice the cell's 100.
    const FittedCellText cut = ItemListCtrlLogic::FitText(std::string(25, 'c'), 100, tenEach);
    EXPECT_EQ(cut.text, std::string(16, 'c'));
    EXPECT_TRUE(cut.cut);
    // A cell too narrow for any of it keeps one character.
    EXPECT_EQ(ItemListCtrlLogic::FitText("abcdef", 5, tenEach).text, "a");
    // Empty text stays empty, with no character to keep.
    EXPECT_EQ(ItemListCtrlLogic::FitText("", 5, tenEach).text, "");

    // The whole text counts, however long, and the search does not measure every length.
    measured = 0;
    const FittedCellText longName = ItemListCtrlLogic::FitText(std::string(600, 'd'), 1000, tenEach);
    // Twice 1000 less 36 leaves 1964 pixels, and 196 characters make 1960 pixels, the longest
    // prefix that fits.
    EXPECT_EQ(longName.text.size(), 196U);
    // Fewer than 20 measurements for 600 possible lengths shows the search narrows down instead of
    // trying each length.
    EXPECT_LT(measured, 20);
}

TEST(ItemListCtrlLogic, FittingNeverSplitsACharacter)
{
    // Each "é" is two bytes and 10 pixels.
    const ItemListCtrlLogic::TextMeasure perCharacter = [](std::string_view text) {
        int characters = 0;
        for (const char c : text) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so only lead bytes are
            // counted.
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return 10 * characters;
    };
    std::string text;
    for (int i = 0; i < 25; ++i) {
        text += "\xC3\xA9";
    }
    // Sixteen characters (160 pixels) fit, which is 32 bytes, so the cut falls between two
    // characters.
    EXPECT_EQ(ItemListCtrlLogic::FitText(text, 100, perCharacter).text, text.substr(0, 32));
}

TEST(ItemListCtrlLogic, AClickInTheCheckColumnTogglesAndReports)
{
    // The arguments are the row, the column and the current check: a click in column 0 of row 4
    // while it is clear reports row 4 as checked.
    const std::optional<ItemListCheckClick> on = ItemListCtrlLogic::OnClick(4, 0, false);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->row, 4);
    EXPECT_TRUE(on->checked);
    EXPECT_FALSE(ItemListCtrlLogic::OnClick(4, 0, true)->checked);
    // A click in any column but 0, or on row -1, reports nothing.
    EXPECT_FALSE(ItemListCtrlLogic::OnClick(4, 1, false));
    EXPECT_FALSE(ItemListCtrlLogic::OnClick(-1, 0, false));
}

TEST(ItemListCtrlLogic, RowFillAndCheckPlace)
{
    // The current row's fill is the same 0xFF9933 that the colour table gives the current row's
    // background.
    EXPECT_EQ(ItemListCtrlLogic::RowFill(true), 0xFF9933U);
    EXPECT_EQ(ItemListCtrlLogic::RowFill(false), 0xFFFFFFU);
    EXPECT_EQ(ItemListCtrlLogic::CheckImageLeft(46, 16), 10);
}

}  // namespace
}  // namespace Brisol
