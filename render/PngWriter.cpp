#include "render/PngWriter.h"

#include <csetjmp>
#include <png.h>

#include "platform/ClipboardPort.h"
#include "render/ImageStream.h"

namespace Brisol {
namespace {

// libpng reports errors by longjmp to the setjmp below: nothing with a destructor may live in
// this function's frame.
bool WritePngRows(png_structp png, png_infop info, std::FILE* stream, const Bitmap24& image, int pixelsPerMetre)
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
    // The image's pixels are blue, green, red: libpng swaps them to the file's red, green, blue.
    png_set_bgr(png);
    for (int y = 0; y < image.Height(); ++y) {
        png_write_row(png, image.Row(y));
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePngStream(std::FILE* stream, const Bitmap24& image, int pixelsPerMetre)
{
    if (stream == nullptr || !image.HasRows()) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    const bool written = info != nullptr && WritePngRows(png, info, stream, image, pixelsPerMetre);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return written;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const Bitmap24& image, int pixelsPerMetre)
{
    return EncodeToMemory([&](std::FILE* stream) { return WritePngStream(stream, image, pixelsPerMetre); });
}

bool SavePng(const std::string& path, const Bitmap24& image, int pixelsPerMetre)
{
    return EncodeToFile(path, [&](std::FILE* stream) { return WritePngStream(stream, image, pixelsPerMetre); });
}

bool CopyPngToClipboard(const Bitmap24& image, int pixelsPerMetre)
{
    auto bytes = EncodePng(image, pixelsPerMetre);
    return bytes && CurrentClipboardPort().SetImage({"PNG", std::move(*bytes)});
}

std::string PngLibraryNotice() { return png_get_copyright(nullptr); }

}  // namespace Brisol
