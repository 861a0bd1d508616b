// Reductions of a picture that comes in bands of rows: every filter makes the same bytes from
// bands of any height as from the whole picture, reading no row before the one it says it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "render/Bitmap2DC.h"
#include "render/PictureReduction.h"

namespace Brisol {
namespace {

using Filter = PictureReduction::Filter;
using Kind = PictureReduction::Kind;

// Noise with runs of one colour, so that the 3:1 mean meets both its plain and its mixed blocks.
void PaintNoise(Bitmap24& image, unsigned seed)
{
    std::mt19937 random(seed);
    for (int y = 0; y < image.Height(); ++y) {
        std::uint8_t* row = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            if (x > 0 && random() % 3 != 0) {
                std::copy_n(row + 3 * (x - 1), 3, row + 3 * x);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                row[3 * x + c] = static_cast<std::uint8_t>(random());
            }
        }
    }
}

std::vector<std::uint8_t> Bytes(const Bitmap24& image)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < image.Height(); ++y) {
        bytes.insert(bytes.end(), image.Row(y), image.Row(y) + 3 * image.Width());
    }
    return bytes;
}

// Feeds `source` to the reduction through bands of `rows` rows as a window moving down would: each
// band starts at the first row still needed, its rows outside the band poisoned, so that a read
// outside the band shows.
std::vector<std::uint8_t> ReduceInBands(const Bitmap24& source, Kind kind, int rows)
{
    PictureReduction reduction(kind, source.Width(), source.Height());
    Bitmap24 output;
    EXPECT_TRUE(reduction.Start(output));
    Bitmap24 band(source.Width(), rows);
    while (!reduction.Done()) {
        const int top = reduction.FirstRowNeeded();
        const int end = std::min(source.Height(), top + rows);
        band.FillBytes(0xA5);
        for (int y = top; y < end; ++y) {
            std::copy_n(source.Row(y), 3 * source.Width(), band.Row(y - top));
        }
        reduction.Take(band, top, end, output);
        if (!reduction.Done() && reduction.FirstRowNeeded() <= top) {
            ADD_FAILURE() << "no progress from row " << top << " with bands of " << rows;
            break;
        }
    }
    return Bytes(output);
}

TEST(PictureReduction, BandsOfAnyHeightMakeTheWholePicturesBytes)
{
    const Kind kinds[] = {{Filter::Copy, 1},        {Filter::ByteMean2, 2}, {Filter::LinearMean2, 2},
                          {Filter::LinearMean3, 3}, {Filter::Lanczos, 2},   {Filter::Lanczos, 3}};
    Bitmap24 source(61, 97);
    PaintNoise(source, 7);
    for (const Kind& kind : kinds) {
        const std::string name = "filter " + std::to_string(static_cast<int>(kind.filter)) + " by " +
                                 std::to_string(kind.factor);
        PictureReduction whole(kind, source.Width(), source.Height());
        Bitmap24 expected;
        ASSERT_TRUE(whole.Reduce(source, expected)) << name;
        EXPECT_EQ(expected.Width(), source.Width() / kind.factor) << name;
        EXPECT_EQ(expected.Height(), source.Height() / kind.factor) << name;
        // The most rows one output row reads, a few more, and all of them.
        const int least = PictureReduction(kind, source.Width(), source.Height()).RowsRead();
        for (const int rows : {least, least + 1, least + 5, 40, source.Height()}) {
            EXPECT_EQ(ReduceInBands(source, kind, rows), Bytes(expected)) << name << ", bands of " << rows;
        }
    }
}

TEST(PictureReduction, SourceRowsOfEachOutputRowLieWhereItSays)
{
    // A picture of one white row on black: the output rows that the row changes are those that
    // read it.
    for (const Kind kind : {Kind{Filter::LinearMean3, 3}, Kind{Filter::Lanczos, 3}, Kind{Filter::ByteMean2, 2}}) {
        for (const int white : {0, 13, 44, 89}) {
            Bitmap24 source(12, 90);
            source.FillBytes(0);
            source.FillRect({255, 255, 255}, 0, white, 11, white);
            PictureReduction reduction(kind, source.Width(), source.Height());
            Bitmap24 output;
            ASSERT_TRUE(reduction.Reduce(source, output));
            int lit = 0;
            for (int row = 0; row < output.Height(); ++row) {
                // Rows before RowsBefore(white) read only rows above it.
                const bool reads = reduction.FirstSourceRow(row) <= white && row >= reduction.RowsBefore(white);
                const bool black = output.PixelAt(1, row) == dib_24b{0, 0, 0};
                lit += reads && !black ? 1 : 0;
                EXPECT_TRUE(reads || black)
                    << "filter " << static_cast<int>(kind.filter) << ", white row " << white << ", row " << row;
            }
            EXPECT_GT(lit, 0) << "filter " << static_cast<int>(kind.filter) << ", white row " << white;
        }
    }
}

TEST(PictureReduction, ASourceTooSmallGivesNoPicture)
{
    struct Case {
        Kind kind;
        int width;
        int height;
    };
    for (const Case& c : {Case{{Filter::LinearMean3, 3}, 9, 2}, Case{{Filter::ByteMean2, 2}, 1, 9},
                          Case{{Filter::Lanczos, 3}, 9, 5}}) {
        Bitmap24 source(c.width, c.height);
        PictureReduction reduction(c.kind, c.width, c.height);
        EXPECT_FALSE(reduction.Possible());
        Bitmap24 output(4, 4);
        EXPECT_FALSE(reduction.Reduce(source, output));
        // Started in bands, it makes an empty picture and is done at once.
        EXPECT_TRUE(reduction.Start(output));
        EXPECT_FALSE(output.HasRows());
        EXPECT_TRUE(reduction.Done());
    }
}

}  // namespace
}  // namespace Brisol
