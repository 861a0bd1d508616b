/*
 * Tests the PNG, JPEG and BMP writers for Bitmap24, writing to files, to memory and to the
 * recording ports' clipboard. Each test writes into its own folder under the temp directory. PNG
 * output is split into chunks and decoded back with libpng, and JPEG headers are read back with
 * libjpeg. The failure tests require that a failed write leaves the folder as it was.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "platform/RecordingPorts.h"
#include "render/Bitmap2DC.h"
#include "render/JpegWriter.h"
#include "render/PngWriter.h"
#include "tests/diagram/PngTestSupport.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // If the file cannot be opened, the stream yields no characters and the vector comes back
    // empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct JpegHeader {
    int width = 0;
    int height = 0;
    // Unit starts at -1 so that a header that was never read differs from a JFIF unit of 0.
    int unit = -1;
    int xDensity = 0;
    int yDensity = 0;
};

struct JpegError {
    // The manager must be the first member: libjpeg keeps only its address in cinfo.err, and
    // JumpOut casts that address back to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info)
{
    // libjpeg's default error_exit ends the process. This one jumps back to the setjmp in
    // ReadJpegHeader instead, so a bad stream becomes a false result.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

bool ReadJpegHeader(const std::vector<std::uint8_t>& jpeg, JpegHeader& header)
{
    jpeg_decompress_struct cinfo{};
    JpegError error{};
    cinfo.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOut;
    // A libjpeg error returns here with a nonzero value. The decompressor is destroyed and the
    // header is left unchanged.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // libjpeg reads straight from the vector, so the vector must outlive cinfo.
    jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    header = {static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height), cinfo.density_unit,
              cinfo.X_density, cinfo.Y_density};
    jpeg_destroy_decompress(&cinfo);
    return true;
}

class ImageWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the test name go into the folder name, so no two tests share a
        // folder. remove_all clears anything left from an earlier run.
        dir_ = fs::temp_directory_path() /
               ("velkora_image_writers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ImageWriters, PngReadsBackWithItsHeaderAndOnlyTheChunksAsked)
{
    Bitmap24 image(37, 23);
    FillRandom(image, 7);
    const struct {
        int ppm;
        std::vector<std::string> chunks;
    } cases[] = {{7142, {"IHDR", "pHYs", "IDAT", "IEND"}}, {0, {"IHDR", "IDAT", "IEND"}}};
    for (const auto& c : cases) {
        const fs::path path = dir_ / "random.png";
        ASSERT_TRUE(SavePng(path.string(), image, c.ppm));
        const std::vector<std::uint8_t> file = ReadBytes(path);
        EXPECT_EQ(EncodePng(image, c.ppm), file) << "memory and file encoders agree";
        const std::vector<PngChunk> chunks = Chunks(file);
        EXPECT_EQ(ChunkTypes(chunks), c.chunks) << c.ppm;
        ASSERT_FALSE(chunks.empty());
        const std::vector<std::uint8_t>& ihdr = chunks[0].data;
        ASSERT_EQ(ihdr.size(), 13u);
        EXPECT_EQ(Be32(ihdr, 0), 37u);
        EXPECT_EQ(Be32(ihdr, 4), 23u);
        // IHDR bytes 8 to 12 are bit depth 8, colour type 2 (RGB truecolour), then compression,
        // filter and interlace, all 0.
        EXPECT_EQ((std::vector<int>{ihdr[8], ihdr[9], ihdr[10], ihdr[11], ihdr[12]}), (std::vector<int>{8, 2, 0, 0, 0}));
        if (c.ppm > 0) {
            const std::vector<std::uint8_t>& phys = chunks[1].data;
            ASSERT_EQ(phys.size(), 9u);
            EXPECT_EQ(Be32(phys, 0), 7142u);
            EXPECT_EQ(Be32(phys, 4), 7142u);
            // A unit byte of 1 means pixels per metre.
            EXPECT_EQ(phys[8], 1);
        }
        int width = 0;
        int height = 0;
        // Decoded back to blue-green-red, the PNG must give the image's own pixel bytes, so the
        // encoding is lossless.
        EXPECT_EQ(DecodePngAsBgr(file, width, height), PixelBytes(image));
        EXPECT_EQ(width, 37);
        EXPECT_EQ(height, 23);
    }
}

TEST_F(ImageWriters, PngFirstBytesAreTheTopLeftPixelInRedGreenBlue)
{
    Bitmap24 image(2, 2);
    image.SetPixel(0, 0, {10, 20, 30});
    const auto png = EncodePng(image, 0);
    ASSERT_TRUE(png);
    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&decoded, png->data(), png->size()));
    decoded.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(decoded));
    ASSERT_TRUE(png_image_finish_read(&decoded, nullptr, rgb.data(), 0, nullptr));
    // SetPixel takes blue, green and red, so {10, 20, 30} decodes to RGB 30, 20, 10. The PNG
    // starts at the image's top-left pixel with no vertical flip.
    EXPECT_EQ((std::vector<int>{rgb[0], rgb[1], rgb[2]}), (std::vector<int>{30, 20, 10}));
}

TEST_F(ImageWriters, JpegCarriesItsDensityAndQualityShrinksIt)
{
    Bitmap24 image(64, 48);
    FillRandom(image, 3);
    const fs::path path = dir_ / "random.jpg";
    // SaveJpeg takes the density and then the quality. The density is written for both axes with
    // JFIF unit 1, which is dots per inch.
    ASSERT_TRUE(SaveJpeg(path.string(), image, 182, 97));
    JpegHeader header;
    ASSERT_TRUE(ReadJpegHeader(ReadBytes(path), header));
    EXPECT_EQ(header.width, 64);
    EXPECT_EQ(header.height, 48);
    EXPECT_EQ(header.unit, 1);
    EXPECT_EQ(header.xDensity, 182);
    EXPECT_EQ(header.yDensity, 182);
    const auto low = EncodeJpeg(image, 182, 40);
    const auto high = EncodeJpeg(image, 182, 97);
    ASSERT_TRUE(low && high);
    // On the same random image, quality 40 must encode smaller than quality 97.
    EXPECT_LT(low->size(), high->size());
}

TEST_F(ImageWriters, FailuresAnswerFalseAndLeaveNoFile)
{
    Bitmap24 image(8, 8);
    const fs::path missing = dir_ / "no such folder";
    EXPECT_FALSE(SavePng((missing / "a.png").string(), image, 0));
    EXPECT_FALSE(SaveJpeg((missing / "a.jpg").string(), image, 96, 97));
    EXPECT_FALSE(image.SaveFile((missing / "a.bmp").string()));
    EXPECT_FALSE(SavePng((dir_ / "empty.png").string(), Bitmap24(), 0));
    EXPECT_FALSE(SaveJpeg((dir_ / "empty.jpg").string(), Bitmap24(), 96, 97));
    EXPECT_FALSE(EncodePng(Bitmap24(), 0).has_value());
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(ImageWriters, AFailedWriteKeepsTheOlderFile)
{
    const fs::path path = dir_ / "chart.png";
    Bitmap24 image(5, 5);
    ASSERT_TRUE(SavePng(path.string(), image, 0));
    const std::vector<std::uint8_t> before = ReadBytes(path);
    // Saving an empty image over an existing file fails, and the older bytes stay. No stray file
    // is added, so the folder still holds one entry.
    EXPECT_FALSE(SavePng(path.string(), Bitmap24(), 0));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ImageWriters, SaveFileChoosesPngByTheExactEnding)
{
    Bitmap24 image(10, 4);
    FillRandom(image, 5);
    const struct {
        const char* name;
        bool png;
    } cases[] = {{"a.png", true}, {"b.PNG", true}, {"c.Png", false}, {"d.bmp", false}, {"e", false}};
    for (const auto& c : cases) {
        const fs::path path = dir_ / c.name;
        ASSERT_TRUE(image.SaveFile(path.string())) << c.name;
        const std::vector<std::uint8_t> bytes = ReadBytes(path);
        if (c.png) {
            const std::vector<PngChunk> chunks = Chunks(bytes);
            // PNG written by SaveFile always carries a pHYs chunk.
            ASSERT_EQ(chunks.size() > 1 ? chunks[1].type : "", "pHYs") << c.name;
            EXPECT_EQ(Be32(chunks[1].data, 0), 85u) << "trunc(10 x 8.571428571428571)";
        } else {
            EXPECT_EQ(bytes, image.BmpFileBytes()) << c.name;
        }
        const fs::path other = dir_ / (std::string("x_") + c.name);
        // SaveFileByExtension must produce the same bytes as SaveFile.
        ASSERT_TRUE(image.SaveFileByExtension(other.string()));
        EXPECT_EQ(ReadBytes(other), bytes) << c.name;
    }
}

TEST_F(ImageWriters, ClipboardCopiesReplaceWhatTheClipboardHeld)
{
    RecordingPorts ports;
    ports.SetClipboard("old text");
    Bitmap24 image(3, 2);
    FillRandom(image, 9);
    // The PNG copy replaces the text, so afterwards the clipboard holds only the image.
    ASSERT_TRUE(CopyPngToClipboard(image, 7142));
    auto held = ports.ClipboardImageHeld();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->format, "PNG");
    EXPECT_EQ(held->bytes, EncodePng(image, 7142));
    EXPECT_FALSE(ports.Clipboard().has_value());

    // Each new copy replaces the last. JPEG goes under "JFIF", and the bitmap itself goes under
    // "CF_DIB" as its DibBytes.
    ASSERT_TRUE(CopyJpegToClipboard(image, 96, 97));
    held = ports.ClipboardImageHeld();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->format, "JFIF");
    EXPECT_EQ(held->bytes, EncodeJpeg(image, 96, 97));

    ASSERT_TRUE(image.CopyToClipboard());
    held = ports.ClipboardImageHeld();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->format, "CF_DIB");
    EXPECT_EQ(held->bytes, image.DibBytes());

    // Empty images fail both copies, and the CF_DIB image held before them stays on the clipboard.
    EXPECT_FALSE(Bitmap24().CopyToClipboard());
    EXPECT_FALSE(CopyPngToClipboard(Bitmap24(), 0));
    EXPECT_EQ(ports.ClipboardImageHeld()->format, "CF_DIB") << "a failed copy leaves the clipboard alone";
}

}  // namespace
}  // namespace Brisol
