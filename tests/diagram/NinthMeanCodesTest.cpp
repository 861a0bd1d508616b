#include "render/NinthMeanCodes.h"

#include <gtest/gtest.h>

#include <random>

#include "core/SrgbTables.h"

namespace Brisol {
namespace {

// The exact encoder, power and all.
std::uint8_t Direct(int sum)
{
    return TruncateLevel(SrgbLevel(sum / (9.0 * NinthMeanCodes::kUnit)));
}

// The table must answer every sum as the encoder itself does. The encoder never decreases, so the
// sums around each code's least sum decide it; a random sweep and the ends guard the rest.
TEST(NinthMeanCodes, EncodesEverySumAsTheEncoderDoes)
{
    const NinthMeanCodes& codes = NinthMeanCodes::Get();
    for (int code = 1; code < 256; ++code) {
        const int least = codes.LeastSumOf(code);
        ASSERT_LE(least, NinthMeanCodes::kMaxSum) << code;
        for (int sum = std::max(0, least - 2); sum <= std::min(NinthMeanCodes::kMaxSum, least + 2); ++sum) {
            ASSERT_EQ(codes.Encode(sum), Direct(sum)) << "sum " << sum;
        }
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any(0, NinthMeanCodes::kMaxSum);
    for (int i = 0; i < 200000; ++i) {
        const int sum = any(random);
        ASSERT_EQ(codes.Encode(sum), Direct(sum)) << "sum " << sum;
    }
    EXPECT_EQ(codes.Encode(0), 0);
    EXPECT_EQ(codes.Encode(NinthMeanCodes::kMaxSum), 255);
}

// Nine equal codes average to that code.
TEST(NinthMeanCodes, NineEqualCodesKeepTheirCode)
{
    const auto& decode = NinthMeanCodes::DecodeTable();
    for (int v = 0; v < 256; ++v) {
        EXPECT_EQ(NinthMeanCodes::Get().Encode(9 * decode[static_cast<std::size_t>(v)]), v);
    }
}

}  // namespace
}  // namespace Brisol
