/*
 * Checks MakeBradfordMatrix, which builds a 3 × 3 matrix adapting one white point to another. The
 * whites are one-row matrices of X, Y and Z. The tests cover the D65-to-D50 case against published
 * values, the identity for equal whites, and the zeroed result for a degenerate or wrongly shaped
 * white.
 */
#include <gtest/gtest.h>

#include "core/BradfordMatrix.h"

namespace Brisol {
namespace {

MMatrixUt White(double x, double y, double z)
{
    MMatrixUt white;
    white.SetSize(3, 1);
    white(0, 0) = x;
    white(0, 1) = y;
    white(0, 2) = z;
    return white;
}

TEST(BradfordMatrix, AdaptsD65ToD50AsTheTransposedMatrix)
{
    const double expectedA[3][3] = {{1.0478112, 0.0228866, -0.0501270},
                                    {0.0295424, 0.9904844, -0.0170491},
                                    {-0.0092345, 0.0150436, 0.7521316}};
    MMatrixUt result;
    // The first white is D65 and the second is D50.
    ASSERT_TRUE(MakeBradfordMatrix(White(0.95047, 1, 1.08883), White(0.96422, 1, 0.82521), result));
    ASSERT_EQ(result.Rows(), 3);
    ASSERT_EQ(result.Columns(), 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The result is the transpose of the tabled matrix, so indexes are swapped in the
            // comparison.
            EXPECT_NEAR(result(j, i), expectedA[i][j], 1e-6) << i << ", " << j;
        }
    }
    // A row vector of the first white times the result is the second white.
    MMatrixUt adapted;
    // Premultiplying by the source white as a row vector must give the target white, which fixes
    // the row-vector convention of the result.
    ASSERT_TRUE(result.PreMultiply(White(0.95047, 1, 1.08883), adapted));
    EXPECT_NEAR(adapted(0, 0), 0.96422, 1e-12);
    EXPECT_NEAR(adapted(0, 1), 1.0, 1e-12);
    EXPECT_NEAR(adapted(0, 2), 0.82521, 1e-12);
}

TEST(BradfordMatrix, SameWhiteGivesTheIdentity)
{
    MMatrixUt result;
    ASSERT_TRUE(MakeBradfordMatrix(White(0.96422, 1, 0.82521), White(0.96422, 1, 0.82521), result));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(result(i, j), i == j ? 1.0 : 0.0, 1e-12);
        }
    }
}

TEST(BradfordMatrix, ZeroConeResponseOrWrongShapeGivesAZeroMatrix)
{
    MMatrixUt notAWhite;
    notAWhite.Set3x3(1, 0, 0, 0, 1, 0, 0, 0, 1);
    const MMatrixUt badFirstWhites[] = {White(0, 0, 0), notAWhite};
    for (const MMatrixUt& first : badFirstWhites) {
        MMatrixUt result;
        // The result is pre-filled with 7s to show that a failure overwrites it with a 3 × 3 zero
        // matrix.
        result.Set3x3(7, 7, 7, 7, 7, 7, 7, 7, 7);
        EXPECT_FALSE(MakeBradfordMatrix(first, White(0.96422, 1, 0.82521), result));
        ASSERT_EQ(result.Rows(), 3);
        ASSERT_EQ(result.Columns(), 3);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(result(i, j), 0.0);
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
