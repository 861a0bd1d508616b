/*
 * Checks the sRGB conversions: encoding a linear value to an 8-bit code with clamping and
 * rounding, the 256-entry decode table, and which formula each threshold constant falls under.
 * BuildSrgbTables runs before the first encode in this file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/SrgbTables.h"

namespace Brisol {
namespace {

TEST(SrgbTables, EncodeLinearToByteClampsAndRoundsHalfUp)
{
    BuildSrgbTables();
    struct Case {
        double linear;
        int code;
    };
    // Values below 0, and NaN, encode to 0 and values above 1 to 255; linear 0.5 gives code 188.
    const Case cases[] = {
        {-0.1, 0}, {0.0, 0}, {1.2, 255}, {1.0, 255}, {0.5, 188}, {0.0031308, 10},
        // 12.92 * 0.003 * 255 = 9.8838: the linear branch, rounded up.
        {0.003, 10}, {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeLinearToByte(c.linear), c.code) << c.linear;
    }
}

TEST(SrgbTables, DecodeTableRoundTripsEveryCode)
{
    const auto& table = SrgbDecodeTable();
    EXPECT_EQ(table[0], 0.0);
    EXPECT_EQ(table[255], 1.0);
    // 10/255 = 0.0392157 is still below the decoding threshold 0.03928: the linear branch.
    EXPECT_DOUBLE_EQ(table[10], 10.0 / 255.0 / 12.92);
    EXPECT_DOUBLE_EQ(table[128], std::pow((128.0 / 255.0 + 0.055) / 1.055, 2.4));
    // Every code decoded through the table and encoded again gives itself back, so the encoder's
    // rounding agrees with the table at all 256 codes.
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(EncodeLinearToByte(table[static_cast<std::size_t>(i)]), i) << i;
    }
}

TEST(SrgbTables, ThresholdsBelongToTheirBranches)
{
    // Each threshold value takes the linear segment when decoding but the power segment when
    // encoding, while 0.003, just below the encode threshold, stays linear.
    EXPECT_DOUBLE_EQ(SrgbDecode(kSrgbDecodeThreshold), kSrgbDecodeThreshold / 12.92);
    EXPECT_DOUBLE_EQ(SrgbEncode(kSrgbEncodeThreshold), 1.055 * std::pow(kSrgbEncodeThreshold, 1.0 / 2.4) - 0.055);
    EXPECT_DOUBLE_EQ(SrgbEncode(0.003), 12.92 * 0.003);
}

}  // namespace
}  // namespace Brisol
