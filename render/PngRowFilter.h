#pragma once
// Adaptive filtering of PNG scanlines: each row is filtered with each of the five filter types and
// the one whose filtered bytes, read as signed values, have the least sum of absolute values is
// kept (the lower type on a tie). A row's choice depends only on the row and the row above it, so
// any run of rows can be filtered on its own once the row above it is known.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Brisol {

enum class PngFilter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// Filters `row` with `type` into `out` (as many bytes as the row), against `above` (the unfiltered
// row above, zeros for the first row); bytes `pixelBytes` apart belong to neighbouring pixels.
void ApplyPngFilter(PngFilter type, std::span<const std::uint8_t> row, std::span<const std::uint8_t> above,
                    std::size_t pixelBytes, std::uint8_t* out);

// The choice's measure of filtered bytes: the sum of their absolute values read as signed bytes.
std::uint64_t PngFilterCost(std::span<const std::uint8_t> filtered);

class PngRowFilter {
public:
    PngRowFilter(std::size_t rowBytes, std::size_t pixelBytes);

    // Writes the scanline of `row` (rowBytes bytes) to `out`: the chosen type, then the filtered
    // bytes (rowBytes + 1 in all). `above` is the unfiltered row above, zeros for the first row.
    PngFilter Filter(const std::uint8_t* row, const std::uint8_t* above, std::uint8_t* out);

private:
    std::size_t rowBytes_;
    std::size_t pixelBytes_;
    std::vector<std::uint8_t> best_;
    std::vector<std::uint8_t> trial_;
};

}  // namespace Brisol
