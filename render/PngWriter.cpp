#include "render/PngWriter.h"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <memory>
#include <new>
#include <png.h>

#include "core/CMultiThreadArray.h"
#include "core/ProcessSharedValues.h"
#include "platform/ClipboardPort.h"
#include "render/BandedDeflate.h"
#include "render/ImageStream.h"
#include "render/PngRowFilter.h"

namespace Brisol {
namespace {

// Image data under two bands' worth is compressed as one band: below this a band's start-up and
// the cut cost more than the workers save.
constexpr std::size_t kMinimumBandBytes = std::size_t{256} << 10;
// The image data goes out in chunks of this size (libpng's own).
constexpr std::size_t kIdatChunkBytes = 8192;
constexpr std::size_t kPixelBytes = 3;

// The bitmap's blue, green, red row as the file's red, green, blue.
void ToRgb(const std::uint8_t* bgr, std::size_t pixels, std::uint8_t* rgb)
{
    for (std::size_t i = 0; i < pixels; ++i, bgr += 3, rgb += 3) {
        rgb[0] = bgr[2];
        rgb[1] = bgr[1];
        rgb[2] = bgr[0];
    }
}

// libpng reports errors by longjmp to the setjmp below: nothing with a destructor may live in
// this function's frame.
bool WritePngChunks(png_structp png, png_infop info, std::FILE* stream, const Bitmap24& image, int pixelsPerMetre,
                    const std::uint8_t* data, std::size_t size)
{
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_init_io(png, stream);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (pixelsPerMetre > 0) {
        png_set_pHYs(png, info, static_cast<png_uint_32>(pixelsPerMetre), static_cast<png_uint_32>(pixelsPerMetre),
                     PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    static constexpr png_byte kIdat[5] = "IDAT";
    static constexpr png_byte kIend[5] = "IEND";
    for (std::size_t at = 0; at < size; at += kIdatChunkBytes) {
        png_write_chunk(png, kIdat, data + at, std::min(kIdatChunkBytes, size - at));
    }
    png_write_chunk(png, kIend, nullptr, 0);
    png_write_flush(png);
    return true;
}

// Writes the image's scanlines as the file's image data holds them before compression to `lines`
// ((width x 3 + 1) x height bytes): each row as red, green, blue, filtered, behind its filter type
// byte; made in bands of rows on `workers` workers. False when the memory could not be had.
bool FilterScanlines(const Bitmap24& image, int workers, std::uint8_t* lines)
{
    const auto width = static_cast<std::size_t>(image.Width());
    const int height = image.Height();
    const std::size_t rowBytes = width * kPixelBytes;
    const int bands = std::clamp(workers, 1, std::max(height, 1));
    std::atomic<bool> complete{true};
    RunSelfServedLoop(bands, WorkerThreadPriority.Get(), bands, [&](int band) {
        const int top = height * band / bands;
        const int bottom = height * (band + 1) / bands;
        try {
            PngRowFilter filter(rowBytes, kPixelBytes);
            std::vector<std::uint8_t> above(rowBytes, 0);
            std::vector<std::uint8_t> row(rowBytes);
            if (top > 0) {
                ToRgb(image.Row(top - 1), width, above.data());
            }
            for (int y = top; y < bottom; ++y) {
                ToRgb(image.Row(y), width, row.data());
                filter.Filter(row.data(), above.data(), lines + (rowBytes + 1) * static_cast<std::size_t>(y));
                std::swap(row, above);
            }
        } catch (const std::bad_alloc&) {
            complete = false;
        }
    });
    return complete;
}

// The image's zlib-compressed image data, or nothing when the memory could not be had.
std::optional<std::vector<std::uint8_t>> CompressedImageData(const Bitmap24& image, int workers)
{
    const std::size_t size = (static_cast<std::size_t>(image.Width()) * kPixelBytes + 1) *
                             static_cast<std::size_t>(image.Height());
    std::unique_ptr<std::uint8_t[]> lines;
    try {
        // Left uninitialised: the workers write it, each its own rows.
        lines = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (!FilterScanlines(image, workers, lines.get())) {
        return std::nullopt;
    }
    return DeflateInBands({lines.get(), size}, DeflateBandCount(size, workers, kMinimumBandBytes), workers);
}

}  // namespace

bool WritePngStream(std::FILE* stream, const Bitmap24& image, int pixelsPerMetre, int workers)
{
    if (stream == nullptr || !image.HasRows()) {
        return false;
    }
    const std::optional<std::vector<std::uint8_t>> compressed = CompressedImageData(image, workers);
    if (!compressed) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    const bool written = info != nullptr && WritePngChunks(png, info, stream, image, pixelsPerMetre,
                                                           compressed->data(), compressed->size());
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return written;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const Bitmap24& image, int pixelsPerMetre, int workers)
{
    return EncodeToMemory(
        [&](std::FILE* stream) { return WritePngStream(stream, image, pixelsPerMetre, workers); });
}

bool SavePng(const std::string& path, const Bitmap24& image, int pixelsPerMetre, int workers)
{
    return EncodeToFile(path,
                        [&](std::FILE* stream) { return WritePngStream(stream, image, pixelsPerMetre, workers); });
}

bool CopyPngToClipboard(const Bitmap24& image, int pixelsPerMetre, int workers)
{
    auto bytes = EncodePng(image, pixelsPerMetre, workers);
    return bytes && CurrentClipboardPort().SetImage({"PNG", std::move(*bytes)});
}

std::string PngLibraryNotice() { return png_get_copyright(nullptr); }

}  // namespace Brisol
