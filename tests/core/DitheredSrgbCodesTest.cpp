#include "core/DitheredSrgbCodes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/SrgbTables.h"

namespace Brisol {
namespace {

// What the table stands in for: the exact level with the offset, truncated.
std::uint8_t Exact(double x, int k)
{
    return TruncateLevel(SrgbLevel(x) + k / 64.0);
}

double Ulps(double x, int n)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + static_cast<std::int64_t>(n));
}

// The table answers as the exact level does only if each least value is exactly where the byte
// turns: the values a few units in the last place either side of every one of them decide that.
TEST(DitheredSrgbCodes, EveryLeastValueIsWhereTheExactByteTurns)
{
    const DitheredSrgbCodes& codes = DitheredSrgbCodes::Get();
    for (int code = 1; code <= 255; ++code) {
        for (int k = DitheredSrgbCodes::kLowestOffset; k <= DitheredSrgbCodes::kHighestOffset; ++k) {
            const double least = codes.LeastLinear(code, k);
            ASSERT_GT(least, 0.0) << code << " " << k;
            ASSERT_LT(Exact(Ulps(least, -1), k), code) << code << " " << k;
            ASSERT_GE(Exact(least, k), code) << code << " " << k;
            for (int n = -3; n <= 3; ++n) {
                const double x = Ulps(least, n);
                ASSERT_EQ(codes.Encode(x, k), Exact(x, k)) << code << " " << k << " " << n;
            }
        }
    }
}

TEST(DitheredSrgbCodes, RandomAndSpecialValuesMatchTheExactLevel)
{
    const DitheredSrgbCodes& codes = DitheredSrgbCodes::Get();
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> linear(0.0, 1.0);
    // Evenly over the bit patterns from 1e-7 to 2: as many small values as large ones.
    std::uniform_int_distribution<std::uint64_t> pattern(std::bit_cast<std::uint64_t>(1e-7),
                                                         std::bit_cast<std::uint64_t>(2.0));
    std::uniform_int_distribution<int> offset(DitheredSrgbCodes::kLowestOffset, DitheredSrgbCodes::kHighestOffset);
    for (int i = 0; i < 200000; ++i) {
        const double x = i % 2 == 0 ? linear(random) : std::bit_cast<double>(pattern(random));
        const int k = offset(random);
        ASSERT_EQ(codes.Encode(x, k), Exact(x, k)) << x << " " << k;
    }
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::infinity(),
                               -1.0,
                               -0.0,
                               0.0,
                               std::numeric_limits<double>::denorm_min(),
                               Ulps(kSrgbEncodeThreshold, -1),
                               kSrgbEncodeThreshold,
                               std::nextafter(1.0, 0.0),
                               1.0,
                               std::nextafter(1.0, 2.0),
                               2.0,
                               1e300,
                               std::numeric_limits<double>::infinity()};
    for (const double x : specials) {
        for (int k = DitheredSrgbCodes::kLowestOffset; k <= DitheredSrgbCodes::kHighestOffset; ++k) {
            ASSERT_EQ(codes.Encode(x, k), Exact(x, k)) << x << " " << k;
        }
    }
    EXPECT_EQ(codes.Encode(std::numeric_limits<double>::quiet_NaN(), 31), 0);
    EXPECT_EQ(codes.Encode(1.0, -32), Exact(1.0, -32));
    EXPECT_EQ(codes.Encode(5.0, -32), 255);
}

}  // namespace
}  // namespace Brisol
