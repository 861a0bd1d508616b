#pragma once
// The mean of nine 8-bit sRGB codes in linear light, in integers: each code decodes to its linear
// light in units of 1 / 214748364, so that nine of them add up in an int, and the sum encodes back
// to the code that EncodeLinearToByte gives for sum / (9 x 214748364), without a power per pixel.
#include <array>
#include <cstdint>

#include "core/MonotoneSteps.h"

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
    std::uint8_t Encode(int sum) const { return static_cast<std::uint8_t>(codes_.Step(sum)); }

    // Entry v: the code of nine codes v, Encode(9 x DecodeTable()[v]).
    const std::array<std::uint8_t, 256>& SameNineCodes() const { return sameNine_; }
    // The least sum that encodes to `code` or above (1 .. 255); above kMaxSum for a code no sum reaches.
    int LeastSumOf(int code) const { return codes_.Least(code); }

private:
    NinthMeanCodes();

    MonotoneSteps<int> codes_;
    std::array<std::uint8_t, 256> sameNine_{};
};

}  // namespace Brisol
