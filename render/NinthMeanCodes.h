#pragma once
// The mean of nine 8-bit sRGB codes in linear light, in integers: each code decodes to its linear
// light in units of 1 / 214748364, so that nine of them add up in an int, and the sum encodes back
// to the code that EncodeLinearToByte gives for sum / (9 x 214748364), without a power per pixel.
#include <array>
#include <cstdint>

namespace Brisol {

class NinthMeanCodes {
public:
    static constexpr int kUnit = 214748364;
    static constexpr int kMaxSum = 9 * kUnit;

    // Entry v: the linear light of code v in units of 1 / kUnit.
    static const std::array<int, 256>& DecodeTable();
    // The process-wide encoder, built on first use; any thread may read it.
    static const NinthMeanCodes& Get();

    // The code of sum / (9 kUnit) for 0 <= sum <= kMaxSum.
    std::uint8_t Encode(int sum) const
    {
        int code = start_[static_cast<std::size_t>(sum >> kBucketBits)];
        while (sum >= least_[static_cast<std::size_t>(code) + 1]) {
            ++code;
        }
        return static_cast<std::uint8_t>(code);
    }

    // The least sum that encodes to `code` or above (1 .. 255); above kMaxSum for a code no sum reaches.
    int LeastSumOf(int code) const { return least_[static_cast<std::size_t>(code)]; }

private:
    static constexpr int kBucketBits = 15;
    NinthMeanCodes();

    // least_[c]: the least sum whose code is c or above; least_[256] stands above every sum.
    std::array<int, 257> least_{};
    // The code of the first sum of each bucket of 2^kBucketBits sums; the encoder never decreases,
    // and a bucket spans less than one code, so a sum's code is this or the next.
    std::array<std::uint8_t, (kMaxSum >> kBucketBits) + 1> start_{};
};

}  // namespace Brisol
