#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/KeyedRows.h"

namespace Brisol {
namespace {

constexpr std::uint8_t kKey = 7;

TEST(KeyedRows, VisitsExactlyThePixelsThatDoNotStartWithTheKey)
{
    // Drawn pixels on both sides of the sixteen-pixel runs that are passed over whole, and pixels
    // that share only some bytes with the key.
    struct Pixel {
        int x;
        std::uint8_t blue, green, red;
    };
    struct Case {
        int columns;
        std::vector<Pixel> pixels;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {50, {}, {}},
        {1, {{0, 1, 1, 1}}, {0}},
        {15, {{14, 0, kKey, kKey}}, {14}},
        {16, {{0, 9, 9, 9}, {15, 9, 9, 9}}, {0, 15}},
        {17, {{16, 9, 9, 9}}, {16}},
        {50, {{15, 9, 9, 9}, {16, 9, 9, 9}, {31, 9, 9, 9}, {47, 9, 9, 9}, {49, 9, 9, 9}}, {15, 16, 31, 47, 49}},
        // A key first byte means no drawing, whatever follows it; a run holding it is still read.
        {48, {{20, kKey, 0, 0}, {21, 0, kKey, kKey}}, {21}},
        {48, {{33, kKey, kKey, 0}}, {}},
    };
    for (const Case& test : cases) {
        // One spare pixel of other bytes after the row: nothing beyond the columns is read as drawn.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(test.columns + 1) * 3, kKey);
        row[row.size() - 3] = 1;
        for (const Pixel& p : test.pixels) {
            row[3 * static_cast<std::size_t>(p.x)] = p.blue;
            row[3 * static_cast<std::size_t>(p.x) + 1] = p.green;
            row[3 * static_cast<std::size_t>(p.x) + 2] = p.red;
        }
        std::vector<int> drawn;
        ForEachDrawnPixel(row.data(), test.columns, kKey, [&drawn](int x) { drawn.push_back(x); });
        EXPECT_EQ(drawn, test.drawn) << "columns " << test.columns;
    }
}

}  // namespace
}  // namespace Brisol
