#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/Bitmap2DC.h"
#include "render/PngRowFilter.h"
#include "render/PngWriter.h"
#include "tests/diagram/PngTestSupport.h"

namespace Brisol {
namespace {

// The image data a PNG of `image` must hold before compression, filtered one row after another.
std::vector<std::uint8_t> ExpectedScanlines(const Bitmap24& image)
{
    const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 3;
    PngRowFilter filter(rowBytes, 3);
    std::vector<std::uint8_t> above(rowBytes, 0);
    std::vector<std::uint8_t> lines((rowBytes + 1) * static_cast<std::size_t>(image.Height()));
    for (int y = 0; y < image.Height(); ++y) {
        std::vector<std::uint8_t> rgb(rowBytes);
        for (std::size_t i = 0; i < rowBytes; i += 3) {
            rgb[i] = image.Row(y)[i + 2];
            rgb[i + 1] = image.Row(y)[i + 1];
            rgb[i + 2] = image.Row(y)[i];
        }
        filter.Filter(rgb.data(), above.data(), lines.data() + (rowBytes + 1) * static_cast<std::size_t>(y));
        above = rgb;
    }
    return lines;
}

std::unique_ptr<Bitmap24> RandomImage(int width, int height, unsigned seed)
{
    auto image = std::make_unique<Bitmap24>(width, height);
    FillRandom(*image, seed);
    return image;
}

TEST(PngBandedEncoding, AnyWorkerCountGivesTheSamePixelsAndScanlines)
{
    // The diagram-like image and the noise are large enough to be cut into bands; the small ones
    // stay one band; the wide one has fewer rows than bands.
    const struct {
        const char* name;
        std::unique_ptr<Bitmap24> image;
    } images[] = {{"diagram-like 1000 x 700", DiagramLikeImage(1000, 700)},
                  {"1 x 1", RandomImage(1, 1, 1)},
                  {"one row", RandomImage(2000, 1, 2)},
                  {"three rows", RandomImage(50, 3, 3)},
                  {"three rows wide enough for more bands than rows", RandomImage(100000, 3, 7)},
                  {"width 333, an odd row length", RandomImage(333, 41, 4)},
                  {"noise 600 x 500", RandomImage(600, 500, 5)}};
    for (const auto& c : images) {
        const std::vector<std::uint8_t> expectedLines = ExpectedScanlines(*c.image);
        const auto alone = EncodePng(*c.image, 7142, 1);
        for (const int workers : {1, 2, 3, 8}) {
            const auto png = EncodePng(*c.image, 7142, workers);
            ASSERT_TRUE(png) << c.name << ", " << workers << " workers";
            // The same file on every machine, whatever its number of processors.
            EXPECT_TRUE(png == alone) << c.name << ", " << workers << " workers";
            int width = 0;
            int height = 0;
            EXPECT_EQ(DecodePngAsBgr(*png, width, height), PixelBytes(*c.image)) << c.name << ", " << workers;
            EXPECT_EQ(width, c.image->Width());
            EXPECT_EQ(height, c.image->Height());
            const std::vector<PngChunk> chunks = Chunks(*png);
            EXPECT_EQ(ChunkTypes(chunks), (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"})) << c.name;
            for (const auto& chunk : chunks) {
                EXPECT_LE(chunk.data.size(), 8192u) << chunk.type;
            }
            const auto lines = InflateZlib(IdatStream(chunks));
            ASSERT_TRUE(lines) << c.name << ", " << workers << " workers: not one whole zlib stream";
            EXPECT_TRUE(*lines == expectedLines) << c.name << ", " << workers << " workers";
        }
    }
}

TEST(PngBandedEncoding, CompressesAsLibpngDoesByDefault)
{
    // The filter choices and the zlib settings are libpng's: image data under two bands' worth is
    // one stream, the same as libpng's; larger data is cut into bands by its size, and is then no
    // larger than a fraction of a percent above libpng's.
    const struct {
        const char* name;
        std::unique_ptr<Bitmap24> image;
        bool oneBand;
    } images[] = {{"small diagram-like", DiagramLikeImage(300, 200), true},
                  {"diagram-like", DiagramLikeImage(1000, 900), false},
                  {"noise", RandomImage(600, 500, 6), false}};
    for (const auto& c : images) {
        const std::vector<std::uint8_t> reference = IdatStream(Chunks(LibpngDefaultPng(*c.image)));
        ASSERT_FALSE(reference.empty());
        for (const int workers : {1, 2, 8}) {
            const auto ours = EncodePng(*c.image, 0, workers);
            ASSERT_TRUE(ours);
            const std::vector<std::uint8_t> data = IdatStream(Chunks(*ours));
            if (c.oneBand) {
                EXPECT_TRUE(data == reference) << c.name << ", " << workers << " workers";
            } else {
                EXPECT_LT(static_cast<double>(data.size()), reference.size() * 1.005)
                    << c.name << ", " << workers << " workers: " << data.size() << " against " << reference.size();
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
