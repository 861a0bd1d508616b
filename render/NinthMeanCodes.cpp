/*
 * Builds, once per process, the integer decode table, the step function that maps a sum of nine
 * decoded codes back to a code, and a shortcut table for blocks of nine equal codes.
 */
#include "render/NinthMeanCodes.h"

#include <vector>

#include "core/DitheredSrgbCodes.h"
#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

// The linear light of one sum unit: sum x kNinth is the mean, sum / (9 kUnit).
constexpr double kNinth = 1.0 / (9.0 * NinthMeanCodes::kUnit);

}  // namespace

const std::array<int, 256>& NinthMeanCodes::DecodeTable()
{
    static const auto table = [] {
        std::array<int, 256> entries{};
        const auto& decode = SrgbDecodeTable();
        for (std::size_t v = 0; v < 256; ++v) {
            entries[v] = SaturatedRound(decode[v] * kUnit);
        }
        return entries;
    }();
    return table;
}

const NinthMeanCodes& NinthMeanCodes::Get()
{
    static const NinthMeanCodes codes;
    return codes;
}

NinthMeanCodes::NinthMeanCodes()
{
    // A sum reaches a code where its linear light reaches the code's least linear value.
    const DitheredSrgbCodes& srgb = DitheredSrgbCodes::Get();
    std::vector<int> least(255);
    int previous = 0;
    for (int code = 1; code < 256; ++code) {
        const double threshold = srgb.LeastLinear(code, 0);
        // Searches up to kMaxSum + 1 for the least sum whose mean meets this code's threshold,
        // passing the previous code's answer as the start.
        previous = LeastReaching(previous, kMaxSum + 1, SaturatedInt(threshold / kNinth),
                                 [threshold](int sum) { return sum * kNinth >= threshold; });
        least[static_cast<std::size_t>(code) - 1] = previous;
    }
    codes_ = MonotoneSteps<int>(least, 0, kMaxSum);
    const std::array<int, 256>& decode = DecodeTable();
    // A shortcut for uniform blocks: nine equal codes v add up to 9 x decode[v].
    for (std::size_t v = 0; v < sameNine_.size(); ++v) {
        sameNine_[v] = Encode(9 * decode[v]);
    }
}

}  // namespace Brisol
