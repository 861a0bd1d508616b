/*
 * Tests GenericSimple2DMap, a grid of cells stored row by row, with an x and a y axis description
 * kept beside it. Cells are addressed as column then row. Out-of-range reads give an empty row or
 * a fallback value. Allocate zeroes every cell and leaves the map empty when a size is refused,
 * while FreeRows drops the cells but keeps the axes. The grid holds plain bytes as well as
 * ColorTriple cells, and a copy owns its own cells.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/ColorTriple.h"
#include "core/GenericSimple2DMap.h"

namespace Brisol {
namespace {

using ByteMap = GenericSimple2DMap<std::uint8_t>;

TEST(GenericSimple2DMap, RowCountGivesRowsOf256ZeroBytes)
{
    // A single argument is the row count; the width is fixed at 256.
    ByteMap map(3);
    EXPECT_EQ(map.Width(), 256);
    EXPECT_EQ(map.Height(), 3);
    ASSERT_EQ(map.Row(2).size(), 256U);
    for (int row = 0; row < 3; ++row) {
        for (const std::uint8_t cell : map.Row(row)) {
            ASSERT_EQ(cell, 0);
        }
    }
    EXPECT_EQ(map.xAxis, S2dAxis{});
    EXPECT_EQ(map.yAxis, S2dAxis{});
}

TEST(GenericSimple2DMap, CellsAreAddressedByColumnThenRow)
{
    ByteMap map(4, 2);
    map.At(3, 0) = 7;
    map.At(0, 1) = 9;
    EXPECT_EQ(map.Row(0)[3], 7);
    EXPECT_EQ(map.Row(1)[0], 9);
    EXPECT_EQ(map.FirstRow()[3], 7);
    // CellOr returns the fallback for any column or row outside the grid, negative ones included.
    EXPECT_EQ(map.CellOr(3, 0, 100), 7);
    EXPECT_EQ(map.CellOr(4, 0, 100), 100);
    EXPECT_EQ(map.CellOr(0, 2, 100), 100);
    EXPECT_EQ(map.CellOr(-1, 0, 100), 100);
    // A row index outside 0 to height - 1 gives an empty span.
    EXPECT_TRUE(map.Row(2).empty());
    EXPECT_TRUE(map.Row(-1).empty());
}

TEST(GenericSimple2DMap, FreeRowsEmptiesTheMapAndTellsWhetherItHeldRows)
{
    ByteMap map(2);
    map.xAxis.step = 0.5;
    // FreeRows returns true only when there were rows to free; a second call, or a call on a
    // default map, returns false.
    EXPECT_TRUE(map.FreeRows());
    EXPECT_EQ(map.Width(), 0);
    EXPECT_EQ(map.Height(), 0);
    EXPECT_FALSE(map.HasRows());
    EXPECT_TRUE(map.FirstRow().empty());
    EXPECT_EQ(map.xAxis.step, 0.5);  // the axes stay
    EXPECT_FALSE(map.FreeRows());

    ByteMap empty;
    EXPECT_FALSE(empty.FreeRows());
}

TEST(GenericSimple2DMap, RefusedSizesLeaveAnEmptyMap)
{
    struct Case {
        int width;
        int height;
    };
    // Zero or negative sides are refused, and so is 65536 by 32768, which would be 2^31 cells.
    for (const Case c : {Case{0, 3}, Case{3, 0}, Case{-1, 5}, Case{5, -1}, Case{1 << 16, 1 << 15}}) {
        // The map starts with 2 x 2 cells, so the checks show that a refused Allocate also drops
        // the rows it held before.
        ByteMap map(2, 2);
        EXPECT_FALSE(map.Allocate(c.width, c.height)) << c.width << " x " << c.height;
        EXPECT_FALSE(map.HasRows());
        EXPECT_EQ(map.Width(), 0);
        EXPECT_EQ(map.Height(), 0);
    }
}

TEST(GenericSimple2DMap, ReallocationZeroesAndCopiesAreDeep)
{
    ByteMap map(2, 2);
    map.Fill(5);
    // The copy is taken before 6 is written and keeps 5, so the two maps share no cells.
    ByteMap copy = map;
    map.At(1, 1) = 6;
    EXPECT_EQ(copy.At(1, 1), 5);
    // Reallocating to the same size still resets every cell to zero.
    EXPECT_TRUE(map.Allocate(2, 2));
    EXPECT_EQ(map.At(1, 1), 0);
}

TEST(GenericSimple2DMap, HoldsColourTriples)
{
    GenericSimple2DMap<ColorTriple> map(2, 3);
    map.At(1, 2) = {0.1, 0.2, 0.3};
    // Row(2)[1] and At(1, 2) name the same cell.
    EXPECT_EQ(map.Row(2)[1].third, 0.3);
    EXPECT_EQ(map.At(0, 0).first, 0.0);
}

}  // namespace
}  // namespace Brisol
