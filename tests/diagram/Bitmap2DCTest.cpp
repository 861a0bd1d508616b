/*
 * Tests Bitmap24, a 24-bit image with pixels stored blue, green, red and rows padded to a multiple
 * of four bytes. BmpFileBytes gives a 14-byte file header, a 40-byte info header and then the rows
 * bottom-up, while DibBytes starts at the info header. Storage can be one block, one allocation
 * per row, or a section sharing a memory device context's surface. The tests cover byte-averaging
 * Halve, linear-light Downsample2 and Downsample3 (including banded work on worker threads),
 * Resample, fills, borders and saving to a file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "core/ProcessSharedValues.h"
#include "core/SrgbTables.h"
#include "render/Bitmap2DC.h"
#include "render/MemoryDC.h"
#include "render/NinthMeanCodes.h"

namespace Brisol {
namespace {

std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    // Little-endian read; the top byte is cast to uint32 before shifting so a byte of 0x80 or more
    // is not shifted into int's sign bit.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// A picture whose pixel (x, y) has the bytes (x, y, x + y).
void Paint(Bitmap24& image)
{
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Blue holds x, green y and red x + y, each cut to a byte, so a row can be identified
            // from its green byte.
            image.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                  static_cast<std::uint8_t>(x + y)});
        }
    }
}

TEST(Bitmap2DC, OnePixelBmpFileIs58BytesEndingInAPad)
{
    Bitmap24 image(1, 1);
    image.SetPixel(0, 0, {1, 2, 3});
    const std::vector<std::uint8_t> bytes = image.BmpFileBytes();
    // 54 header bytes plus one row of 3 pixel bytes padded to 4: 58.
    ASSERT_EQ(bytes.size(), 58u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // Offsets: 2 holds the file size, 10 the pixel offset 54, 14 the info header size 40, 18 and
    // 22 the width and height, 26 the planes, 28 the bits per pixel and 34 the pixel byte count.
    EXPECT_EQ(Le32(bytes, 2), 58u);
    EXPECT_EQ(Le32(bytes, 10), 54u);
    EXPECT_EQ(Le32(bytes, 14), 40u);
    EXPECT_EQ(Le32(bytes, 18), 1u);
    EXPECT_EQ(Le32(bytes, 22), 1u);
    EXPECT_EQ(bytes[26] | (bytes[27] << 8), 1);
    EXPECT_EQ(bytes[28] | (bytes[29] << 8), 24);
    EXPECT_EQ(Le32(bytes, 34), 4u);
    // The pixel bytes come out exactly as set, followed by one zero pad byte.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 54, bytes.end())), (std::vector<std::uint8_t>{1, 2, 3, 0}));
}

TEST(Bitmap2DC, StrideAndFileSizeFollowTheWidth)
{
    const struct {
        int width;
        int stride;
    } cases[] = {{1, 4}, {4, 12}, {5, 16}, {6, 20}, {7, 24}};
    for (const auto& c : cases) {
        Bitmap24 image(c.width, 3);
        EXPECT_EQ(image.Stride(), c.stride) << c.width;
        EXPECT_EQ(image.BmpFileBytes().size(), 54u + static_cast<std::size_t>(c.stride) * 3) << c.width;
        EXPECT_EQ(image.DibBytes().size(), 40u + static_cast<std::size_t>(c.stride) * 3) << c.width;
    }
}

TEST(Bitmap2DC, FilesHoldTheBottomRowFirst)
{
    Bitmap24 image(5, 3);
    Paint(image);
    const std::vector<std::uint8_t> file = image.BmpFileBytes();
    const std::vector<std::uint8_t> dib = image.DibBytes();
    // A positive height marks bottom-up rows.
    EXPECT_GT(static_cast<std::int32_t>(Le32(file, 22)), 0);
    for (int k = 0; k < 3; ++k) {
        // File row k holds picture row 2 - k, and with a stride of 16 byte 15 of each row is
        // padding.
        const int pictureRow = 2 - k;
        for (int x = 0; x < 5; ++x) {
            const std::size_t at = static_cast<std::size_t>(k) * 16 + 3 * x;
            EXPECT_EQ(file[54 + at + 1], pictureRow);
            EXPECT_EQ(dib[40 + at + 1], pictureRow);
            EXPECT_EQ(file[54 + at], x);
        }
        EXPECT_EQ(file[54 + k * 16 + 15], 0);
    }
}

TEST(Bitmap2DC, PerRowAndContiguousImagesWriteTheSameBytes)
{
    Bitmap24 contiguous(5, 4);
    Bitmap24 perRow;
    // Per-row storage is chosen before Create, and its file bytes must match the contiguous
    // image's.
    perRow.SetPerRow(true);
    ASSERT_TRUE(perRow.Create(5, 4));
    EXPECT_TRUE(perRow.IsPerRow());
    Paint(contiguous);
    Paint(perRow);
    EXPECT_EQ(contiguous.BmpFileBytes(), perRow.BmpFileBytes());

    Bitmap24 copy;
    // The copy takes over the per-row mode along with the pixels.
    copy.CopyFrom(perRow);
    EXPECT_TRUE(copy.IsPerRow());
    EXPECT_EQ(copy.BmpFileBytes(), contiguous.BmpFileBytes());
}

TEST(Bitmap2DC, CreateAndResize)
{
    Bitmap24 image;
    // A zero width fails and leaves no rows.
    EXPECT_FALSE(image.Create(0, 5));
    EXPECT_FALSE(image.HasRows());
    ASSERT_TRUE(image.Create(3, 2));
    image.SetPixel(2, 1, {9, 9, 9});
    // Resizing to the same size keeps the pixels, while a new width starts from zeroed pixels.
    EXPECT_TRUE(image.Resize(3, 2));
    EXPECT_EQ(image.PixelAt(2, 1), (dib_24b{9, 9, 9}));
    EXPECT_FALSE(image.Resize(-1, 2));
    ASSERT_TRUE(image.Resize(4, 2));
    EXPECT_EQ(image.PixelAt(2, 1), (dib_24b{0, 0, 0}));
    image.Release();
    EXPECT_EQ(image.Width(), 0);
    EXPECT_TRUE(image.BmpFileBytes().empty());
    EXPECT_TRUE(image.DibBytes().empty());
}

TEST(Bitmap2DC, SectionUsesTheContextPixels)
{
    MemoryDC dc;
    Bitmap24 image;
    // The image's rows are the context's surface bits, with the same stride and top-down order.
    ASSERT_TRUE(image.CreateSection(dc, 0, 4));  // a size below 1 becomes 10 x 10
    EXPECT_TRUE(image.IsSection());
    EXPECT_EQ(image.Width(), 10);
    ASSERT_TRUE(dc.HasCanvas());
    EXPECT_EQ(dc.Dc().Surface().bits, image.Row(0));
    EXPECT_EQ(dc.Dc().Surface().stride, image.Stride());
    EXPECT_EQ(image.Row(1), image.Row(0) + image.Stride());  // top-down rows
    EXPECT_FALSE(image.Resize(11, 10));                         // a section takes no memory of its own

    Bitmap24 other(3, 3);
    image.CopyFrom(other);  // another size: nothing is copied
    EXPECT_EQ(image.Width(), 10);
}

TEST(Bitmap2DC, HalveAveragesBytes)
{
    Bitmap24 source(5, 3);
    // Halve averages plain bytes over 2 x 2 blocks and drops an odd last column or row: 5 x 3
    // becomes 2 x 1. Pixel (1, 0) mixes two black and two white bytes: 510 / 4 = 127.5, cut to
    // 127.
    source.FillBytes(255);
    source.FillRect({0, 0, 0}, 0, 0, 4, 0);  // black top row
    Bitmap24 half;
    ASSERT_TRUE(source.Halve(half));
    EXPECT_EQ(half.Width(), 2);
    EXPECT_EQ(half.Height(), 1);
    EXPECT_EQ(half.PixelAt(1, 0), (dib_24b{127, 127, 127}));

    Bitmap24 narrow(1, 6);
    // A one-pixel width has no 2 x 2 block, so Halve fails.
    EXPECT_FALSE(narrow.Halve(half));
}

TEST(Bitmap2DC, LinearReductionsMixInLinearLight)
{
    Bitmap24 source(2, 2);
    source.FillBytes(255);
    source.FillRect({0, 0, 0}, 0, 0, 1, 0);  // black top row
    Bitmap24 half;
    ASSERT_TRUE(source.Downsample2(half));
    // In linear light, black and white mix to 0.5, which encodes to 188, not the 127 of a byte
    // average.
    EXPECT_EQ(half.PixelAt(0, 0), (dib_24b{188, 188, 188}));  // trunc(256 s(0.5))

    // A uniform picture keeps its colour, in both reductions.
    for (const std::uint8_t v : {0, 1, 17, 128, 200, 254, 255}) {
        Bitmap24 flat(6, 6);
        flat.FillBytes(v);
        Bitmap24 reduced;
        ASSERT_TRUE(flat.Downsample2(reduced));
        EXPECT_EQ(reduced.PixelAt(2, 2), (dib_24b{v, v, v})) << int(v);
        ASSERT_TRUE(flat.Downsample3(reduced));
        EXPECT_EQ(reduced.PixelAt(1, 1), (dib_24b{v, v, v})) << int(v);
    }
}

TEST(Bitmap2DC, Downsample3TakesTheTopLeftBlocks)
{
    Bitmap24 thin(2, 100);
    Bitmap24 out;
    // A width below 3 holds no 3 x 3 block.
    EXPECT_FALSE(thin.Downsample3(out));

    Bitmap24 source(7, 7);
    source.FillBytes(255);
    // A 7 x 7 image gives 2 x 2 blocks from the top left, so column 6 and row 6 are never read.
    source.FillRect({0, 0, 0}, 6, 0, 6, 6);  // the last column is left out
    source.SetPixel(4, 4, {0, 0, 0});        // one black pixel of nine in block (1, 1)
    ASSERT_TRUE(source.Downsample3(out));
    EXPECT_EQ(out.Width(), 2);
    EXPECT_EQ(out.Height(), 2);
    EXPECT_EQ(out.PixelAt(1, 0), (dib_24b{255, 255, 255}));
    // Eight white samples and one black give a linear mean of 8/9.
    const std::uint8_t eightNinths = EncodeLinearToByte(8.0 / 9.0);
    EXPECT_EQ(out.PixelAt(1, 1), (dib_24b{eightNinths, eightNinths, eightNinths}));
}

// A block of one colour keeps it, every code; one byte apart anywhere in a block, or the same byte
// apart in each of its rows, is averaged in.
TEST(Bitmap2DC, Downsample3SeesAnyByteThatDiffers)
{
    for (int v = 0; v < 256; ++v) {
        Bitmap24 flat(3, 3);
        flat.FillBytes(static_cast<std::uint8_t>(v));
        Bitmap24 reduced;
        ASSERT_TRUE(flat.Downsample3(reduced));
        ASSERT_EQ(reduced.PixelAt(0, 0), (dib_24b{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                                                  static_cast<std::uint8_t>(v)}))
            << v;
    }
    const auto& decode = NinthMeanCodes::DecodeTable();
    // The expected value is built with NinthMeanCodes' own decode table and encoder from eight
    // samples of 200 and one of 0, so it matches Downsample3's arithmetic exactly.
    const std::uint8_t mixed = NinthMeanCodes::Get().Encode(8 * decode[200] + decode[0]);
    for (int at = 0; at < 27; ++at) {
        Bitmap24 block(3, 3);
        block.FillBytes(200);
        // A 3 x 3 block has 27 bytes, 9 per row, and byte at % 9 of a row belongs to channel at %
        // 3.
        block.Row(at / 9)[at % 9] = 0;
        Bitmap24 reduced;
        ASSERT_TRUE(block.Downsample3(reduced));
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(reduced.Row(0)[c], c == at % 3 ? mixed : 200) << "byte " << at << ", channel " << c;
        }
    }
    // Zeroing the same byte in all three rows makes three of the nine samples 0.
    const std::uint8_t third = NinthMeanCodes::Get().Encode(6 * decode[200] + 3 * decode[0]);
    for (int at = 0; at < 9; ++at) {
        Bitmap24 block(3, 3);
        block.FillBytes(200);
        for (int y = 0; y < 3; ++y) {
            block.Row(y)[at] = 0;
        }
        Bitmap24 reduced;
        ASSERT_TRUE(block.Downsample3(reduced));
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(reduced.Row(0)[c], c == at % 3 ? third : 200) << "byte " << at << " of each row, channel " << c;
        }
    }
}

// A layer-sized image is reduced in bands on several workers: every output pixel is still the
// linear mean of its own 3 x 3 block.
TEST(Bitmap2DC, Downsample3OnWorkersAveragesEachBlock)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    Bitmap24 source(1201, 1203);  // 400 x 401 blocks: over 4 MiB, so reduced on the workers
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            source.SetPixel(x, y, {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                                   static_cast<std::uint8_t>(byte(random))});
        }
    }
    const int workers = WorkerThreadCount.Get();
    // The worker count is restored before any assertion, so a failed check cannot leave it set to
    // 3 for later tests.
    WorkerThreadCount.Set(3);
    Bitmap24 out;
    const bool reduced = source.Downsample3(out);
    WorkerThreadCount.Set(workers);
    ASSERT_TRUE(reduced);
    ASSERT_EQ(out.Width(), 400);
    ASSERT_EQ(out.Height(), 401);
    const auto& decode = SrgbDecodeTable();
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                double sum = 0.0;
                for (int j = 0; j < 9; ++j) {
                    // j / 3 picks the row and j % 3 the column within the block, and each pixel's
                    // channel c sits at byte 3 * pixel + c.
                    sum += decode[source.Row(3 * y + j / 3)[3 * (3 * x + j % 3) + c]];
                }
                // One code of difference from the table-based mean is allowed.
                ASSERT_NEAR(out.Row(y)[3 * x + c], EncodeLinearToByte(sum / 9.0), 1) << x << "," << y;
            }
        }
    }
}

TEST(Bitmap2DC, ResampleKeepsAUniformColour)
{
    const struct {
        int sw, sh, dw, dh;
    } sizes[] = {{30, 20, 13, 9}, {9, 7, 40, 31}, {12, 12, 12, 12}};
    for (const auto& size : sizes) {
        for (const std::uint8_t v : {0, 3, 90, 201, 255}) {
            Bitmap24 source(size.sw, size.sh);
            // Every pixel gets the same colour, with three different channel values.
            source.FillRect({v, static_cast<std::uint8_t>(255 - v), 128}, 0, 0, size.sw - 1, size.sh - 1);
            Bitmap24 destination(size.dw, size.dh);
            ASSERT_TRUE(destination.Resample(source));
            for (int y = 0; y < size.dh; ++y) {
                for (int x = 0; x < size.dw; ++x) {
                    const dib_24b p = destination.PixelAt(x, y);
                    ASSERT_NEAR(p.blue, v, 1) << x << "," << y;
                    ASSERT_NEAR(p.green, 255 - v, 1) << x << "," << y;
                    ASSERT_NEAR(p.red, 128, 1) << x << "," << y;
                }
            }
        }
    }
}

TEST(Bitmap2DC, ResampleSharpensAtTheSameSizeAndRefusesTinyImages)
{
    // A lone white pixel on black: the kernel's negative diagonal weights make its diagonal
    // neighbours darker than black (clamped to 0) and the pixel itself brighter than white.
    Bitmap24 source(9, 9);
    source.SetPixel(4, 4, {255, 255, 255});
    Bitmap24 same(9, 9);
    ASSERT_TRUE(same.Resample(source));
    EXPECT_EQ(same.PixelAt(3, 3).red, 0);
    EXPECT_EQ(same.PixelAt(4, 4).red, 255);
    EXPECT_EQ(same.PixelAt(5, 4).red, 0);

    Bitmap24 narrow(1, 9);
    // Resample fails if either the source or the destination is only one pixel wide.
    EXPECT_FALSE(narrow.Resample(source));
    EXPECT_FALSE(same.Resample(narrow));
}

TEST(Bitmap2DC, FillBytesLeavesThePaddingZero)
{
    Bitmap24 image(5, 2);
    image.FillBytes(0xAB);
    const std::vector<std::uint8_t> dib = image.DibBytes();
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 16; ++i) {
            // The stride is 16 for width 5, and byte 15 of each row stays zero after the fill.
            EXPECT_EQ(dib[40 + k * 16 + i], i < 15 ? 0xAB : 0) << k << "," << i;
        }
    }
}

TEST(Bitmap2DC, FillRectStaysInsideTheImage)
{
    Bitmap24 image(4, 4);
    // The rectangle is clipped: left -5 becomes 0, and right and bottom become 3.
    image.FillRect({1, 2, 3}, -5, 2, 100, 100);
    EXPECT_EQ(image.PixelAt(0, 2), (dib_24b{1, 2, 3}));
    EXPECT_EQ(image.PixelAt(3, 3), (dib_24b{1, 2, 3}));
    EXPECT_EQ(image.PixelAt(3, 1), (dib_24b{0, 0, 0}));
    image.FillRect({7, 7, 7}, 3, 0, 2, 3);  // right < left: nothing
    EXPECT_EQ(image.PixelAt(3, 0), (dib_24b{0, 0, 0}));
}

TEST(Bitmap2DC, FramedFillWritesTheRectangleAndItsSurroundings)
{
    // Widths around the sixteen pixels that a fill writes one by one before it copies; a grey
    // and a colour of three different bytes.
    const dib_24b grey{9, 9, 9};
    const dib_24b colour{1, 2, 3};
    struct Case {
        int width;
        int left, top, right, bottom;
    };
    // The cases cover widths on both sides of 16, bounds clipped on every side, a one-column
    // rectangle, a one-pixel image, and left above right or top above bottom. For those inverted
    // cases the check below expects no inside pixel at all.
    const Case cases[] = {
        {40, 3, 2, 35, 5},   {40, 0, 0, 39, 7},    {17, -4, -1, 100, 3}, {33, 16, 1, 16, 6},
        {1, 0, 0, 0, 0},     {40, 20, 3, 10, 5},   {40, 3, 6, 35, 2},    {16, 15, 7, 15, 7},
    };
    for (const Case& test : cases) {
        // Each case runs twice with the two colours swapped.
        for (const auto& [outside, inside] : {std::pair{grey, colour}, std::pair{colour, grey}}) {
            Bitmap24 image(test.width, 8);
            Paint(image);
            image.FillFramed(outside, inside, test.left, test.top, test.right, test.bottom);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < test.width; ++x) {
                    const bool in = x >= test.left && x <= test.right && y >= test.top && y <= test.bottom;
                    ASSERT_EQ(image.PixelAt(x, y), in ? inside : outside)
                        << "width " << test.width << " left " << test.left << " at " << x << "," << y;
                }
            }
            const std::vector<std::uint8_t> dib = image.DibBytes();
            for (int y = 0; y < 8; ++y) {
                // Padding bytes past width * 3 in each row must stay zero.
                for (int i = test.width * 3; i < image.Stride(); ++i) {
                    ASSERT_EQ(dib[40 + static_cast<std::size_t>(y * image.Stride() + i)], 0) << "padding";
                }
            }
        }
    }
}

TEST(Bitmap2DC, BordersSolidAndMixed)
{
    Bitmap24 image(10, 8);
    image.FillBytes(0);
    // Width 2.5 makes the two outer rings solid colour and gives the third ring, two pixels in
    // from each edge, the value 180.
    image.FillBorder({255, 255, 255}, 2.5);
    EXPECT_EQ(image.PixelAt(0, 0), (dib_24b{255, 255, 255}));
    EXPECT_EQ(image.PixelAt(1, 4), (dib_24b{255, 255, 255}));
    EXPECT_EQ(image.PixelAt(2, 4), (dib_24b{180, 180, 180}));
    EXPECT_EQ(image.PixelAt(5, 2), (dib_24b{180, 180, 180}));
    EXPECT_EQ(image.PixelAt(2, 2), (dib_24b{180, 180, 180}));  // corner of the ring, mixed once
    EXPECT_EQ(image.PixelAt(7, 5), (dib_24b{180, 180, 180}));
    EXPECT_EQ(image.PixelAt(3, 3), (dib_24b{0, 0, 0}));

    Bitmap24 thin(6, 3);
    thin.FillBorder({10, 20, 30}, 4.5);  // wider than the height: every row, nothing mixed
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(thin.PixelAt(x, y), (dib_24b{10, 20, 30}));
        }
    }

    Bitmap24 framed(5, 4);
    // DrawBorder colours only the edge rows and columns, leaving the interior black.
    framed.DrawBorder({128, 128, 128});
    EXPECT_EQ(framed.PixelAt(4, 2), (dib_24b{128, 128, 128}));
    EXPECT_EQ(framed.PixelAt(2, 3), (dib_24b{128, 128, 128}));
    EXPECT_EQ(framed.PixelAt(2, 2), (dib_24b{0, 0, 0}));
}

TEST(Bitmap2DC, SaveFileWritesTheBmpBytesOrFails)
{
    const std::filesystem::path dir = std::filesystem::path(VELKORA_BINARY_DIR) / "test_output";
    std::filesystem::create_directories(dir);
    Bitmap24 image(5, 3);
    Paint(image);
    const std::filesystem::path path = dir / "bitmap2dc.bmp";
    ASSERT_TRUE(image.SaveFile(path.string()));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, image.BmpFileBytes());

    // Saving fails into a folder that does not exist, and fails for an image with no pixels.
    EXPECT_FALSE(image.SaveFile((dir / "no such folder" / "x.bmp").string()));
    EXPECT_FALSE(Bitmap24().SaveFile((dir / "empty.bmp").string()));
}

}  // namespace
}  // namespace Brisol
