/*
 * Checks the two resampling tables: the integer Lanczos weights, filled by InitResampleTables, at
 * the kernel's centre, zeros and lobes, and the decode table against SrgbDecode.
 */
#include <gtest/gtest.h>

#include "core/ResampleTables.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

TEST(ResampleTables, LanczosWeightsFollowTheKernelAndEndInItsZero)
{
    InitResampleTables();
    const auto& w = LanczosWeightTable();
    EXPECT_EQ(w[0], 100);
    EXPECT_EQ(w[52], 0) << "r = 1 is the kernel's first zero (up to the table's step)";
    EXPECT_EQ(w[208], 0) << "r = 2";
    EXPECT_GT(w[300], 0) << "the third lobe is positive";
    EXPECT_EQ(w[469], 0) << "r >= 3 is outside the kernel";
    EXPECT_EQ(w[500], 0);
    EXPECT_EQ(w[13], 61);
    EXPECT_EQ(w[100], -15) << "the second lobe is negative";
}

TEST(ResampleTables, DecodeTableIsTheSrgbCurveInSinglePrecision)
{
    const auto& table = ResampleDecodeTable();
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[255], 1.0f);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Each entry must equal the double-precision curve at i/255 rounded to float, so the table
        // and SrgbDecode cannot drift apart.
        EXPECT_EQ(table[i], static_cast<float>(SrgbDecode(static_cast<double>(i) / 255.0)));
    }
}

}  // namespace
}  // namespace Brisol
