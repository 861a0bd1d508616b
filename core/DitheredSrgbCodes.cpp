#include "core/DitheredSrgbCodes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "core/BuiltTables.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

constexpr int kCodes = 255;

std::uint64_t Bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// Step s (1 .. kSteps) is byte c at offset k with s = 64 c - k + kLowestOffset.
int StepOf(int code, int k)
{
    return DitheredSrgbCodes::kOffsetSteps * code - k + DitheredSrgbCodes::kLowestOffset;
}

// The linear value whose exact level is about `level`: the inverse of the curve, a few units in
// the last place off, as a starting point for the search.
double ApproximateLinear(double level)
{
    const double encoded = (level - 0.5) / 255.0;
    if (encoded < 12.92 * kSrgbEncodeThreshold) {
        return std::max(0.0, encoded / 12.92);
    }
    return std::pow((encoded + 0.055) / 1.055, 2.4);
}

}  // namespace

const DitheredSrgbCodes& DitheredSrgbCodes::Get()
{
    static const DitheredSrgbCodes codes = [] {
        const BuiltTables* built = InstalledBuiltTables();
        if (built != nullptr && built->srgbStepKeys.size() == static_cast<std::size_t>(kSteps)) {
            return DitheredSrgbCodes(built->srgbStepKeys);
        }
        return DitheredSrgbCodes(WorkOutStepKeys());
    }();
    return codes;
}

std::vector<std::uint64_t> DitheredSrgbCodes::WorkOutStepKeys()
{
    // Every step is reached within (0, 1]: the level is 0.5 at 0 and 255.5 above 1. The search runs
    // over the bit patterns of non-negative doubles, which order as the values do; it ends at the
    // least double above 1, where every byte is 255.
    const std::uint64_t top = Bits(std::nextafter(1.0, 2.0));
    std::vector<std::uint64_t> least(static_cast<std::size_t>(kSteps));
    std::uint64_t previous = Bits(0.0);
    for (int code = 1; code <= kCodes; ++code) {
        for (int k = kHighestOffset; k >= kLowestOffset; --k) {
            const double offset = static_cast<double>(k) / kOffsetSteps;
            const auto reaches = [code, offset](std::uint64_t bits) {
                return TruncateLevel(SrgbLevel(std::bit_cast<double>(bits)) + offset) >= code;
            };
            const double guess = ApproximateLinear(code - offset);
            previous = LeastReaching(previous, top, Bits(guess), reaches);
            least[static_cast<std::size_t>(StepOf(code, k) - 1)] = previous;
        }
    }
    return least;
}

DitheredSrgbCodes::DitheredSrgbCodes(std::span<const std::uint64_t> least)
    : steps_(least, least.front(), Bits(1.0)), lowest_(std::bit_cast<double>(least.front()))
{
}

double DitheredSrgbCodes::LeastLinear(int code, int k) const
{
    return std::bit_cast<double>(steps_.Least(StepOf(code, k)));
}

}  // namespace Brisol
