#include "render/PngRowFilter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace Brisol {
namespace {

// The prediction of a byte from its left neighbour a, the byte above b and the one above left c
// (0 where the row has no left neighbour).
template <PngFilter Type>
int Predict(int a, int b, int c)
{
    if constexpr (Type == PngFilter::kNone) {
        return 0;
    } else if constexpr (Type == PngFilter::kSub) {
        return a;
    } else if constexpr (Type == PngFilter::kUp) {
        return b;
    } else if constexpr (Type == PngFilter::kAverage) {
        return (a + b) >> 1;
    } else {
        // Of a, b and c, the one nearest to a + b - c (a first, then b on a tie).
        const int pa = std::abs(b - c);
        const int pb = std::abs(a - c);
        const int pc = std::abs(a + b - 2 * c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    }
}

unsigned SignedMagnitude(std::uint8_t v) { return v < 128 ? v : 256u - v; }

// Filters the row into `out` and answers the cost of the filtered bytes. Stops early, with a cost
// of at least `limit`, once the cost reaches `limit` (the rest of `out` is then left as it was).
template <PngFilter Type>
std::uint64_t FilterRow(const std::uint8_t* x, const std::uint8_t* b, std::size_t n, std::size_t pixelBytes,
                        std::uint8_t* out, std::uint64_t limit)
{
    // The cost is checked between runs of this many bytes.
    constexpr std::size_t kRun = 256;
    const std::size_t lead = std::min(pixelBytes, n);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < lead; ++i) {
        out[i] = static_cast<std::uint8_t>(x[i] - Predict<Type>(0, b[i], 0));
        sum += SignedMagnitude(out[i]);
    }
    for (std::size_t i = lead; i < n && sum < limit;) {
        const std::size_t end = std::min(n, i + kRun);
        unsigned run = 0;
        for (; i < end; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - Predict<Type>(x[i - pixelBytes], b[i], b[i - pixelBytes]));
            run += SignedMagnitude(out[i]);
        }
        sum += run;
    }
    return sum;
}

std::uint64_t FilterRow(PngFilter type, const std::uint8_t* x, const std::uint8_t* b, std::size_t n,
                        std::size_t pixelBytes, std::uint8_t* out, std::uint64_t limit)
{
    switch (type) {
    case PngFilter::kNone:
        return FilterRow<PngFilter::kNone>(x, b, n, pixelBytes, out, limit);
    case PngFilter::kSub:
        return FilterRow<PngFilter::kSub>(x, b, n, pixelBytes, out, limit);
    case PngFilter::kUp:
        return FilterRow<PngFilter::kUp>(x, b, n, pixelBytes, out, limit);
    case PngFilter::kAverage:
        return FilterRow<PngFilter::kAverage>(x, b, n, pixelBytes, out, limit);
    case PngFilter::kPaeth:
        return FilterRow<PngFilter::kPaeth>(x, b, n, pixelBytes, out, limit);
    }
    return limit;
}

}  // namespace

void ApplyPngFilter(PngFilter type, std::span<const std::uint8_t> row, std::span<const std::uint8_t> above,
                    std::size_t pixelBytes, std::uint8_t* out)
{
    FilterRow(type, row.data(), above.data(), row.size(), pixelBytes, out, std::numeric_limits<std::uint64_t>::max());
}

std::uint64_t PngFilterCost(std::span<const std::uint8_t> filtered)
{
    std::uint64_t sum = 0;
    for (const std::uint8_t v : filtered) {
        sum += SignedMagnitude(v);
    }
    return sum;
}

PngRowFilter::PngRowFilter(std::size_t rowBytes, std::size_t pixelBytes)
    : rowBytes_(rowBytes), pixelBytes_(pixelBytes), best_(rowBytes), trial_(rowBytes)
{
}

PngFilter PngRowFilter::Filter(const std::uint8_t* row, const std::uint8_t* above, std::uint8_t* out)
{
    PngFilter bestType = PngFilter::kNone;
    std::uint64_t bestCost = PngFilterCost({row, rowBytes_});
    for (const PngFilter type : {PngFilter::kSub, PngFilter::kUp, PngFilter::kAverage, PngFilter::kPaeth}) {
        // A filter that only ties the best so far loses to it: it may stop at the best cost.
        const std::uint64_t cost = FilterRow(type, row, above, rowBytes_, pixelBytes_, trial_.data(), bestCost);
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
