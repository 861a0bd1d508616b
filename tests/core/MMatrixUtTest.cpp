/*
 * Checks MMatrixUt, a matrix of doubles indexed (row, column) and sized by SetSize(columns, rows).
 * Make fills one from values given in row order. Resizing keeps the contents only when the size is
 * unchanged. PreMultiply writes other × this into a result. Invert works in place and answers the
 * determinant, or 0 for singular or non-square input, leaving the entries as they were.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/MMatrixUt.h"

namespace Brisol {
namespace {

MMatrixUt Make(int rows, int columns, std::initializer_list<double> rowOrder)
{
    MMatrixUt m;
    // SetSize takes columns first, the reverse of this helper's argument order.
    EXPECT_TRUE(m.SetSize(columns, rows));
    auto value = rowOrder.begin();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Values are taken left to right, row by row; the list must hold rows × columns of
            // them.
            m(r, c) = *value++;
        }
    }
    return m;
}

void ExpectMatrixNear(const MMatrixUt& actual, const MMatrixUt& expected, double tolerance)
{
    ASSERT_EQ(actual.Rows(), expected.Rows());
    ASSERT_EQ(actual.Columns(), expected.Columns());
    for (int r = 0; r < actual.Rows(); ++r) {
        for (int c = 0; c < actual.Columns(); ++c) {
            EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << "at (" << r << ", " << c << ")";
        }
    }
}

TEST(MMatrixUt, SetSizeTakesColumnsFirstAndKeepsContentsOnlyWhenUnchanged)
{
    MMatrixUt m;
    ASSERT_TRUE(m.SetSize(3, 2));
    EXPECT_EQ(m.Rows(), 2);
    EXPECT_EQ(m.Columns(), 3);
    m(1, 2) = 5.0;
    EXPECT_TRUE(m.SetSize(3, 2));
    EXPECT_EQ(m(1, 2), 5.0);

    // A refused resize keeps both the size and the contents.
    EXPECT_FALSE(m.SetSize(INT_MAX, INT_MAX)) << "a size beyond memory is refused";
    EXPECT_EQ(m.Rows(), 2);
    EXPECT_EQ(m(1, 2), 5.0);

    // A negative size is refused too, but it leaves the matrix 0 × 0 instead of as it was.
    EXPECT_FALSE(m.SetSize(-1, 2));
    EXPECT_EQ(m.Rows(), 0);
    EXPECT_EQ(m.Columns(), 0);
}

TEST(MMatrixUt, PreMultiplyNeedsMatchingSizesAndMayWriteOverAnOperand)
{
    const MMatrixUt column = Make(3, 1, {1, 2, 3});
    const MMatrixUt a = Make(2, 3, {1, 0, 1, 2, 1, 0});
    MMatrixUt product;
    // The 2×3 matrix times the 3×1 column gives (1+3, 2+2) = (4, 4).
    ASSERT_TRUE(column.PreMultiply(a, product));
    ExpectMatrixNear(product, Make(2, 1, {4, 4}), 0.0);

    MMatrixUt untouched = Make(1, 1, {9});
    // A 2×2 matrix cannot premultiply a 3×1 one, and the result is not touched.
    EXPECT_FALSE(column.PreMultiply(Make(2, 2, {1, 2, 3, 4}), untouched));
    EXPECT_EQ(untouched(0, 0), 9.0);

    MMatrixUt square = Make(2, 2, {1, 2, 3, 4});
    // The product is found in full before the result is written, so squaring in place gives
    // [[7,10],[15,22]].
    ASSERT_TRUE(square.PreMultiply(square, square));
    ExpectMatrixNear(square, Make(2, 2, {7, 10, 15, 22}), 0.0);
}

TEST(MMatrixUt, InvertAnswersTheDeterminant)
{
    MMatrixUt diagonal = Make(2, 2, {2, 0, 0, 4});
    EXPECT_DOUBLE_EQ(diagonal.Invert(), 8.0);
    ExpectMatrixNear(diagonal, Make(2, 2, {0.5, 0, 0, 0.25}), 0.0);

    MMatrixUt swap = Make(2, 2, {0, 1, 1, 0});
    EXPECT_DOUBLE_EQ(swap.Invert(), -1.0) << "a zero first pivot needs a row exchange, not a refusal";
    ExpectMatrixNear(swap, Make(2, 2, {0, 1, 1, 0}), 0.0);

    MMatrixUt empty;
    // An empty matrix answers 1, the determinant of a 0 × 0 matrix.
    EXPECT_EQ(empty.Invert(), 1.0);
}

TEST(MMatrixUt, InvertOfAGeneralMatrixGivesTheIdentityBack)
{
    const MMatrixUt original = Make(3, 3, {0, 2, 1, 1, 0, 3, 4, -1, 0.5});
    MMatrixUt inverse = original;
    // Expanding along the first row: 0 - 2(0.5 - 12) + (-1 - 0) = 22.
    EXPECT_NEAR(inverse.Invert(), 22.0, 1e-12);
    MMatrixUt product;
    ASSERT_TRUE(inverse.PreMultiply(original, product));
    ExpectMatrixNear(product, Make(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), 1e-14);
}

TEST(MMatrixUt, SingularOrNonSquareMatricesAnswerZeroAndStayUnchanged)
{
    const double nan = 0.0 / 0.0;
    const MMatrixUt cases[] = {
        Make(2, 2, {1, 2, 2, 4}),
        Make(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}),  // singular, though rounding leaves a tiny pivot
        Make(2, 2, {0, 0, 0, 0}),
        Make(2, 2, {nan, 1, 1, 1}),
        Make(2, 3, {1, 0, 0, 0, 1, 0}),
    };
    for (const MMatrixUt& original : cases) {
        MMatrixUt m = original;
        EXPECT_EQ(m.Invert(), 0.0);
        for (int r = 0; r < m.Rows(); ++r) {
            for (int c = 0; c < m.Columns(); ++c) {
                // NaN never equals itself, so the second test accepts an entry that is still NaN.
                EXPECT_TRUE(m(r, c) == original(r, c) || (m(r, c) != m(r, c)));
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
