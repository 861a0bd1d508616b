#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SelectNumberList.h"
#include "core/commDataContainerList.h"
#include "model/RgbwPasteTable.h"

namespace Brisol {
namespace {

using Values = std::vector<double>;

// The values of a row padded with zeros to the row length.
Values Padded(Values values)
{
    values.resize(RgbwPasteTable::kValuesPerRow, 0.0);
    return values;
}

// Reads `text` into `table` as the RGBW paste does: column 0 a number column unless names are
// present, the value columns numbers, one row per line (row layout) or one value per line. The
// items take `taken` values of a row.
void Read(RgbwPasteTable& table, const std::string& text, bool rowLayout, bool nameColumn,
          int taken = RgbwPasteTable::kValuesPerRow)
{
    table.Clear();
    table.TakeValues(taken);
    SelectNumberList numbers(1 + RgbwPasteTable::kValuesPerRow);
    for (int column = 0; column < numbers.Count(); ++column) {
        numbers.SetFlag(column, column > 0 || !nameColumn ? 1 : 0);
    }
    numbers.ReadLines(text, !rowLayout, [&](commDataContainerList& line) {
        return rowLayout ? table.StoreRow(line, nameColumn) : table.StoreColumn(line);
    });
}

std::string Lines(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line + "\n";
    }
    return text;
}

TEST(RgbwPasteTable, RowLayoutKeepsNameAndTwelveValues)
{
    RgbwPasteTable table;
    Read(table, "red\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\n0.64 0.33 0.3\n", true, true);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetRow(0).name, "red");
    EXPECT_EQ(table.GetRow(0).values, (Values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The name column is read as text, whatever it holds.
    EXPECT_EQ(table.GetRow(1).name, "0.64");
    EXPECT_EQ(table.GetRow(1).values, Padded({0.33, 0.3}));
    // The thirteenth number is beyond the row.
    EXPECT_EQ(table.Findings().UnusedCount(), 1U);
    EXPECT_EQ(table.Findings().UnusedLines(), (std::vector<int>{1}));
}

TEST(RgbwPasteTable, RowLayoutWithoutNamesReadsAWordAsZero)
{
    RgbwPasteTable table;
    Read(table, "red 1 2\n3 x 4\n", true, false);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_FALSE(table.GetRow(0).name.has_value());
    EXPECT_EQ(table.GetRow(0).values, Padded({0, 1, 2}));
    EXPECT_EQ(table.GetRow(1).values, Padded({3, 0, 4}));
    EXPECT_EQ(table.Findings().ListedWords(), (std::vector<PasteWord>{{"red", 1}, {"x", 2}}));
    table.Clear();
    EXPECT_EQ(table.Findings().WordCount(), 0U);
}

TEST(RgbwPasteTable, RowLayoutEndsAtAnEmptyLineAndCountsTheRowsOfAFullTable)
{
    RgbwPasteTable table;
    Read(table, "1 2\n3 4\n\n5 6\n", true, false);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.LeftOut(), 0);
    Read(table, ",1 2\n", true, false);
    EXPECT_EQ(table.RowCount(), 0);

    // The rows beyond the table are counted up to the empty line that ends the data.
    Read(table, Lines(1200, "n 0.64 0.33") + "\n" + Lines(5, "n 1 2"), true, true);
    EXPECT_EQ(table.RowCount(), RgbwPasteTable::kMaxRows);
    EXPECT_EQ(table.LeftOut(), 1200 - RgbwPasteTable::kMaxRows);
    EXPECT_EQ(table.GetRow(998).values, Padded({0.64, 0.33}));
}

TEST(RgbwPasteTable, ColumnLayoutFillsOneValueOfEveryRowPerLine)
{
    RgbwPasteTable table;
    // Five rows from the first line; a short line leaves 0 in the rows it does not reach; after the
    // twelfth value the lines are ignored.
    std::string text = "1 2 3 4 5\n10 20 30\n";
    for (int line = 2; line < 14; ++line) {
        text += std::to_string(line * 100) + " 7 7 7 7\n";
    }
    Read(table, text, false, false);
    ASSERT_EQ(table.RowCount(), 5);
    EXPECT_EQ(table.GetRow(0).values, (Values{1, 10, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}));
    EXPECT_EQ(table.GetRow(2).values[1], 30.0);
    EXPECT_EQ(table.GetRow(3).values[1], 0.0);
    EXPECT_EQ(table.GetRow(4).values[11], 7.0);
    EXPECT_FALSE(table.GetRow(0).name.has_value());
    EXPECT_EQ(table.Findings().WordCount(), 0U);  // cells missing from a short line are no words
    // The numbers of the lines after the twelfth value are left unused.
    EXPECT_EQ(table.Findings().UnusedCount(), 10U);
    EXPECT_EQ(table.Findings().UnusedLines(), (std::vector<int>{13, 14}));
}

TEST(RgbwPasteTable, NumbersBeyondWhatTheItemsTakeAreLeftUnusedWithTheirLines)
{
    // Two components a colour: the items take eight values. Decimal commas make sixteen numbers;
    // in a line with a TAB, the cells beyond the number columns run to the next TAB.
    RgbwPasteTable table;
    Read(table, "sRGB\t0,64\t0,33\t0,30\t0,60\t0,15\t0,06\t0,3127\t0,329\n", true, true, 8);
    EXPECT_EQ(table.Findings().UnusedCount(), 8U);
    Read(table, "sRGB 0,64 0,33 0,30 0,60 0,15 0,06 0,3127 0,329\nP3 0.68 0.32 0.265 0.69 0.15 0.06 0.3127 0.329\n",
         true, true, 8);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetRow(0).values, Padded({0, 64, 0, 33, 0, 30, 0, 60}));
    EXPECT_EQ(table.Findings().UnusedCount(), 8U);
    EXPECT_EQ(table.Findings().UnusedLines(), (std::vector<int>{1}));
    // A word beyond the taken values is no number and no value.
    Read(table, "1 2 3 4 5 6 7 8 note\n", true, false, 8);
    EXPECT_EQ(table.Findings().UnusedCount(), 0U);
    EXPECT_EQ(table.Findings().WordCount(), 0U);

