#include "render/PngRowFilter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Brisol {
namespace {

// Of the left, upper and upper-left neighbours, the one nearest to left + upper - upper-left
// (left first, then upper on a tie).
std::uint8_t PaethPredictor(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

}  // namespace

void ApplyPngFilter(PngFilter type, std::span<const std::uint8_t> row, std::span<const std::uint8_t> above,
                    std::size_t pixelBytes, std::uint8_t* out)
{
    const std::size_t n = row.size();
    const std::size_t lead = std::min(pixelBytes, n);
    const std::uint8_t* x = row.data();
    const std::uint8_t* b = above.data();
    switch (type) {
    case PngFilter::kNone:
        std::memcpy(out, x, n);
        return;
    case PngFilter::kSub:
        std::memcpy(out, x, lead);
        for (std::size_t i = lead; i < n; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - x[i - pixelBytes]);
        }
        return;
    case PngFilter::kUp:
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - b[i]);
        }
        return;
    case PngFilter::kAverage:
        for (std::size_t i = 0; i < lead; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - (b[i] >> 1));
        }
        for (std::size_t i = lead; i < n; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - ((x[i - pixelBytes] + b[i]) >> 1));
        }
        return;
    case PngFilter::kPaeth:
        for (std::size_t i = 0; i < lead; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - b[i]);
        }
        for (std::size_t i = lead; i < n; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - PaethPredictor(x[i - pixelBytes], b[i], b[i - pixelBytes]));
        }
        return;
    }
}

std::uint64_t PngFilterCost(std::span<const std::uint8_t> filtered)
{
    std::uint64_t sum = 0;
    for (const std::uint8_t v : filtered) {
        sum += v < 128 ? v : 256u - v;
    }
    return sum;
}

PngRowFilter::PngRowFilter(std::size_t rowBytes, std::size_t pixelBytes)
    : rowBytes_(rowBytes), pixelBytes_(pixelBytes), best_(rowBytes), trial_(rowBytes)
{
}

PngFilter PngRowFilter::Filter(const std::uint8_t* row, const std::uint8_t* above, std::uint8_t* out)
{
    const std::span<const std::uint8_t> current(row, rowBytes_);
    const std::span<const std::uint8_t> previous(above, rowBytes_);
    PngFilter bestType = PngFilter::kNone;
    std::uint64_t bestCost = PngFilterCost(current);
    for (const PngFilter type : {PngFilter::kSub, PngFilter::kUp, PngFilter::kAverage, PngFilter::kPaeth}) {
        ApplyPngFilter(type, current, previous, pixelBytes_, trial_.data());
        const std::uint64_t cost = PngFilterCost(trial_);
        if (cost < bestCost) {
            bestCost = cost;
            bestType = type;
            std::swap(best_, trial_);
        }
    }
    out[0] = static_cast<std::uint8_t>(bestType);
    std::memcpy(out + 1, bestType == PngFilter::kNone ? row : best_.data(), rowBytes_);
    return bestType;
}

}  // namespace Brisol
