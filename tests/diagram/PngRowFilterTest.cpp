/*
 * Checks the PNG row filters: ApplyPngFilter through Filtered, PngFilterCost, and PngRowFilter's
 * choice of filter per row. Unfilter applies the decoder's reconstruction rule independently, so
 * each filtered row must rebuild to the original. PngFilterCost sums each byte's magnitude read as
 * signed. PngRowFilter::Filter must pick the filter of least cost, prefer the lower type on a tie,
 * and write the type byte before the filtered bytes. Noise gives bytes that repeat from their
 * seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "render/PngRowFilter.h"

namespace Brisol {
namespace {

// Three bytes per pixel: the left neighbour of byte i is byte i - 3.
constexpr std::size_t kRgb = 3;
// The filters are listed in type order, which the tie checks rely on when comparing types with <.
const PngFilter kAllFilters[] = {PngFilter::kNone, PngFilter::kSub, PngFilter::kUp, PngFilter::kAverage,
                                 PngFilter::kPaeth};

// The row back from its filtered bytes, as a decoder rebuilds it.
std::vector<std::uint8_t> Unfilter(PngFilter type, const std::vector<std::uint8_t>& filtered,
                                   const std::vector<std::uint8_t>& above)
{
    // Bytes are rebuilt left to right, because Sub, Average and Paeth predict from bytes already
    // rebuilt in this row.
    std::vector<std::uint8_t> row(filtered.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The first pixel has no left or upper-left neighbour, so both count as 0.
        const int a = i >= kRgb ? row[i - kRgb] : 0;
        const int b = above[i];
        const int c = i >= kRgb ? above[i - kRgb] : 0;
        int predicted = 0;
        switch (type) {
        case PngFilter::kNone:
            break;
        case PngFilter::kSub:
            predicted = a;
            break;
        case PngFilter::kUp:
            predicted = b;
            break;
        case PngFilter::kAverage:
            // Integer division floors the average; a = 9 and b = 250 predict 129.
            predicted = (a + b) / 2;
            break;
        case PngFilter::kPaeth: {
            // Paeth picks whichever of a, b and c is nearest to a + b - c, preferring a, then b,
            // on ties. With a = 10, b = 20 and c = 15, p = 15 and pc = 0, so c is chosen.
            const int p = a + b - c;
            const int pa = std::abs(p - a);
            const int pb = std::abs(p - b);
            const int pc = std::abs(p - c);
            predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            break;
        }
        }
        // The sum wraps modulo 256; filtered 200 plus predicted 100 gives 44.
        row[i] = static_cast<std::uint8_t>(filtered[i] + predicted);
    }
    return row;
}

std::vector<std::uint8_t> Noise(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) {
        // Only the low 8 bits of each draw are kept, and a fixed seed gives the same bytes on
        // every run.
        b = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

std::vector<std::uint8_t> Filtered(PngFilter type, const std::vector<std::uint8_t>& row,
                                   const std::vector<std::uint8_t>& above)
{
    // ApplyPngFilter writes only the filtered bytes, with no type byte, so the output is as long
    // as the row.
    std::vector<std::uint8_t> out(row.size());
    ApplyPngFilter(type, row, above, kRgb, out.data());
    return out;
}

TEST(PngRowFilter, EveryFilterIsUndoneByTheDecoderRule)
{
    // Bytes near 0 and 255 wrap around; rows shorter than a pixel have no left neighbour at all.
    const struct {
        std::vector<std::uint8_t> row;
        std::vector<std::uint8_t> above;
    } cases[] = {{Noise(300, 1), Noise(300, 2)},
                 {std::vector<std::uint8_t>(30, 255), std::vector<std::uint8_t>(30, 0)},
                 {std::vector<std::uint8_t>(30, 0), std::vector<std::uint8_t>(30, 255)},
                 {{200}, {17}},
                 {{9, 250}, {250, 9}},
                 {Noise(7, 3), Noise(7, 4)}};
    for (const auto& c : cases) {
        for (const PngFilter type : kAllFilters) {
            EXPECT_EQ(Unfilter(type, Filtered(type, c.row, c.above), c.above), c.row)
                << "type " << static_cast<int>(type) << ", " << c.row.size() << " bytes";
        }
    }
}

TEST(PngRowFilter, CostReadsBytesAsSigned)
{
    // A byte is its distance from 0 modulo 256: 128 counts as 128, 129 as 127 and 255 as 1, for a
    // total of 384. An empty row costs 0.
    EXPECT_EQ(PngFilterCost(std::vector<std::uint8_t>{0, 1, 127, 128, 129, 255}), 0u + 1 + 127 + 128 + 127 + 1);
    EXPECT_EQ(PngFilterCost(std::vector<std::uint8_t>{}), 0u);
}

TEST(PngRowFilter, EachRowTakesTheFilterOfLeastSumAndTheLowerTypeOnATie)
{
    const std::size_t n = 60;
    std::vector<std::uint8_t> flat(n, 77);
    std::vector<std::uint8_t> ramp(n);
    std::vector<std::uint8_t> rampAbove(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Each pixel is 2 above the previous one in all three channels, so Sub leaves small steps.
        // Up leaves a constant -50, which costs 50 per byte.
        ramp[i] = static_cast<std::uint8_t>(10 + 2 * (i / kRgb));
        rampAbove[i] = static_cast<std::uint8_t>(ramp[i] + 50);
    }
    // Steps of 89 or 111 between neighbours, so that the upper byte is the Paeth prediction.
    std::vector<std::uint8_t> pattern(n);
    std::vector<std::uint8_t> lifted(n);
    for (std::size_t i = 0; i < n; ++i) {
        pattern[i] = static_cast<std::uint8_t>(20 + i * 37 % 200);
        // Each byte is exactly 3 above the pattern byte above it, so Up gives all 3s.
        lifted[i] = static_cast<std::uint8_t>(pattern[i] + 3);
    }
    // A row halfway between its left neighbour and the row above: only the average predicts it.
    std::vector<std::uint8_t> halfway(n);
    const std::vector<std::uint8_t> high = Noise(n, 6);
    std::vector<std::uint8_t> averageAbove(n);
    for (std::size_t i = 0; i < n; ++i) {
        averageAbove[i] = static_cast<std::uint8_t>(high[i] | 1);
        const int left = i >= kRgb ? halfway[i - kRgb] : 0;
        // Each byte is the floored average of its left neighbour and the byte above, so the
        // Average filter leaves all zeros.
        halfway[i] = static_cast<std::uint8_t>((left + averageAbove[i]) / 2);
    }
    const std::vector<std::uint8_t> zeros(n, 0);
    const struct {
        const char* name;
        std::vector<std::uint8_t> row;
        std::vector<std::uint8_t> above;
        PngFilter expected;
    } cases[] = {
        {"flat under zeros: Sub and Paeth tie, Sub is lower", flat, zeros, PngFilter::kSub},
        {"flat under itself", flat, flat, PngFilter::kUp},
        {"horizontal ramp under a brighter ramp", ramp, rampAbove, PngFilter::kSub},
        {"vertical ramp over a pattern: Up and Paeth tie", lifted, pattern, PngFilter::kUp},
        {"halfway between left and above", halfway, averageAbove, PngFilter::kAverage},
        {"all zeros: every filter gives zeros", zeros, zeros, PngFilter::kNone},
    };
    // One filter object serves every case; its output is n + 1 bytes, with the type in out[0].
    PngRowFilter filter(n, kRgb);
    std::vector<std::uint8_t> out(n + 1);
    for (const auto& c : cases) {
        EXPECT_EQ(filter.Filter(c.row.data(), c.above.data(), out.data()), c.expected) << c.name;
        EXPECT_EQ(out[0], static_cast<std::uint8_t>(c.expected)) << c.name;
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 1, out.end()), Filtered(c.expected, c.row, c.above))
            << c.name;
    }
}

TEST(PngRowFilter, NoiseTakesWhicheverFilterSumsLeast)
{
    const std::size_t n = 3 * 101;
    PngRowFilter filter(n, kRgb);
    std::vector<std::uint8_t> out(n + 1);
    for (unsigned seed = 10; seed < 30; ++seed) {
        // Noise mixed with a smooth part so that different rows prefer different filters.
        std::vector<std::uint8_t> row = Noise(n, seed);
        const std::vector<std::uint8_t> above = Noise(n, seed + 100);
        for (std::size_t i = 0; i < n; ++i) {
            // Odd seeds sit a few steps above the row above, which favours Up. Even seeds follow a
            // ramp along the row plus small noise, which favours a left-based filter.
            row[i] = static_cast<std::uint8_t>(seed % 2 ? above[i] + (row[i] & 7) : i + (row[i] & 15));
        }
        const PngFilter chosen = filter.Filter(row.data(), above.data(), out.data());
        const std::uint64_t chosenCost = PngFilterCost(Filtered(chosen, row, above));
        // The bytes actually written must cost the same as the chosen filter applied alone.
        EXPECT_EQ(PngFilterCost(std::vector<std::uint8_t>(out.begin() + 1, out.end())), chosenCost);
        for (const PngFilter type : kAllFilters) {
            const std::uint64_t cost = PngFilterCost(Filtered(type, row, above));
            // A lower type must cost strictly more, or the tie rule would have chosen it; higher
            // types may only tie or cost more.
            if (type < chosen) {
                EXPECT_GT(cost, chosenCost) << "seed " << seed << " type " << static_cast<int>(type);
            } else {
                EXPECT_GE(cost, chosenCost) << "seed " << seed << " type " << static_cast<int>(type);
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