    // One line a value: the ninth and tenth value lines are left unused, and so is a third column
    // on a line where the first line made two rows.
    std::string text = "1 2\n";
    for (int line = 2; line <= 10; ++line) {
        text += "3 4\n";
    }
    Read(table, text + "5 6 7\n", false, false, 8);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetRow(1).values, Padded({2, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(table.Findings().UnusedCount(), 7U);
    EXPECT_EQ(table.Findings().UnusedLines(), (std::vector<int>{9, 10, 11}));
}

TEST(RgbwPasteTable, AValueLineWithMoreColumnsThanRowsNamesTheNumbersBeyondThem)
{
    // The first line makes two rows; a value line of three numbers gives its third to no row.
    RgbwPasteTable table;
    Read(table, "1 2\n3 4 5\n6\t7\t8 9\n10 11\n", false, false, 8);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetRow(0).values, Padded({1, 3, 6, 10}));
    EXPECT_EQ(table.GetRow(1).values, Padded({2, 4, 7, 11}));
    EXPECT_EQ(table.Findings().UnusedCount(), 3U);
    EXPECT_EQ(table.Findings().UnusedLines(), (std::vector<int>{2, 3}));
    // Each row counts the values the text gave it.
    EXPECT_EQ(table.GetRow(0).held, 4);
    Read(table, "a\tb\n1\t2\n3\n", false, true, 8);
    EXPECT_EQ(table.GetRow(0).held, 2);
    EXPECT_EQ(table.GetRow(1).held, 1);
}

TEST(RgbwPasteTable, ColumnLayoutTakesNamesFromTheFirstLine)
{
    RgbwPasteTable table;
    std::string text = "sRGB\tP3\n";
    for (int line = 1; line <= 13; ++line) {
        text += std::to_string(line) + "\tx\n";
    }
    Read(table, text, false, true);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetRow(0).name, "sRGB");
    EXPECT_EQ(table.GetRow(1).name, "P3");
    EXPECT_EQ(table.GetRow(0).values, (Values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(table.GetRow(1).values, Padded({}));
    // The x of every value line was read as 0; the line after the twelfth value is not read, its
    // number is left unused.
    EXPECT_EQ(table.Findings().WordCount(), 12U);
    ASSERT_EQ(table.Findings().ListedWords().size(), 10U);
    EXPECT_EQ(table.Findings().ListedWords().front(), (PasteWord{"x", 2}));
    EXPECT_EQ(table.Findings().ListedWords().back(), (PasteWord{"x", 11}));
    EXPECT_EQ(table.Findings().UnusedLines(), (std::vector<int>{14}));
}

TEST(RgbwPasteTable, ColumnLayoutMakesAtMostTheTableRowsAndCountsTheRest)
{
    RgbwPasteTable table;
    std::string first;
    for (int i = 0; i < 1500; ++i) {
        first += "1 ";
    }
    Read(table, first + "\n", false, false);
    EXPECT_EQ(table.RowCount(), RgbwPasteTable::kMaxRows);
    EXPECT_EQ(table.LeftOut(), 1500 - RgbwPasteTable::kMaxRows);
    table.Clear();
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.LeftOut(), 0);
}

TEST(RgbwPasteTable, ProcessTableIsFilledByTheStoreFunctions)
{
    ClearRgbwPasteTable();
    SelectNumberList numbers;
    // An empty line of the column layout makes no rows.
    numbers.ReadLines("\n", true, [](commDataContainerList& line) { return StoreRgbwPasteColumn(line); });
    EXPECT_EQ(TheRgbwPasteTable().RowCount(), 0);
    numbers.ReadLines("5 6\n", false, [](commDataContainerList& line) { return StoreRgbwPasteRow(line, false); });
    ASSERT_EQ(TheRgbwPasteTable().RowCount(), 1);
    EXPECT_EQ(TheRgbwPasteTable().GetRow(0).values, Padded({5, 6}));
    ClearRgbwPasteTable();
    EXPECT_EQ(TheRgbwPasteTable().RowCount(), 0);
}

}  // namespace
}  // namespace Brisol
