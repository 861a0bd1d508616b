/*
 * Checks S2d_fmap, a row-major table of doubles with an axis, flags and side arrays, which either
 * owns its cells or borrows the caller's. Sizing rules decide when cells are kept, zeroed or
 * dropped; copies own their cells, and a resize or column removal on a borrowed table works on a
 * copy, leaving the caller's storage alone. The editing tests trace numbered cells through each
 * change.
 */
#include <gtest/gtest.h>

#include "core/S2d_fmap.h"
#include "core/SelectNumberList.h"

namespace Brisol {
namespace {

// Cell (r, c) holds 10·r + c + 1, so row 1 column 1 is 12 and a value tells where it came from; 0
// marks a cell added empty.
S2d_fmap Numbered(int columns, int rows)
{
    S2d_fmap table(columns, rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            table.Cell(r, c) = 10 * r + c + 1;
        }
    }
    return table;
}

TEST(S2d_fmap, SizesAndAllocation)
{
    const S2d_fmap negative(-1, 3);
    EXPECT_EQ(negative.Columns(), 0);
    EXPECT_EQ(negative.Rows(), 0);
    EXPECT_FALSE(negative.HasCells());

    S2d_fmap spectrum(81);
    EXPECT_EQ(spectrum.Rows(), 1);
    EXPECT_EQ(spectrum.Samples().size(), 81U);
    spectrum.Cell(0, 5) = 2.0;
    EXPECT_TRUE(spectrum.Allocate(81));  // same size: values kept
    EXPECT_EQ(spectrum.Cell(0, 5), 2.0);
    EXPECT_TRUE(spectrum.Allocate(3, 2));  // new size: zero-filled
    EXPECT_EQ(spectrum.Cell(1, 2), 0.0);
    EXPECT_TRUE(spectrum.Allocate(4, 0));  // a zero count keeps the counts, holds no cells
    EXPECT_EQ(spectrum.Columns(), 4);
    EXPECT_FALSE(spectrum.HasCells());
    EXPECT_TRUE(spectrum.Row(0).empty());
    EXPECT_FALSE(spectrum.Allocate(-1, 2));
    // A refused Allocate leaves the table empty.
    EXPECT_EQ(spectrum.Columns(), 0);
    // A size beyond the cell limit is refused like exhausted memory, never attempted.
    EXPECT_FALSE(spectrum.Allocate(1 << 20, 1 << 20));
    EXPECT_EQ(spectrum.Columns(), 0);
    EXPECT_FALSE(spectrum.HasCells());
}

TEST(S2d_fmap, AssignCopiesCellsAndAxesButNotNames)
{
    S2d_fmap table = Numbered(2, 2);
    table.columnAxis = {380.0, 5.0, 1.0};
    table.name = "D65";
    S2d_fmap copy;
    copy.name = "mine";
    copy = table;
    EXPECT_EQ(copy.Cell(1, 1), 12.0);
    EXPECT_EQ(copy.columnAxis.start, 380.0);
    EXPECT_EQ(copy.name, "mine");
    // The copy has cells of its own, so writing to it leaves the source's cell at 1.
    copy.Cell(0, 0) = -1;
    EXPECT_EQ(table.Cell(0, 0), 1.0);
    copy = copy;  // self-assignment changes nothing
    EXPECT_EQ(copy.Cell(0, 0), -1.0);
}

TEST(S2d_fmap, AssignCopiesModeFlagsAndSideArraysAndFreeDropsThem)
{
    S2d_fmap table = Numbered(2, 3);
    table.mode = 4;
    table.secondFlag = false;
    table.columnSide = {0.5, 0.25};
    table.rowSide = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    S2d_fmap copy(table);
    EXPECT_EQ(copy.mode, 4);
    EXPECT_TRUE(copy.firstFlag);
    EXPECT_FALSE(copy.secondFlag);
    EXPECT_EQ(copy.columnSide, table.columnSide);
    EXPECT_EQ(copy.rowSide, table.rowSide);

    EXPECT_EQ(table.AllocatedColumns(), 2);
    EXPECT_EQ(table.AllocatedRows(), 3);
    // Free returns true for owned cells and also clears both side arrays and the allocated counts.
    EXPECT_TRUE(table.Free());
    EXPECT_TRUE(table.columnSide.empty());
    EXPECT_TRUE(table.rowSide.empty());
    EXPECT_EQ(table.AllocatedColumns(), 0);
    EXPECT_EQ(table.AllocatedRows(), 0);

    const S2d_fmap fresh;
    EXPECT_EQ(fresh.mode, 1);
    EXPECT_TRUE(fresh.firstFlag);
    EXPECT_TRUE(fresh.secondFlag);
    EXPECT_TRUE(fresh.columnSide.empty());
}

TEST(S2d_fmap, BorrowedCellsAreWrittenInPlaceAndNeverFreed)
{
    double storage[6] = {1, 2, 3, 4, 5, 6};
    S2d_fmap table;
    // Storage is read row by row with 3 columns, so Cell(1, 0) is storage[3], which holds 4.
    ASSERT_TRUE(table.Borrow(storage, 3, 2));
    EXPECT_TRUE(table.IsBorrowed());
    EXPECT_EQ(table.Cell(1, 0), 4.0);
    table.Cell(0, 1) = 20;
    EXPECT_EQ(storage[1], 20.0);
    EXPECT_TRUE(table.Allocate(3, 2));  // same size: still the caller's cells
    EXPECT_TRUE(table.IsBorrowed());

    // A copy owns its cells.
    S2d_fmap copy(table);
    EXPECT_FALSE(copy.IsBorrowed());
    copy.Cell(0, 0) = -1;
    EXPECT_EQ(storage[0], 1.0);

    // A change of size copies the cells first and leaves the caller's storage alone.
    ASSERT_TRUE(table.Resize(2, 3));
    EXPECT_FALSE(table.IsBorrowed());
    EXPECT_EQ(table.Cell(1, 1), 5.0);
    EXPECT_EQ(table.Cell(2, 0), 0.0);
    table.Cell(0, 0) = 99;
    EXPECT_EQ(storage[0], 1.0);

    ASSERT_TRUE(table.Borrow(storage, 3, 2));
    // Removing column 0 also works on a copy: the new Cell(0, 0) is the old column 1, storage[1],
    // set to 20 above.
    table.RemoveColumn(0);
    EXPECT_EQ(table.Cell(0, 0), 20.0);
    EXPECT_EQ(storage[0], 1.0);

    // Freeing a borrowed table only forgets the storage.
    ASSERT_TRUE(table.Borrow(storage, 3, 2));
    EXPECT_FALSE(table.Free());
    EXPECT_FALSE(table.HasCells());
    EXPECT_EQ(storage[5], 6.0);

    // A null pointer or a zero count is refused and leaves no cells.
    EXPECT_FALSE(table.Borrow(nullptr, 3, 2));
    EXPECT_FALSE(table.Borrow(storage, 0, 2));
    EXPECT_FALSE(table.HasCells());
}

TEST(S2d_fmap, ResizeKeepsTheOverlap)
{
    S2d_fmap table = Numbered(2, 3);
    // From 2 columns by 3 rows to 3 by 2: rows 0 and 1 keep their two values, the new column 2 is
    // zero and row 2 is dropped.
    ASSERT_TRUE(table.Resize(3, 2));
    EXPECT_EQ(table.Cell(0, 0), 1.0);
    EXPECT_EQ(table.Cell(1, 1), 12.0);
    EXPECT_EQ(table.Cell(0, 2), 0.0);
    EXPECT_EQ(table.Cell(1, 2), 0.0);
    // Unlike Allocate, a refused Resize keeps the table as it was.
    EXPECT_FALSE(table.Resize(-1, 2));
    EXPECT_EQ(table.Columns(), 3);
}

TEST(S2d_fmap, RowAndColumnEditing)
{
    S2d_fmap table = Numbered(2, 2);
    table.InsertRow(2);  // appends
    table.InsertRow(0);
    table.InsertRow(7);  // outside: nothing
    // InsertRow(2) on two rows appended a zero row and InsertRow(0) added one in front, so the old
    // rows sit at 1 and 2.
    ASSERT_EQ(table.Rows(), 4);
    EXPECT_EQ(table.Cell(0, 0), 0.0);
    EXPECT_EQ(table.Cell(1, 0), 1.0);
    EXPECT_EQ(table.Cell(3, 1), 0.0);

    table.RemoveColumn(0);
    EXPECT_EQ(table.Columns(), 1);
    EXPECT_EQ(table.Cell(2, 0), 12.0);
    table.RemoveColumn(0);  // one column: unchanged
    EXPECT_EQ(table.Columns(), 1);

    S2d_fmap other = Numbered(3, 2);
    // The two rows of other go in at 1 with only their first column, 1 and 11, pushing the old row
    // 1, value 2, down to 3.
    table.InsertRowsFrom(other, 1);
    ASSERT_EQ(table.Rows(), 6);
    EXPECT_EQ(table.Cell(1, 0), 1.0);   // the other's first column; the rest dropped
    EXPECT_EQ(table.Cell(2, 0), 11.0);
    EXPECT_EQ(table.Cell(3, 0), 2.0);
    table.InsertRowsFrom(other, 9);
    EXPECT_EQ(table.Rows(), 6);

    S2d_fmap wide(3, 1);
    wide.InsertRowsFrom(Numbered(1, 1), 0);
    EXPECT_EQ(wide.Cell(0, 0), 1.0);
    EXPECT_EQ(wide.Cell(0, 2), 0.0);  // missing cells are 0
}

TEST(S2d_fmap, FlaggedRows)
{
    S2d_fmap table = Numbered(2, 4);
    SelectNumberList selection(6);
    // With nothing flagged, extraction gives no table and removal reports false.
    EXPECT_EQ(table.ExtractFlaggedRows(selection), nullptr);
    EXPECT_FALSE(table.RemoveFlaggedRows(selection));
    selection.SetFlag(1, 1);
    selection.SetFlag(2, 2);  // bit 0 clear: not selected
    selection.SetFlag(3, 3);
    selection.SetFlag(5, 1);  // beyond the rows: ignored
    const auto extracted = table.ExtractFlaggedRows(selection);
    ASSERT_NE(extracted, nullptr);
    // Rows 1 and 3 are chosen, so the extract holds (11, 12) and (31, 32); removing them leaves
    // rows 0 and 2.
    ASSERT_EQ(extracted->Rows(), 2);
    EXPECT_EQ(extracted->Cell(0, 0), 11.0);
    EXPECT_EQ(extracted->Cell(1, 1), 32.0);
    EXPECT_TRUE(table.RemoveFlaggedRows(selection));
    ASSERT_EQ(table.Rows(), 2);
    EXPECT_EQ(table.Cell(1, 0), 21.0);
}

TEST(S2d_fmap, DropLeading145)
{
    S2d_fmap locus(471);
    locus.columnAxis = {360.0, 1.0, 1.0};
    locus.Cell(0, 145) = 7.0;
    ASSERT_TRUE(locus.DropLeading145());
    EXPECT_EQ(locus.Columns(), 326);
    EXPECT_EQ(locus.Cell(0, 0), 7.0);
    // 471 columns lose 145 to leave 326; the old column 145 becomes column 0 and the axis start
    // moves from 360 to 505.
    EXPECT_EQ(locus.columnAxis.start, 505.0);
    S2d_fmap shortTable(145);
    EXPECT_FALSE(shortTable.DropLeading145());
    EXPECT_EQ(shortTable.Columns(), 145);
}

}  // namespace
}  // namespace Brisol
