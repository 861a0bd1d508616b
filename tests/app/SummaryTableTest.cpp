// The summary window's table read from a summary text, and where the window goes.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/summary/SummaryTable.h"
#include "app/summary/SummaryWindowPlace.h"
#include "platform/MemorySettingsStore.h"

namespace Brisol {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every field of every row, the row-number column left out.
Rows Fields(const SummaryTable& table)
{
    // Column 0 is left out because c starts at 1, so each row holds ColumnCount() - 1 strings; a
    // table of four columns gives rows of three.
    Rows rows;
    for (int r = 0; r < table.RowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 1; c < table.ColumnCount(); ++c) {
            row.emplace_back(table.Cell(r, c));
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(SummaryTable, RowsAndColumnsOfATable)
{
    struct Case {
        const char* what;
        std::string text;
        int columns;
        Rows rows;
    };
    // In each case ColumnCount is the widest line's field count plus two, and every row ends in
    // one empty field: "a\tb" has two fields and so four columns. A text that ends in a line end
    // gets one more row, which is all empty. "\n", "\r" and "\a" each end a line as "\r\n" does.
    const Case cases[] = {
        {"two lines", "a\tb\r\nc\td\r\n", 4, {{"a", "b", ""}, {"c", "d", ""}, {"", "", ""}}},
        {"no text", "", 3, {{"", ""}}},
        {"an empty line", "a\r\n\r\nb", 3, {{"a", ""}, {"", ""}, {"b", ""}}},
        {"no line end at the end", "a\tb", 4, {{"a", "b", ""}}},
        {"the widest line decides", "a\r\n\t\tx\r\nb\tc", 5,
         {{"a", "", "", ""}, {"", "", "x", ""}, {"b", "c", "", ""}}},
        {"bare line ends", "a\nb\rc\ad", 3, {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}}},
        {"UTF-8 fields stay whole", "\xE8\x89\xB2\tx\r\n", 4, {{"\xE8\x89\xB2", "x", ""}, {"", "", ""}}},
    };
    // Each case fills a table of its own, so no case sees the rows of the one before.
    for (const Case& c : cases) {
        SummaryTable table;
        table.Fill(c.text);
        EXPECT_EQ(table.ColumnCount(), c.columns) << c.what;
        EXPECT_EQ(Fields(table), c.rows) << c.what;
    }
}

TEST(SummaryTable, CellsOutsideTheTableAreEmptyAndARefillReplaces)
{
    SummaryTable table;
    table.Fill("a\tb\r\nc");
    // Column 0, which Fields leaves out, also reads empty through Cell.
    EXPECT_EQ(table.Cell(0, 0), "");
    // Negative rows, rows past the end and columns past the end all answer an empty string instead
    // of failing.
    EXPECT_EQ(table.Cell(-1, 1), "");
    EXPECT_EQ(table.Cell(2, 1), "");
    EXPECT_EQ(table.Cell(0, 99), "");
    // The refill leaves one row and three columns, so nothing of the earlier two-row, four-column
    // table remains.
    table.Fill("x");
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.ColumnCount(), 3);
    EXPECT_EQ(table.Cell(0, 1), "x");
}

TEST(SummaryWindowPlace, ANewWindowOpensBesideTheMainWindow)
{
    struct Case {
        SummaryWindowRect frame;
        SummaryWindowRect place;
    };
    // The expected places fit this rule: the corner is moved in by a third of the frame's width
    // and height, and the size is half of each but at least 200. For the first case, 100 + 1200 /
    // 3 = 500 and 500 + 600 = 1100. For the full int range, INT_MIN + 4294967295 / 3 gives
    // -715827883.
    const Case cases[] = {
        {{100, 50, 1300, 950}, {500, 350, 1100, 800}},
        // Half of 300 is 150: widened to 200; so is the height.
        {{100, 50, 400, 350}, {200, 150, 400, 350}},
        {{0, 0, 0, 0}, {0, 0, 200, 200}},
        // Stored coordinates at the ends of the range do not overflow.
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {-715827883, -715827883, 1431655764, 1431655764}},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
    };
    for (const Case& c : cases) {
        // Only the frame's left and right edges are printed to tell the cases apart.
        EXPECT_EQ(PlaceSummaryWindow(c.frame), c.place) << c.frame.left << " " << c.frame.right;
    }
    // Only the width of 90 is widened, to 200 from the same left edge; the height of 480 is
    // already above the minimum.
    EXPECT_EQ(AtLeastMinimumSize({10, 20, 100, 500}), (SummaryWindowRect{10, 20, 210, 500}));
}

TEST(SummaryWindowPlace, TheRectangleIsKeptInTheSettings)
{
    MemorySettingsStore store;
    // With nothing stored yet, the rectangle loads as the default {50, 50, 900, 500}.
    EXPECT_EQ(LoadSummaryWindowRect(store), (SummaryWindowRect{50, 50, 900, 500}));
    SaveSummaryWindowRect(store, {1, 2, 303, 404});
    // The right edge is kept under SUMMARY/VIEWWND_RIGHT.
    EXPECT_EQ(store.GetInt("SUMMARY", "VIEWWND_RIGHT", 0), 303);
    EXPECT_EQ(LoadSummaryWindowRect(store), (SummaryWindowRect{1, 2, 303, 404}));
}

}  // namespace
}  // namespace Brisol
