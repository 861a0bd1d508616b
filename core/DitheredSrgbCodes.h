#pragma once
// The byte of a linear value through the exact sRGB level with an ordered-dither offset added,
// TruncateLevel(SrgbLevel(x) + k / 64) for the offsets k / 64, k from -32 to 31, answered without
// a power: the level never decreases as x grows, so the least x of each byte and offset, found
// once from the curve itself, decides every value exactly.
//
// Counted in 1/64 of a code, the offsets and codes line up: byte c is reached at offset k where the
// level reaches the step 64 c - k. One ordered list of those least values (16320 of them) serves
// every offset; a value's byte at offset k is (its step + k) / 64.
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "core/MonotoneSteps.h"

namespace Brisol {

class DitheredSrgbCodes {
public:
    static constexpr int kOffsetSteps = 64;
    static constexpr int kLowestOffset = -32;
    static constexpr int kHighestOffset = 31;

    static constexpr int kSteps = 255 * kOffsetSteps;

    // The process-wide table, made on first use from the built-in steps when they are installed
    // (BuiltTables), else from WorkOutStepKeys; any thread may read it.
    static const DitheredSrgbCodes& Get();

    // The steps found from the curve itself: entry s - 1 is the bits of the least linear value of
    // step s, for the kSteps steps.
    static std::vector<std::uint64_t> WorkOutStepKeys();

    // TruncateLevel(SrgbLevel(x) + k / 64.0), kLowestOffset <= k <= kHighestOffset, for every
    // double x (NaN gives 0).
    std::uint8_t Encode(double x, int k) const
    {
        return static_cast<std::uint8_t>((Step(x) + k - kLowestOffset) / kOffsetSteps);
    }

    // The least linear value whose byte at offset k is `code` or above (code 1 .. 255).
    double LeastLinear(int code, int k) const;

private:
    // From kSteps step keys as WorkOutStepKeys gives them.
    explicit DitheredSrgbCodes(std::span<const std::uint64_t> least);

    // The number of steps that x reaches: 0 .. kSteps.
    int Step(double x) const
    {
        if (!(x >= lowest_)) {
            return 0;  // below the first step, and NaN
        }
        if (x > 1.0) {
            return kSteps;
        }
        return steps_.Step(std::bit_cast<std::uint64_t>(x));
    }

    MonotoneSteps<std::uint64_t> steps_;
    double lowest_ = 0.0;
};

}  // namespace Brisol
