/*
 * Checks SolveLinear3x3 and DecomposeLU3x3. SolveLinear3x3 takes a 3×3 matrix as nine values,
 * column after column, plus a right-hand side. DecomposeLU3x3 factors the rows in place and
 * records their order in a Permutation3. When the solver fails, it returns false and sets every
 * unknown to 1.
 */
#include <gtest/gtest.h>

#include "core/LinearSolve3x3.h"

namespace Brisol {
namespace {

TEST(SolveLinear3x3, SolvesASystemGivenByColumns)
{
    // A = [[0, 2, 1], [1, 0, 3], [4, -1, 0.5]] (a zero first pivot); A (1, -2, 3) = (-1, 10, 7.5).
    const std::array<double, 9> columns = {0, 1, 4, 2, 0, -1, 1, 3, 0.5};
    std::array<double, 3> x{};
    ASSERT_TRUE(SolveLinear3x3({-1, 10, 7.5}, columns, x));
    EXPECT_NEAR(x[0], 1.0, 1e-14);
    EXPECT_NEAR(x[1], -2.0, 1e-14);
    EXPECT_NEAR(x[2], 3.0, 1e-14);
}

TEST(SolveLinear3x3, RowScalingKeepsBadlyScaledRowsSolvable)
{
    // The diagonal is 1e-20, 1, 1e20. Scaled by its largest entry, each row has pivot 1, so none
    // looks singular.
    const std::array<double, 9> columns = {1e-20, 0, 0, 0, 1, 0, 0, 0, 1e20};
    std::array<double, 3> x{};
    ASSERT_TRUE(SolveLinear3x3({2e-20, 3, 4e20}, columns, x));
    EXPECT_NEAR(x[0], 2.0, 1e-14);
    EXPECT_NEAR(x[1], 3.0, 1e-14);
    EXPECT_NEAR(x[2], 4.0, 1e-14);
}

TEST(SolveLinear3x3, SingularSystemsGiveOnesAndFalse)
{
    const std::array<double, 9> singular[] = {
        {0, 0, 0, 1, 2, 3, 4, 5, 6},        // a zero column
        {1, 2, 3, 2, 4, 6, 0, 1, 1},        // two proportional columns
        {1, 4, 7, 2, 5, 8, 3, 6, 9},        // rank 2 with a rounding-sized last pivot
        {1, 0, 0, 0, 0, 0, 0, 0, 1},        // a zero row
    };
    for (const auto& columns : singular) {
        std::array<double, 3> x{};
        EXPECT_FALSE(SolveLinear3x3({1, 2, 3}, columns, x));
        // The unknowns start at 0 and read 1 afterwards, so a refusal overwrites them.
        EXPECT_EQ(x, (std::array<double, 3>{1, 1, 1}));
    }
}

TEST(DecomposeLU3x3, KeepsRowsInPlaceAndOrdersThemByScaledPivots)
{
    Rows3x3 a = {{{1, 2, 3}, {10, 0, 1}, {0, 5, 1}}};
    Permutation3 permutation{};
    ASSERT_TRUE(DecomposeLU3x3(a, permutation));
    // The scaled first pivots are 1/3, 10/10 = 1 and 0, so row 1 leads. Row 0 becomes (2, 2.9)
    // after elimination, giving 2/3 against row 2's 5/5, so row 2 comes next.
    EXPECT_EQ(permutation, (Permutation3{1, 2, 0}));
    EXPECT_EQ(a[1][0], 10.0) << "the pivot row keeps its values";
    EXPECT_DOUBLE_EQ(a[0][0], 0.1) << "an eliminated element holds its multiplier";
}

}  // namespace
}  // namespace Brisol
