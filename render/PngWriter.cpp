#include "render/PngWriter.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <span>
#include <png.h>

#include "platform/ClipboardPort.h"
#include "render/BandedDeflate.h"
#include "render/ImageStream.h"
#include "render/PngRowFilter.h"

namespace Brisol {
namespace {

// The image data is cut into bands of at least this size, by its size alone: the file's bytes are
// then the same whatever the number of workers. Image data under two bands' worth is one band.
constexpr std::size_t kMinimumBandBytes = std::size_t{192} << 10;
// The image data goes out in chunks of this size (libpng's own).
constexpr std::size_t kIdatChunkBytes = 8192;
constexpr std::size_t kPixelBytes = 3;
// The data before a band that primes its window (the window's size).
constexpr std::size_t kPrimingBytes = std::size_t{32} << 10;
// Rows are filtered and compressed in pieces of about this size.
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

// The bitmap's blue, green, red row as the file's red, green, blue.
void ToRgb(const std::uint8_t* bgr, std::size_t pixels, std::uint8_t* rgb)
{
    for (std::size_t i = 0; i < pixels; ++i, bgr += 3, rgb += 3) {
        rgb[0] = bgr[2];
        rgb[1] = bgr[1];
        rgb[2] = bgr[0];
    }
}

// libpng's own messages are not printed: a failure reaches the caller, who reports it with its
// cause. An error returns to the setjmp below.
[[noreturn]] void JumpOnPngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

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

// The image's scanlines as the file's image data holds them before compression: each row as red,
// green, blue, filtered, behind its filter type byte.
class ScanlineFilter {
public:
    explicit ScanlineFilter(const Bitmap24& image)
        : image_(image), width_(static_cast<std::size_t>(image.Width())), rowBytes_(width_ * kPixelBytes),
          filter_(rowBytes_, kPixelBytes), above_(rowBytes_), row_(rowBytes_)
    {
    }
    std::size_t LineBytes() const { return rowBytes_ + 1; }

    // The scanlines of rows first .. last - 1, valid until the next call.
    std::span<const std::uint8_t> Lines(int first, int last)
    {
        lines_.resize(LineBytes() * static_cast<std::size_t>(last - first));
        if (first > 0) {
            ToRgb(image_.Row(first - 1), width_, above_.data());
        } else {
            std::fill(above_.begin(), above_.end(), std::uint8_t{0});
        }
        for (int y = first; y < last; ++y) {
            ToRgb(image_.Row(y), width_, row_.data());
            filter_.Filter(row_.data(), above_.data(), lines_.data() + LineBytes() * static_cast<std::size_t>(y - first));
            std::swap(row_, above_);
        }
        return lines_;
    }

private:
    const Bitmap24& image_;
    std::size_t width_;
    std::size_t rowBytes_;
    PngRowFilter filter_;
    std::vector<std::uint8_t> above_;
    std::vector<std::uint8_t> row_;
    std::vector<std::uint8_t> lines_;
};

// The image's zlib-compressed image data, made in bands of rows (cut by the image's size) on
// `workers` workers, each row filtered and compressed a few at a time; nothing when the memory
// could not be had.
std::optional<std::vector<std::uint8_t>> CompressedImageData(const Bitmap24& image, int workers)
{
    const int height = image.Height();
    const std::size_t lineBytes = static_cast<std::size_t>(image.Width()) * kPixelBytes + 1;
    const int bands = std::min(DeflateBandCount(lineBytes * static_cast<std::size_t>(height), kMinimumBandBytes), height);
    const auto rowsOf = [lineBytes](std::size_t bytes) {
        return static_cast<int>(std::min<std::size_t>((bytes + lineBytes - 1) / lineBytes, INT_MAX));
    };
    const int primingRows = rowsOf(kPrimingBytes);
    const int pieceRows = rowsOf(kPieceBytes);
    return DeflateBands(bands, workers, [&](int band, BandDeflater& deflater) {
        const int top = static_cast<int>(static_cast<long long>(height) * band / bands);
        const int bottom = static_cast<int>(static_cast<long long>(height) * (band + 1) / bands);
        ScanlineFilter lines(image);
        // The rows just before the band, filtered again, prime its window.
        if (!deflater.Begin(lines.Lines(std::max(top - primingRows, 0), top))) {
            return false;
        }
        for (int y = top; y < bottom; y += pieceRows) {
            if (!deflater.Add(lines.Lines(y, std::min(y + pieceRows, bottom)))) {
                return false;
            }
        }
        return true;
    });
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
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnPngError, IgnorePngWarning);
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
