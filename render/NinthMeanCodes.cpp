#include "render/NinthMeanCodes.h"

#include <limits>

#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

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
    // Each code's least sum by bisection between the previous code's and the top.
    least_[0] = 0;
    least_[256] = std::numeric_limits<int>::max();
    for (int code = 1; code < 256; ++code) {
        int low = least_[static_cast<std::size_t>(code) - 1];
        int high = kMaxSum + 1;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (EncodeLinearToByte(middle * kNinth) >= code) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        least_[static_cast<std::size_t>(code)] = low;
    }
    int code = 0;
    for (std::size_t bucket = 0; bucket < start_.size(); ++bucket) {
        const int first = static_cast<int>(bucket << kBucketBits);
        while (first >= least_[static_cast<std::size_t>(code) + 1]) {
            ++code;
        }
        start_[bucket] = static_cast<std::uint8_t>(code);
    }
}

}  // namespace Brisol
